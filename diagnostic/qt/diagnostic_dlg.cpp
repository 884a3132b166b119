#include "diagnostic/qt/diagnostic_dlg.h"

#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "diagnostic/diagnose.h"
#include "plot/data_area_curve.h"
#include "plot/qt/dcl_plot_wnd.h"
#include "plot/standard_plot.h"
#include "plot/text_block.h"
#include "report/diagnostic_report_content.h"
#include "report/diagnostic_report_mgr.h"
#include "report/qt/pdf_report_printer.h"
#include "report/qt/reports_dlg.h"
#include "units/data_object.h"
#include "units/units_manager.h"

#include <cmath>
#include <system_error>

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnostic {

namespace {

constexpr int kSmallWeightRow = 10;
constexpr int kSmallLengthRow = 14;
constexpr std::uint32_t kMeasuredColor = 0xFFFF00FFu;   // the overlay's magenta
constexpr std::uint32_t kPredictedColor = 0xFF0000FFu;  // the calculated cards' blue
constexpr std::uint32_t kDiagnosedColor = 0xFF008000u;  // green

// The button texts carry "&" accelerators and may end in a shortcut hint after blanks.
QString buttonText(int id) {
    QString shown = base::uiText(id);
    const int hint = shown.indexOf(QStringLiteral("  "));
    return hint < 0 ? shown : shown.left(hint);
}

}  // namespace

CDiagnosticDlg::CDiagnosticDlg(DiagnosisInputs inputs, DiagnosticResult result, QWidget* parent)
    : QDialog(parent), m_inputs(std::move(inputs)), m_result(std::move(result)) {
    setObjectName(QStringLiteral("diagnosticDlg"));
    setWindowTitle(base::uiText(5417));

    auto makeAxis = [this](const char* name, int row) {
        auto object = std::make_unique<units::CDataObject>();
        object->SetName(name);
        object->SetDescription(std::string("Description ") + name);
        object->SetUnits(units::CUnitsManager::InternalUnitAt(row),
                         units::CUnitsManager::CategoryKeyAt(row));
        object->InitValue(&m_axisValues[row == kSmallLengthRow ? 0 : 1]);
        return object;
    };
    m_xAxisObject = makeAxis("Diagnostic X_DCL", kSmallLengthRow);
    m_yAxisObject = makeAxis("Diagnostic Y_DCL", kSmallWeightRow);
    plot::BuildStandardPlot(m_plot, m_xAxisObject.get(), m_yAxisObject.get());
    plot::AddStandardTextBlocks(m_plot, base::loadString(5419), base::loadString(202),
                                base::loadString(201));
    auto label = [](int id, const units::CDataObject& object) {
        return base::loadString(id) + " (" + units::CategoryUnitSymbol(object.GetCategory()) + ")";
    };
    if (plot::CTextBlock* y = m_plot.FindTextBlock("YLabel")) {
        y->SetText(label(201, *m_yAxisObject));
    }
    if (plot::CTextBlock* x = m_plot.FindTextBlock("XLabel")) {
        x->SetText(label(202, *m_xAxisObject));
    }

    m_labels = new QLabel(this);
    m_labels->setObjectName(QStringLiteral("valueLabels"));
    m_values = new QLabel(this);
    m_values->setObjectName(QStringLiteral("values"));
    m_values->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_values->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_warnings = new QLabel(this);
    m_warnings->setObjectName(QStringLiteral("warnings"));
    m_warnings->setWordWrap(true);
    m_automatic = new QCheckBox(base::uiText(5421), this);
    m_automatic->setObjectName(QStringLiteral("automaticDamping"));
    m_automatic->setChecked(m_result.m_isAutoDamping);
    connect(m_automatic, &QCheckBox::toggled, this, &CDiagnosticDlg::setAutomaticDamping);

    m_plotWnd = new plot::CDCLPlotWnd(this);
    m_plotWnd->setObjectName(QStringLiteral("diagnosticPlot"));
    m_plotWnd->setMinimumSize(420, 320);
    m_plotWnd->AttachPlot(&m_plot);

    auto* print = new QPushButton(buttonText(320), this);
    print->setObjectName(QStringLiteral("print"));
    auto* preview = new QPushButton(buttonText(365), this);
    preview->setObjectName(QStringLiteral("printPreview"));
    auto* pdf = new QPushButton(buttonText(5210), this);
    pdf->setObjectName(QStringLiteral("exportPdf"));
    auto* close = new QPushButton(buttonText(353), this);
    close->setObjectName(QStringLiteral("close"));
    connect(print, &QPushButton::clicked, this, &CDiagnosticDlg::onPrint);
    connect(preview, &QPushButton::clicked, this, &CDiagnosticDlg::onPrintPreview);
    connect(pdf, &QPushButton::clicked, this, &CDiagnosticDlg::onExportPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* values = new QHBoxLayout;
    values->addWidget(m_labels);
    values->addWidget(m_values);
    auto* left = new QVBoxLayout;
    left->addLayout(values);
    left->addWidget(m_automatic);
    left->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(m_plotWnd, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(preview);
    buttons->addWidget(pdf);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* warningsHeading = new QLabel(QStringLiteral("<b>%1</b>").arg(base::uiText(5420)), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(warningsHeading);
    layout->addWidget(m_warnings);
    layout->addLayout(buttons);
    showResult();
}

CDiagnosticDlg::~CDiagnosticDlg() {
    delete m_plotWnd;
}

void CDiagnosticDlg::showResult() {
    const report::DiagnosticReportContent content =
        report::MakeDiagnosticReportContent(m_result, m_inputs.m_cardName, m_inputs.m_designTexts,
                                            m_inputs.m_design.Results.PumpStroke);
    m_labels->setText(base::toQString(content.valueLabels));
    m_values->setText(base::toQString(content.values));
    m_warnings->setText(base::toQString(content.warnings));
    redrawPlot();
}

void CDiagnosticDlg::redrawPlot() {
    auto put = [this](const char* name, const std::vector<double>& x, const std::vector<double>& y,
                      std::uint32_t color) {
        if (plot::CDataAreaCurve* curve =
                plot::ReplaceCurve(m_plot, name, x, y, kSmallLengthRow, kSmallWeightRow)) {
            curve->SetColor(color);
        }
    };
    const ZelkEngine::ZelkResults& predicted = m_inputs.m_design.Results;
    put("MeasuredCard", m_inputs.m_card.m_positionsIn, m_inputs.m_card.m_loadsLb, kMeasuredColor);
    put("PredictedPumpCard", predicted.PumpPositionCurve, predicted.PumpLoadCurve, kPredictedColor);
    put("DiagnosedPumpCard", m_result.m_pumpPositionsIn, m_result.m_pumpLoadsLb, kDiagnosedColor);
    if (m_plotWnd != nullptr) {
        m_plotWnd->Layout();
        m_plotWnd->Invalidate();
    }
}

void CDiagnosticDlg::setAutomaticDamping(bool automatic) {
    if (automatic == m_result.m_isAutoDamping && !automatic) {
        return;
    }
    DiagnosticOptions options;
    options.m_isAutoDamping = automatic;
    // The design was diagnosed once already: it and the card pass again.
    m_result = DiagnoseCase(m_inputs.m_design, m_inputs.m_card, options);
    if (m_automatic->isChecked() != automatic) {
        m_automatic->setChecked(automatic);
    }
    showResult();
    if (m_changed) {
        m_changed(m_result);
    }
}

void CDiagnosticDlg::fillReport(report::CDiagnosticReportMgr& mgr) {
    report::ApplyDiagnosticReportContent(
        mgr,
        report::MakeDiagnosticReportContent(m_result, m_inputs.m_cardName, m_inputs.m_designTexts,
                                            m_inputs.m_design.Results.PumpStroke));
    mgr.SetCardPlot(&m_plot);
}

void CDiagnosticDlg::onPrint() {
    report::CDiagnosticReportMgr mgr;
    fillReport(mgr);
    if (report::PrintReportOn(mgr, m_printer, this) == report::PrintResult::kFailed) {
        base::MessageService::show(this, base::uiText(5235), base::uiText(238),
                                   base::MessageService::Icon::Stop);
    }
    // Printing laid the plot out for the page; give it back its window size.
    redrawPlot();
}

void CDiagnosticDlg::onPrintPreview() {
    report::CDiagnosticReportMgr mgr;
    fillReport(mgr);
    report::PreviewReportIn(mgr, m_viewer, this);
    redrawPlot();
}

void CDiagnosticDlg::onExportPdf() {
    const QString stem = QFileInfo(base::toQString(m_inputs.m_cardName)).completeBaseName();
    const QString path = QFileDialog::getSaveFileName(
        this, QString(),
        (stem.isEmpty() ? QStringLiteral("diagnosis") : stem) + QStringLiteral(".pdf"),
        QStringLiteral("PDF Files (*.pdf);;All Files (*.*)"));
    if (path.isEmpty()) {
        return;
    }
    std::string error;
    if (!exportPdf(path, error)) {
        base::MessageService::show(this, base::toQString(error), base::uiText(238),
                                   base::MessageService::Icon::Stop);
    }
}

bool CDiagnosticDlg::exportPdf(const QString& path, std::string& error) {
    report::CDiagnosticReportMgr mgr;
    fillReport(mgr);
    mgr.PrepareAndBuild();
    // The writer keeps an existing file whole when the new one cannot be written completely.
    const bool written = report::WriteReportPdf(mgr.GetReport(), path.toStdString(), &error);
    redrawPlot();
    return written;
}

}  // namespace diagnostic
