#pragma once

// What a user can read on a window or a report page, and two checks on it: that no English text
// is left where the Spanish table has its own, and that no two texts of a report page overlap.
#include "report/report.h"

#include <string>
#include <vector>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

class QWidget;

namespace visible_texts {

/// One text and where it was seen ("Settings dialog > QLabel 'pumpDepthLabel'").
struct SeenText {
    QString text;
    QString where;
};

/// Every text the widget and its children show: titles, labels, buttons, group boxes, menus and
/// their actions, combo box items, tabs, item views, tool tips, rich text as plain text, and
/// the texts the plots draw. Hidden children are left out.
std::vector<SeenText> widgetTexts(QWidget* widget, const QString& where);

/// Every text drawn on every page of the report.
std::vector<SeenText> reportTexts(report::CReport& report, const QString& where);

/// Pairs of text lines drawn by the report's text boxes (captions, labels, values) whose
/// rectangles, measured with the installed fonts at 300 dpi, intersect; one description each.
std::vector<std::string> reportOverlaps(report::CReport& report);

/// Texts that are English where Spanish is in force: a table text whose Spanish differs (or is
/// missing), a table pattern with its placeholders filled, or a text with common English words.
/// Texts the same in both languages (units, numbers, names) are let through by a short list.
class SpanishLeftovers {
public:
    SpanishLeftovers();
    /// Checks one text; a leftover is kept with the place it was seen.
    void check(const SeenText& seen);
    void check(const std::vector<SeenText>& seen);
    const QStringList& found() const { return m_found; }
    int checkedCount() const { return m_checked; }

private:
    bool isLeftover(const QString& line) const;

    QStringList m_englishOnly;
    QStringList m_spanish;
    std::vector<std::pair<QRegularExpression, QRegularExpression>> m_patterns;  // English, Spanish
    QStringList m_found;
    int m_checked = 0;
};

/// A text as the checks compare it: accelerators and shortcut hints gone, blanks collapsed,
/// a trailing colon dropped.
QString normalised(const QString& text);

}  // namespace visible_texts
