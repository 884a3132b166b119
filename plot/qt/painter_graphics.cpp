/*
 * Adapts the plot's device-independent drawing calls to a QPainter. Each PainterGraphics saves the
 * painter's state when built and restores it when destroyed, so the render hints, half-pixel
 * shift, pens, clips and transforms it sets are all undone when it goes, and it must not outlive
 * the painter it wraps. Stroking calls first turn a Pen into a QPen through setPen and draw
 * nothing when that pen's colour is transparent. Filling calls pass a drawing lambda to fillWith,
 * which may run it twice for hatched brushes. Text goes through toQFont, which rescales point
 * sizes against the device's dpi.
 */
#include "plot/qt/painter_graphics.h"

#include "base/qt/qt_text.h"

#include <functional>

#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QPolygonF>

namespace plot {

namespace {

// Reads the packed value as ARGB with alpha in the top byte, the layout QColor::fromRgba expects.
QColor toQColor(Color c) {
    return QColor::fromRgba(c.argb);
}

QRectF toQRect(const RectF& r) {
    return QRectF(r.x, r.y, r.w, r.h);
}

QPolygonF toQPolygon(const std::vector<PointF>& points) {
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& p : points) {
        poly.append(QPointF(p.x, p.y));
    }
    return poly;
}

// Any value not listed, including unknown ones, falls back to the diagonal cross pattern.
Qt::BrushStyle hatchPattern(int style) {
    switch (style) {
        case kHatchHorizontal:
            return Qt::HorPattern;
        case kHatchVertical:
            return Qt::VerPattern;
        case kHatchForwardDiagonal:
            return Qt::FDiagPattern;
        case kHatchBackwardDiagonal:
            return Qt::BDiagPattern;
        case kHatchCross:
            return Qt::CrossPattern;
        default:
            return Qt::DiagCrossPattern;
    }
}

// Each axis takes 0 for near, 1 for centre and 2 for far; any other value is treated as left or
// top. TextDontClip is added only when clip is off, letting text run past the rectangle.
int textFlags(const TextFormat& format) {
    int flags = 0;
    switch (format.horizontalAlign) {
        case 1:
            flags |= Qt::AlignHCenter;
            break;
        case 2:
            flags |= Qt::AlignRight;
            break;
        default:
            flags |= Qt::AlignLeft;
            break;
    }
    switch (format.verticalAlign) {
        case 1:
            flags |= Qt::AlignVCenter;
            break;
        case 2:
            flags |= Qt::AlignBottom;
            break;
        default:
            flags |= Qt::AlignTop;
            break;
    }
    if (format.wrap) {
        flags |= Qt::TextWordWrap;
    }
    if (!format.clip) {
        flags |= Qt::TextDontClip;
    }
    return flags;
}

// Qt measures angles counter-clockwise in 1/16 degree; ours run clockwise because y is down.
int qtAngle(double degrees) {
    // For example 90 degrees gives -1440, a quarter turn clockwise in Qt; lround rounds halves
    // away from zero.
    return static_cast<int>(std::lround(-degrees * 16.0));
}

}  // namespace

// A deviceScale of zero or less falls back to 1. Smooth image scaling is turned on only for
// printed pages.
PainterGraphics::PainterGraphics(QPainter& painter, double deviceScale, bool printedPage)
    : m_painter(painter),
      m_deviceScale(deviceScale > 0.0 ? deviceScale : 1.0),
      m_printedPage(printedPage) {
    // Paired with the restore in the destructor, so all state set through this wrapper is dropped
    // when it dies, provided the save and restore calls made through it balance.
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, printedPage);
    if (!printedPage) {
        // Raster pixels have their centres at half coordinates; shifting by half a pixel puts
        // one-pixel lines at whole coordinates exactly on a pixel row, so axes, ticks, grids and
        // borders come out crisp instead of smeared over two rows.
        m_painter.translate(0.5, 0.5);
    }
    // Taken after the half-pixel shift, so it holds the starting transform this wrapper began
    // with.
    m_baseTransform = m_painter.worldTransform();
}

PainterGraphics::~PainterGraphics() {
    m_painter.restore();
}

// Swaps common Windows font names for metric-compatible Liberation families; an empty name also
// maps to Liberation Sans, and any other name passes through unchanged.
QString PainterGraphics::mapFamily(const std::string& family) {
    if (family == "Arial" || family == "Tahoma" || family == "Microsoft Sans Serif" ||
        family == "MS Sans Serif" || family.empty()) {
        return QStringLiteral("Liberation Sans");
    }
    if (family == "Times New Roman") {
        return QStringLiteral("Liberation Serif");
    }
    if (family == "Courier New") {
        return QStringLiteral("Liberation Mono");
    }
    return base::toQString(family);
}

QFont PainterGraphics::toQFont(const Font& font) const {
    QFont f(mapFamily(font.family));
    f.setStyleHint(QFont::SansSerif);  // the generic fallback when the family is missing
    // Fix the size through the device's own resolution, so that one point is always
    // 96/72 * deviceScale device units whatever dpi the paint device reports.
    const QPaintDevice* device = m_painter.device();
    const double dpi =
        device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    // Example: 9 pt at scale 1 stays 9 on a 96 dpi screen, but on a 1200 dpi printer becomes 0.72,
    // which Qt renders as 0.72 * 1200 / 72 = 12 device units, the same as 9 * 96 / 72 on screen.
    double size = font.sizePt * 96.0 * m_deviceScale / dpi;
    // A result of zero or less is clamped to 1 because Qt ignores point sizes that are not above
    // zero.
    f.setPointSizeF(size > 0.0 ? size : 1.0);
    f.setBold((font.style & kFontBold) != 0);
    f.setItalic((font.style & kFontItalic) != 0);
    f.setUnderline((font.style & kFontUnderline) != 0);
    f.setStrikeOut((font.style & kFontStrikeout) != 0);
    return f;
}

// Returns false without touching the painter when the colour is transparent, so callers skip the
// stroke. Negative widths become 0, Qt's cosmetic one-device-pixel pen. Clearing the brush stops a
// fill left over from an earlier call from filling the shape being stroked.
bool PainterGraphics::setPen(const Pen& pen) {
    if (pen.color.isTransparent()) {
        return false;
    }
    QPen qpen(toQColor(pen.color));
    qpen.setWidthF(pen.width > 0.0 ? pen.width : 0.0);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    switch (pen.dashStyle) {
        case kDashDash:
            qpen.setStyle(Qt::DashLine);
            break;
        case kDashDot:
            qpen.setStyle(Qt::DotLine);
            break;
        case kDashDashDot:
            qpen.setStyle(Qt::DashDotLine);
            break;
        case kDashDashDotDot:
            qpen.setStyle(Qt::DashDotDotLine);
            break;
        case kDashCustom: {
            QList<qreal> pattern;
            // Lengths of zero or less become 0.1 so no entry is zero, and Qt reads them in pen
            // widths. An odd count repeats its last entry, so [3, 1, 2] becomes [3, 1, 2, 2]; an
            // empty pattern falls back to the standard dash.
            for (double v : pen.dashPattern) {
                pattern.append(v > 0.0 ? v : 0.1);
            }
            if (pattern.size() % 2 == 1) {
                pattern.append(pattern.back());  // Qt needs dash/gap pairs
            }
            if (pattern.isEmpty()) {
                qpen.setStyle(Qt::DashLine);
            } else {
                qpen.setDashPattern(pattern);
            }
            break;
        }
        default:
            qpen.setStyle(Qt::SolidLine);
            break;
    }
    m_painter.setPen(qpen);
    m_painter.setBrush(Qt::NoBrush);
    return true;
}

// Paints with the pen cleared so the fill gets no outline. A hatched brush first paints its back
// colour solid, when that colour is not transparent, then lays the hatch lines over it, so paint
// may run twice. A transparent foreground skips the second pass, though a hatch's back layer is
// still painted.
void PainterGraphics::fillWith(const Brush& brush, const std::function<void()>& paint) {
    m_painter.setPen(Qt::NoPen);
    if (brush.hatched && !brush.backColor.isTransparent()) {
        m_painter.setBrush(toQColor(brush.backColor));
        paint();
    }
    if (brush.color.isTransparent()) {
        return;
    }
    if (brush.hatched) {
        m_painter.setBrush(QBrush(toQColor(brush.color), hatchPattern(brush.hatchStyle)));
    } else {
        m_painter.setBrush(toQColor(brush.color));
    }
    paint();
}

void PainterGraphics::save() {
    m_painter.save();
}
void PainterGraphics::restore() {
    m_painter.restore();
}

void PainterGraphics::setClip(const RectF& r) {
    m_painter.setClipRect(toQRect(r));
}

// When clipping is off the rectangle simply becomes the clip; otherwise it narrows the current
// one.
void PainterGraphics::intersectClip(const RectF& r) {
    m_painter.setClipRect(toQRect(r),
                          m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

// After this, hasClipping is false, so the next intersectClip replaces the clip rather than
// narrowing it.
void PainterGraphics::resetClip() {
    m_painter.setClipping(false);
}
void PainterGraphics::translate(double dx, double dy) {
    m_painter.translate(dx, dy);
}
void PainterGraphics::rotate(double degrees) {
    m_painter.rotate(degrees);
}
void PainterGraphics::scale(double sx, double sy) {
    m_painter.scale(sx, sy);
}
// Qt resets to the identity, which also drops the half-pixel shift applied in the constructor.
void PainterGraphics::resetTransform() {
    m_painter.resetTransform();
}

void PainterGraphics::drawLine(const Pen& pen, double x1, double y1, double x2, double y2) {
    if (setPen(pen)) {
        m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
}

void PainterGraphics::drawPolyline(const Pen& pen, const std::vector<PointF>& points) {
    // Fewer than two points draws nothing.
    if (points.size() >= 2 && setPen(pen)) {
        m_painter.drawPolyline(toQPolygon(points));
    }
}

void PainterGraphics::drawPolygon(const Pen& pen, const std::vector<PointF>& points) {
    if (points.size() >= 2 && setPen(pen)) {
        m_painter.drawPolygon(toQPolygon(points));
    }
}

void PainterGraphics::fillPolygon(const Brush& brush, const std::vector<PointF>& points) {
    // A fill needs at least three points to enclose an area; anything less is ignored.
    if (points.size() < 3) {
        return;
    }
    // Built once outside the lambda because fillWith may call it twice.
    const QPolygonF poly = toQPolygon(points);
    // GDI+ fills polygons with the alternate (even-odd) rule by default.
    fillWith(brush, [&] { m_painter.drawPolygon(poly, Qt::OddEvenFill); });
}

void PainterGraphics::drawRectangle(const Pen& pen, const RectF& r) {
    if (setPen(pen)) {
        m_painter.drawRect(toQRect(r));
    }
}

void PainterGraphics::fillRectangle(const Brush& brush, const RectF& r) {
    const QRectF rect = toQRect(r);
    fillWith(brush, [&] { m_painter.drawRect(rect); });
}

void PainterGraphics::drawEllipse(const Pen& pen, const RectF& r) {
    if (setPen(pen)) {
        m_painter.drawEllipse(toQRect(r));
    }
}

void PainterGraphics::fillEllipse(const Brush& brush, const RectF& r) {
    const QRectF rect = toQRect(r);
    fillWith(brush, [&] { m_painter.drawEllipse(rect); });
}

void PainterGraphics::drawArc(const Pen& pen, const RectF& r, double startDeg, double sweepDeg) {
    if (setPen(pen)) {
        // Both angles go through qtAngle, so positive start and sweep values run clockwise on
        // screen from the three o'clock direction.
        m_painter.drawArc(toQRect(r), qtAngle(startDeg), qtAngle(sweepDeg));
    }
}

void PainterGraphics::drawPie(const Pen& pen, const RectF& r, double startDeg, double sweepDeg) {
    if (setPen(pen)) {
        // Only the outline is drawn, since setPen clears the brush.
        m_painter.drawPie(toQRect(r), qtAngle(startDeg), qtAngle(sweepDeg));
    }
}

void PainterGraphics::drawString(const std::string& text, const Font& font, Color color,
                                 const RectF& r, const TextFormat& format) {
    if (text.empty() || color.isTransparent()) {
        return;
    }
    m_painter.setFont(toQFont(font));
    // The text colour is set as the pen; the font and pen stay on the painter until a later call
    // changes them.
    m_painter.setPen(toQColor(color));
    m_painter.drawText(toQRect(r), textFlags(format), base::toQString(text));
}

SizeF PainterGraphics::measureString(const std::string& text, const Font& font, const SizeF& layout,
                                     const TextFormat& format) {
    if (text.empty()) {
        return {0.0, 0.0};
    }
    // Metrics use the painter's device so the dpi matches the scaling done in toQFont.
    QFontMetricsF metrics(toQFont(font), m_painter.device());
    const double unbounded = 1.0e6;
    // Alignment is forced to top-left because it only moves text inside the box and doesn't change
    // its size.
    TextFormat near = format;
    near.horizontalAlign = 0;
    near.verticalAlign = 0;
    int flags = textFlags(near);
    // A layout side of zero or less means unbounded and is replaced by 1e6; with no width, word
    // wrap is turned off so each explicit line is measured whole.
    if (layout.width <= 0.0) {
        flags &= ~Qt::TextWordWrap;
    }
    const QRectF box(0.0, 0.0, layout.width > 0.0 ? layout.width : unbounded,
                     layout.height > 0.0 ? layout.height : unbounded);
    const QRectF bounds = metrics.boundingRect(box, flags, base::toQString(text));
    return {bounds.width(), bounds.height()};
}

void PainterGraphics::drawImage(const Image& image, const RectF& r) {
    if (image.isNull()) {
        return;
    }
    // Wraps the pixel buffer without copying it, four bytes per pixel with rows width * 4 bytes
    // apart, in non-premultiplied ARGB; the buffer need only live until drawImage returns.
    const QImage qimage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                        image.height, image.width * 4, QImage::Format_ARGB32);
    m_painter.drawImage(toQRect(r), qimage);
}

}  // namespace plot
