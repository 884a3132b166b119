#include "visible_texts.h"

#include "base/language.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "plot/qt/painter_graphics.h"
#include "plot/qt/plot_wnd.h"
#include "plot/recording_graphics.h"
#include "report/page.h"
#include "report/page_item_text.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace visible_texts {

namespace {

void add(std::vector<SeenText>& out, const QString& text, const QString& where) {
    if (!text.trimmed().isEmpty()) {
        out.push_back({text, where});
    }
}

QString plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString nameOf(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" '") +
           object->objectName() + QStringLiteral("'");
}

void menuTexts(std::vector<SeenText>& out, QMenu* menu, const QString& where) {
    add(out, menu->title(), where);
    for (QAction* action : menu->actions()) {
        if (!action->isVisible()) {
            continue;
        }
        if (action->menu() != nullptr) {
            menuTexts(out, action->menu(), where + QStringLiteral(" > ") + action->menu()->title());
        } else {
            add(out, action->text(), where);
            add(out,
                action->toolTip() == action->text().remove(QLatin1Char('&')) ? QString()
                                                                             : action->toolTip(),
                where);
        }
    }
}

void modelTexts(std::vector<SeenText>& out, const QAbstractItemModel* model, const QString& where) {
    const int rows = std::min(model->rowCount(), 200);
    const int columns = std::min(model->columnCount(), 50);
    for (int c = 0; c < columns; ++c) {
        add(out, model->headerData(c, Qt::Horizontal).toString(), where);
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            add(out, model->data(model->index(r, c)).toString(), where);
        }
    }
}

void plotTexts(std::vector<SeenText>& out, plot::CPlotWnd* window, const QString& where) {
    plot::CPlot* plot = window->GetPlot();
    if (plot == nullptr || window->width() <= 0 || window->height() <= 0) {
        return;
    }
    plot::RecordingGraphics recording;
    plot->Draw(recording, plot::RectF{0.0, 0.0, static_cast<double>(window->width()),
                                      static_cast<double>(window->height())});
    for (const std::string& line : recording.linesStartingWith("string")) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.find("\" font=");
        if (open != std::string::npos && close != std::string::npos && close > open) {
            add(out, base::toQString(line.substr(open + 1, close - open - 1)), where);
        }
    }
}

}  // namespace

std::vector<SeenText> widgetTexts(QWidget* widget, const QString& where) {
    std::vector<SeenText> out;
    if (widget->isWindow()) {
        add(out, widget->windowTitle(), where + QStringLiteral(" > title"));
    }
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(widget) && w != widget) {
            continue;
        }
        const QString at = where + QStringLiteral(" > ") + nameOf(w);
        add(out, w->toolTip(), at);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            add(out, plain(label->text()), at);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(out, button->text(), at);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add(out, group->title(), at);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* action : bar->actions()) {
                if (action->menu() != nullptr && action->isVisible()) {
                    menuTexts(out, action->menu(), at + QStringLiteral(" > ") + action->text());
                }
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                add(out, combo->itemText(i), at);
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            add(out, edit->placeholderText(), at);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(out, tabs->tabText(i), at);
            }
        } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
            add(out, text->toPlainText(), at);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            if (view->model() != nullptr) {
                modelTexts(out, view->model(), at);
            }
        } else if (auto* plotWindow = qobject_cast<plot::CPlotWnd*>(w)) {
            plotTexts(out, plotWindow, at);
        }
    }
    return out;
}

namespace {

// A Graphics with the installed fonts that keeps the rectangle of every line it draws.
class MeasuringGraphics : public plot::PainterGraphics {
public:
    struct Line {
        std::string text;
        plot::RectF box;
        int owner;
    };
    MeasuringGraphics(QPainter& painter, double scale)
        : plot::PainterGraphics(painter, scale, true) {}

    void drawString(const std::string& text, const plot::Font& font, plot::Color color,
                    const plot::RectF& rect, const plot::TextFormat& format) override {
        plot::PainterGraphics::drawString(text, font, color, rect, format);
        drawn.push_back(text);
        if (owner < 0) {
            return;
        }
        // The block of lines is aligned in the rectangle as a whole, each line within its width.
        const std::vector<std::string> lines = report::SplitLines(text);
        std::vector<plot::SizeF> sizes;
        double height = 0.0;
        for (const std::string& line : lines) {
            const plot::SizeF size = measureString(line.empty() ? std::string(" ") : line, font,
                                                   {rect.w, rect.h}, format);
            sizes.push_back(size);
            height += size.height;
        }
        double y = format.verticalAlign == 0   ? rect.y
                   : format.verticalAlign == 1 ? rect.y + (rect.h - height) / 2.0
                                               : rect.y + rect.h - height;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double w = sizes[i].width;
            const double x = format.horizontalAlign == 0   ? rect.x
                             : format.horizontalAlign == 1 ? rect.x + (rect.w - w) / 2.0
                                                           : rect.x + rect.w - w;
            if (lines[i].find_first_not_of(' ') != std::string::npos) {
                lines_.push_back({lines[i], plot::RectF{x, y, w, sizes[i].height}, owner});
            }
            y += sizes[i].height;
        }
    }

    std::vector<std::string> drawn;
    std::vector<Line> lines_;
    int owner = -1;
};

constexpr int kCheckDpi = 300;

template <typename Visit>
void drawPages(report::CReport& report, Visit visit) {
    for (int p = 0; p < report.GetPageCount(); ++p) {
        report::CPage& page = *report.PageAt(p);
        const int width = static_cast<int>(std::lround(report::CPage::kWidthInches * kCheckDpi));
        const int height = static_cast<int>(std::lround(report::CPage::kHeightInches * kCheckDpi));
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        const plot::CTransform saved = page.GetTransform();
        QPainter painter(&image);
        {
            MeasuringGraphics graphics(painter, kCheckDpi / 96.0);
            page.SetDeviceRect(0.0, 0.0, width, height, false);
            page.Draw(graphics);
            visit(p, page, graphics);
        }
        painter.end();
        page.SetDeviceRect(saved.device.x, saved.device.y, saved.device.w, saved.device.h,
                           saved.invertY != 0);
    }
}

}  // namespace

std::vector<SeenText> reportTexts(report::CReport& report, const QString& where) {
    std::vector<SeenText> out;
    drawPages(report, [&](int p, report::CPage&, MeasuringGraphics& graphics) {
        for (const std::string& text : graphics.drawn) {
            add(out, base::toQString(text), where + QStringLiteral(" page %1").arg(p + 1));
        }
    });
    return out;
}

std::vector<std::string> reportOverlaps(report::CReport& report) {
    std::vector<std::string> out;
    drawPages(report, [&](int p, report::CPage& page, MeasuringGraphics& graphics) {
        // The text boxes drawn once more on their own, each line's rectangle kept.
        for (std::size_t i = 0; i < page.GetItemCount(); ++i) {
            report::CPageItem* item = page.ItemAt(i);
            if (typeid(*item) == typeid(report::CPageItemText) ||
                typeid(*item) == typeid(report::CPageItem)) {
                graphics.owner = static_cast<int>(i);
                item->Draw(graphics);
            }
        }
        const auto& lines = graphics.lines_;
        const double slack = 1.0;  // device pixels of antialiasing and rounding
        for (std::size_t a = 0; a < lines.size(); ++a) {
            for (std::size_t b = a + 1; b < lines.size(); ++b) {
                const plot::RectF& r = lines[a].box;
                const plot::RectF& s = lines[b].box;
                const bool apart = r.x + r.w <= s.x + slack || s.x + s.w <= r.x + slack ||
                                   r.y + r.h <= s.y + slack || s.y + s.h <= r.y + slack;
                if (!apart) {
                    out.push_back(
                        "page " + std::to_string(p + 1) + ": \"" + lines[a].text + "\" (" +
                        page.ItemAt(static_cast<std::size_t>(lines[a].owner))->GetName() +
                        ") overlaps \"" + lines[b].text + "\" (" +
                        page.ItemAt(static_cast<std::size_t>(lines[b].owner))->GetName() + ")");
                }
            }
        }
    });
    return out;
}

QString normalised(const QString& text) {
    QString t = text;
    const int dots = t.lastIndexOf(QStringLiteral("..."));
    if (dots >= 0) {
        t.truncate(dots);
    }
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':'))) {
        t.chop(1);
        t = t.trimmed();
    }
    return t;
}

namespace {

const QRegularExpression& placeholder() {
    static const QRegularExpression re(QStringLiteral("%[-+ #0]*[0-9]*(\\.[0-9]+)?[sdifgeExXu]"));
    return re;
}

// The pattern of a table text with placeholders, anchored; empty when too little of it is fixed
// to tell one language from the other.
QString patternOf(const QString& text) {
    const QStringList parts = text.split(placeholder());
    if (parts.size() < 2) {
        return QString();
    }
    int letters = 0;
    QStringList escaped;
    for (const QString& part : parts) {
        for (QChar c : part) {
            letters += c.isLetter() ? 1 : 0;
        }
        escaped << QRegularExpression::escape(part);
    }
    return letters >= 10
               ? QStringLiteral("^") + escaped.join(QStringLiteral(".+")) + QStringLiteral("$")
               : QString();
}

// Texts the same in both languages: names, units and symbols, and words Spanish shares.
const QStringList& allowed() {
    static const QStringList list = {
        QStringLiteral("Zelk"),    QStringLiteral("Brantwick Company"),
        QStringLiteral("OK"),      QStringLiteral("SPM"),
        QStringLiteral("API"),     QStringLiteral("Kt"),
        QStringLiteral("Kr"),      QStringLiteral("Fo"),
        QStringLiteral("Fo/Skr"),  QStringLiteral("PPRL"),
        QStringLiteral("MPRL"),    QStringLiteral("TVLoad"),
        QStringLiteral("SVLoad"),  QStringLiteral("CWConv"),
        QStringLiteral("CCWConv"), QStringLiteral("MarkII"),
        QStringLiteral("AirBal"),  QStringLiteral("English"),
        QStringLiteral("Español"),
    };
    return list;
}

// English words that no Spanish text of the program uses.
const QRegularExpression& englishWords() {
    static const QRegularExpression re(QStringLiteral(
        "\\b(the|and|of|with|must|should|value|File|Open|Save|Cancel|Close|Print|Preview|Export|"
        "Help|Warning|Results|Load|Pump|Depth|Stroke|Report|Settings|Calculate|Yes|Browser|"
        "Find|Next|Previous|Recent|Clear|Units|Rate|Weight|Pressure|Tubing|Fluid|is|not|cannot|"
        "file|design|directory|such|folder|found|exists|read|write|open)\\b"));
    return re;
}

}  // namespace

SpanishLeftovers::SpanishLeftovers() {
    const base::StringTable& table = base::StringTable::builtIn();
    QStringList spanishAll;
    for (int id : table.identifiers(base::kSpanish)) {
        spanishAll << normalised(base::toQString(table.text(id, base::kSpanish)));
        for (const QString& line :
             base::toQString(table.text(id, base::kSpanish)).split(QLatin1Char('\n'))) {
            spanishAll << normalised(line);
        }
    }
    for (int id : table.identifiers(base::kEnglish)) {
        const QString english = base::toQString(table.text(id, base::kEnglish));
        const QString spanish = table.contains(id, base::kSpanish)
                                    ? base::toQString(table.text(id, base::kSpanish))
                                    : QString();
        if (normalised(english) == normalised(spanish)) {
            continue;
        }
        QStringList lines = english.split(QLatin1Char('\n'));
        lines << english;
        for (const QString& line : lines) {
            const QString n = normalised(line);
            if (n.isEmpty() || spanishAll.contains(n) || allowed().contains(n)) {
                continue;
            }
            bool hasLetters = false;
            for (QChar c : n) {
                hasLetters = hasLetters || c.isLetter();
            }
            if (hasLetters) {
                m_englishOnly << n;
            }
        }
        const QString englishPattern = patternOf(normalised(english));
        if (!englishPattern.isEmpty()) {
            const QString spanishPattern = patternOf(normalised(spanish));
            m_patterns.emplace_back(
                QRegularExpression(englishPattern),
                QRegularExpression(spanishPattern.isEmpty() ? QStringLiteral("^$")
                                                            : spanishPattern));
        }
    }
    m_englishOnly.removeDuplicates();
    m_spanish = spanishAll;
}

bool SpanishLeftovers::isLeftover(const QString& line) const {
    const QString n = normalised(line);
    if (n.isEmpty() || allowed().contains(n) || m_spanish.contains(n)) {
        return false;
    }
    if (m_englishOnly.contains(n)) {
        return true;
    }
    for (const auto& [english, spanish] : m_patterns) {
        if (english.match(n).hasMatch() && !spanish.match(n).hasMatch()) {
            return true;
        }
    }
    return englishWords().match(n).hasMatch();
}

void SpanishLeftovers::check(const SeenText& seen) {
    QStringList lines = seen.text.split(QLatin1Char('\n'));
    if (lines.size() > 1) {
        lines.prepend(seen.text);
    }
    for (const QString& line : lines) {
        ++m_checked;
        if (isLeftover(line)) {
            m_found << seen.where + QStringLiteral(": \"") + line + QStringLiteral("\"");
            return;
        }
    }
}

void SpanishLeftovers::check(const std::vector<SeenText>& seen) {
    for (const SeenText& text : seen) {
        check(text);
    }
}

}  // namespace visible_texts
