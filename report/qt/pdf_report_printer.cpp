#include "report/qt/pdf_report_printer.h"

#include "base/qt/qt_text.h"
#include "plot/qt/painter_graphics.h"
#include "plot/qt/render_targets.h"

#include <utility>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {

PdfReportPrinter::PdfReportPrinter(std::string path, int dpi)
    : m_path(std::move(path)), m_dpi(dpi > 0 ? dpi : 300) {}

PdfReportPrinter::~PdfReportPrinter() {
    m_graphics.reset();
    if (m_painter && m_painter->isActive()) {
        m_painter->end();
    }
}

bool PdfReportPrinter::BeginDocument(const std::string& documentName) {
    plot::ensureGuiApplication();
    m_error.clear();
    m_pagesStarted = 0;
    if (!plot::checkOutputFile(m_path, "PDF", &m_error)) {
        return false;
    }
    m_bytes.clear();
    m_buffer = std::make_unique<QBuffer>(&m_bytes);
    m_buffer->open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(m_buffer.get());
    m_writer->setResolution(m_dpi);
    m_writer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    m_writer->setCreator(QStringLiteral("Zelk"));
    m_writer->setTitle(base::toQString(documentName));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get())) {
        m_error = "Cannot write the PDF file \"" + m_path + "\": the drawing could not be started.";
        m_painter.reset();
        m_writer.reset();
        m_buffer.reset();
        return false;
    }
    return true;
}

plot::SizeF PdfReportPrinter::PrintableSize() const {
    if (!m_writer) {
        return plot::SizeF{8.5 * m_dpi, 11.0 * m_dpi};
    }
    return plot::SizeF{static_cast<double>(m_writer->width()),
                       static_cast<double>(m_writer->height())};
}

plot::Graphics& PdfReportPrinter::BeginPage() {
    if (m_pagesStarted > 0) {
        m_writer->newPage();
    }
    ++m_pagesStarted;
    m_graphics =
        std::make_unique<plot::PainterGraphics>(*m_painter, m_writer->resolution() / 96.0, true);
    return *m_graphics;
}

void PdfReportPrinter::EndPage() {
    m_graphics.reset();
}

bool PdfReportPrinter::EndDocument() {
    m_graphics.reset();
    const bool ended = m_painter && m_painter->end();
    m_painter.reset();
    m_writer.reset();  // finishes the document in the buffer
    m_buffer.reset();
    if (!ended || m_bytes.isEmpty()) {
        m_error =
            "Cannot write the PDF file \"" + m_path + "\": the document could not be finished.";
        return false;
    }
    const bool written = plot::writeRendered(m_path, m_bytes, "PDF", &m_error);
    m_bytes.clear();
    return written;
}

bool WriteReportPdf(CReport& report, const std::string& path, std::string* error) {
    PdfReportPrinter printer(path);
    const PrintResult result = report.Print(printer);
    if (result == PrintResult::kPrinted) {
        return true;
    }
    if (error != nullptr) {
        *error = result == PrintResult::kNoPages ? "The report has no pages." : printer.GetError();
    }
    return false;
}

}  // namespace report
