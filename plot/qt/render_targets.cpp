/*
 * Renders plots off screen to PNG, SVG and PDF files. Each writer checks its size or page count
 * and that the target can be written, makes sure a Qt GUI application exists, draws into memory
 * through PainterGraphics and a caller-supplied draw function, and only then hands the bytes to
 * WriteFileAtomically. Failures return false and, when error is non-null, store a sentence naming
 * the file kind, the path and the reason.
 */
#include "plot/qt/render_targets.h"

#include "base/qt/qt_text.h"
#include "files/file_io.h"
#include "plot/qt/painter_graphics.h"

#include <cstdlib>
#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace plot {

namespace {

void setError(std::string* error, const std::string& message) {
    if (error != nullptr) {
        *error = message;
    }
}

// Only the path is lowered, and only for ASCII letters, so ext must be given in lower case:
// "plot.PNG" matches ".png".
bool hasExtension(const std::string& path, const char* ext) {
    const std::string e(ext);
    if (path.size() < e.size()) {
        return false;
    }
    for (std::size_t i = 0; i < e.size(); ++i) {
        char c = path[path.size() - e.size() + i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != e[i]) {
            return false;
        }
    }
    return true;
}

// For example ("PDF", "a.pdf", "disk full") gives: Cannot write the PDF file "a.pdf": disk full.
std::string cannotWrite(const std::string& kind, const std::string& path,
                        const std::string& reason) {
    return "Cannot write the " + kind + " file \"" + path + "\": " + reason + ".";
}

}  // namespace

bool checkOutputFile(const std::string& path, const std::string& kind, std::string* error) {
    std::string target;
    // Resolves the target only to test it; the resolved name in target is discarded, and the later
    // write uses the path as given.
    const files::WriteResult checked = files::ResolveWriteTarget(path, target);
    if (!checked.ok()) {
        setError(error, cannotWrite(kind, path, checked.reason));
    }
    return checked.ok();
}

bool writeRendered(const std::string& path, const QByteArray& bytes, const std::string& kind,
                   std::string* error) {
    const files::WriteResult written = files::WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written.ok()) {
        setError(error, cannotWrite(kind, path, written.reason));
    }
    return written.ok();
}

// Painters and fonts need an application object; when none exists, one is made once and kept in
// static storage for the process's life, with argc and argv static too because QGuiApplication
// holds on to them. With no platform chosen, the offscreen plugin is used, so this also runs
// without a display.
void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    static int argc = 1;
    static char name[] = "zelk";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

QImage renderImage(int width, int height, const DrawFunction& draw, Color background) {
    ensureGuiApplication();
    // Sides of zero or less become 1.
    QImage image(width > 0 ? width : 1, height > 0 ? height : 1,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(background.argb));
    QPainter painter(&image);
    {
        PainterGraphics g(painter);
        draw(g, RectF{0.0, 0.0, static_cast<double>(image.width()),
                      static_cast<double>(image.height())});
    }
    // g is destroyed first so its restore runs before the painter ends and the image is returned.
    painter.end();
    return image;
}

bool writePng(const std::string& path, int width, int height, const DrawFunction& draw,
              std::string* error) {
    if (width <= 0 || height <= 0) {
        setError(error, "The image size must be positive.");
        return false;
    }
    if (!checkOutputFile(path, "image", error)) {
        return false;
    }
    const QImage image = renderImage(width, height, draw);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded into memory, so an encoding failure returns before the file is touched.
    if (!image.save(&buffer, "PNG")) {
        setError(error, cannotWrite("image", path, "the picture could not be encoded"));
        return false;
    }
    return writeRendered(path, bytes, "image", error);
}

bool writeSvg(const std::string& path, int width, int height, const DrawFunction& draw,
              const std::string& title, std::string* error) {
    if (width <= 0 || height <= 0) {
        setError(error, "The image size must be positive.");
        return false;
    }
    if (!checkOutputFile(path, "image", error)) {
        return false;
    }
    ensureGuiApplication();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Matching size, view box and a 96 dpi resolution make one drawing unit one unit of the
    // requested size.
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(96);
    if (!title.empty()) {
        generator.setTitle(base::toQString(title));
    }
    QPainter painter;
    if (!painter.begin(&generator)) {
        setError(error, cannotWrite("image", path, "the drawing could not be started"));
        return false;
    }
    {
        PainterGraphics g(painter);
        const RectF all{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
        // The SVG starts transparent, so an opaque white rectangle is painted under the drawing.
        g.fillRectangle(Brush{0xFFFFFFFFu}, all);
        draw(g, all);
    }
    painter.end();
    return writeRendered(path, bytes, "image", error);
}

bool writePdf(const std::string& path, int pageCount,
              const std::function<void(Graphics&, const RectF&, int pageIndex)>& drawPage,
              const std::string& title, int dpi, std::string* error) {
    if (pageCount <= 0) {
        setError(error, "There is nothing to write.");
        return false;
    }
    if (!checkOutputFile(path, "PDF", error)) {
        return false;
    }
    ensureGuiApplication();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::unique_ptr<QPdfWriter> writer = std::make_unique<QPdfWriter>(&buffer);
    // A dpi of zero or less defaults to 300; pages are US Letter with no margins, so at 300 dpi
    // each is 2550 device units wide.
    writer->setResolution(dpi > 0 ? dpi : 300);
    writer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer->setCreator(QStringLiteral("Zelk"));
    if (!title.empty()) {
        writer->setTitle(base::toQString(title));
    }
    QPainter painter;
    if (!painter.begin(writer.get())) {
        setError(error, cannotWrite("PDF", path, "the drawing could not be started"));
        return false;
    }
    // Plot units are 1/96 inch, so at 300 dpi each is 3.125 device units.
    const double scale = writer->resolution() / 96.0;
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0) {
            writer->newPage();
        }
        // A new PainterGraphics per page, so each page starts from the painter state saved when it
        // is built.
        PainterGraphics g(painter, scale, true);
        drawPage(g,
                 RectF{0.0, 0.0, static_cast<double>(writer->width()),
                       static_cast<double>(writer->height())},
                 i);
    }
    // The painter must end before the writer is destroyed, and the writer must be gone before the
    // buffer's bytes are complete.
    const bool ended = painter.end();
    writer.reset();  // finishes the document in the buffer
    if (!ended) {
        setError(error, cannotWrite("PDF", path, "the document could not be finished"));
        return false;
    }
    return writeRendered(path, bytes, "PDF", error);
}

bool writeImageFile(const std::string& path, int width, int height, const DrawFunction& draw,
                    std::string* error) {
    if (hasExtension(path, ".png")) {
        return writePng(path, width, height, draw, error);
    }
    if (hasExtension(path, ".svg")) {
        return writeSvg(path, width, height, draw, std::string(), error);
    }
    setError(error, "The output file \"" + path + "\" must end in .png or .svg.");
    return false;
}

}  // namespace plot
