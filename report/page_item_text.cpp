#include "report/page_item_text.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace report {

CPageItemText::CPageItemText() {
    m_format.verticalAlign = 0;  // the caption sits at the top of the box
    m_leftFormat = m_format;
    m_leftFormat.horizontalAlign = 0;
    m_leftFormat.verticalAlign = 1;
    m_rightFormat = m_leftFormat;
    m_rightFormat.horizontalAlign = 2;
    m_centerFormat = m_leftFormat;
    m_centerFormat.horizontalAlign = 1;
}

void CPageItemText::SetColumnsAtBottom() {
    m_leftFormat.verticalAlign = 2;
    m_rightFormat.verticalAlign = 2;
    m_centerFormat.verticalAlign = 2;
}

plot::Font CPageItemText::BodyFont() const {
    plot::Font font;
    font.family = m_bodyFontName;
    font.sizePt = m_bodyFontSize;
    font.style = m_bodyFontStyle;
    return font;
}

plot::RectF CPageItemText::InnerRect(plot::Graphics& graphics) const {
    const double p = graphics.scaled(m_innerMargin);
    plot::RectF r = m_deviceRect;
    r.x += p;
    r.y += p;
    r.w = std::max(0.0, r.w - 2.0 * p);
    r.h = std::max(0.0, r.h - 2.0 * p);
    return r;
}

plot::RectF CPageItemText::DrawColumn(plot::Graphics& graphics, const std::string& text,
                                      const plot::TextFormat& format, const plot::RectF& body) {
    if (text.empty()) {
        return AlignedRect(body, plot::SizeF{0.0, 0.0}, format);
    }
    plot::Font font = FitFont(graphics, text, BodyFont(), body, format);
    if (&text != &m_centerText) {
        font.sizePt = std::min(font.sizePt, m_rowFontSize);
    }
    graphics.drawString(text, font, m_bodyColor, body, format);
    const plot::SizeF size =
        graphics.measureString(text, font, plot::SizeF{body.w, body.h}, format);
    return AlignedRect(body, size, format);
}

plot::RectF CPageItemText::DrawLeft(plot::Graphics& graphics, const plot::RectF& body) {
    return DrawColumn(graphics, m_leftText, m_leftFormat, body);
}

plot::RectF CPageItemText::DrawCenter(plot::Graphics& graphics, const plot::RectF& body) {
    return DrawColumn(graphics, m_centerText, m_centerFormat, body);
}

plot::RectF CPageItemText::DrawRight(plot::Graphics& graphics, const plot::RectF& body) {
    return DrawColumn(graphics, m_rightText, m_rightFormat, body);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

double CPageItemText::RowFontSize(plot::Graphics& graphics) const {
    const double unlimited = std::numeric_limits<double>::infinity();
    if (m_leftText.empty() || m_rightText.empty() || m_leftFormat.horizontalAlign != 0 ||
        m_rightFormat.horizontalAlign != 2) {
        return unlimited;
    }
    // Each label and the value on its line share the width with a little gap between them; when
    // one pair does not (Spanish labels often are long), both columns shrink together so that
    // the rows stay level and no label runs under its value.
    plot::Font labelFont = FitFont(graphics, m_leftText, BodyFont(), m_bodyRect, m_leftFormat);
    plot::Font valueFont = FitFont(graphics, m_rightText, BodyFont(), m_bodyRect, m_rightFormat);
    const std::vector<std::string> labels = SplitLines(m_leftText);
    const std::vector<std::string> values = SplitLines(m_rightText);
    plot::TextFormat oneLine = m_leftFormat;
    oneLine.wrap = false;
    oneLine.clip = false;
    const plot::SizeF noLimit{0.0, 0.0};
    const double gap = graphics.scaled(kColumnGap);
    auto rowsFit = [&] {
        for (std::size_t i = 0; i < labels.size() && i < values.size(); ++i) {
            const double width =
                graphics.measureString(labels[i], labelFont, noLimit, oneLine).width +
                graphics.measureString(values[i], valueFont, noLimit, oneLine).width;
            if (width + gap > m_bodyRect.w) {
                return false;
            }
        }
        return true;
    };
    if (rowsFit()) {
        return unlimited;
    }
    double size = std::min(labelFont.sizePt, valueFont.sizePt);
    while (size > kSmallestRowFont) {
        size -= 1.0;
        labelFont.sizePt = std::min(labelFont.sizePt, size);
        valueFont.sizePt = std::min(valueFont.sizePt, size);
        if (rowsFit()) {
            break;
        }
    }
    return size;
}

plot::RectF CPageItemText::CenterColumn(plot::Graphics& graphics) const {
    // A centred text keeps clear of the widest side column on both sides (a footer's address
    // and contact lines), wrapping or shrinking between them rather than running into them.
    const double side = std::max(m_leftText.empty() ? 0.0 : m_leftRect.w,
                                 m_rightText.empty() ? 0.0 : m_rightRect.w);
    if (m_centerText.empty() || side <= 0.0) {
        return m_bodyRect;
    }
    const double margin = side + graphics.scaled(kColumnGap);
    plot::RectF center = m_bodyRect;
    center.x += margin;
    center.w = std::max(0.0, center.w - 2.0 * margin);
    return center;
}

void CPageItemText::Draw(plot::Graphics& graphics) {
    DrawFrame(graphics);
    const plot::RectF saved = m_deviceRect;
    m_deviceRect = InnerRect(graphics);
    m_captionRect = DrawText(graphics);
    const double bodyTop = m_captionRect.y + m_captionRect.h;
    m_bodyRect = plot::RectF{m_deviceRect.x, bodyTop, m_deviceRect.w,
                             std::max(0.0, m_deviceRect.bottom() - bodyTop)};
    m_rowFontSize = RowFontSize(graphics);
    m_leftRect = DrawLeft(graphics, m_bodyRect);
    m_rightRect = DrawRight(graphics, m_bodyRect);
    m_centerRect = DrawCenter(graphics, CenterColumn(graphics));
    m_deviceRect = saved;
}

}  // namespace report
