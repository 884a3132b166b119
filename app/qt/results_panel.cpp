#include "app/qt/results_panel.h"

#include "base/qt/qt_text.h"
#include "plot/qt/dcl_plot_wnd.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace app {

namespace {

// Space after each label-and-value pair under the cards; the smallest size their font shrinks to.
constexpr int kColumnGap = 12;
constexpr qreal kSmallestPlotValueFont = 6.5;

// The width of the widest line of a label's text in the font.
int widestLine(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

QLabel* columnLabel(QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ResultsPanel::ResultsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("resultsPanel"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    m_resultsGroup = new QGroupBox(this);
    m_resultsGroup->setObjectName(QStringLiteral("resultsGroup"));
    m_rowsLayout = new QGridLayout(m_resultsGroup);
    m_rowsLayout->setHorizontalSpacing(10);
    m_rowsLayout->setVerticalSpacing(1);
    m_rowsLayout->setContentsMargins(8, 4, 8, 4);
    m_rowsLayout->setColumnStretch(2, 1);
    m_warnings = new QLabel(m_resultsGroup);
    m_warnings->setObjectName(QStringLiteral("resultWarnings"));
    m_warnings->setWordWrap(true);
    m_warnings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette red = m_warnings->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_warnings->setPalette(red);
    m_warnings->hide();
    // Below every row the list can have.
    m_rowsLayout->addWidget(m_warnings, 64, 0, 1, 3);

    m_cards = new plot::CDCLPlotWnd(this);
    m_cards->setObjectName(QStringLiteral("cardsPlot"));
    m_cards->installEventFilter(this);
    m_cards->AttachPlot(&m_plots.Cards());
    m_velocity = new plot::CDCLPlotWnd(this);
    m_velocity->setObjectName(QStringLiteral("velocityPlot"));
    m_velocity->AttachPlot(&m_plots.PumpVelocity());
    m_torque = new plot::CDCLPlotWnd(this);
    m_torque->setObjectName(QStringLiteral("torquePlot"));
    m_torque->AttachPlot(&m_plots.Torque());
    for (plot::CDCLPlotWnd* window : {m_cards, m_velocity, m_torque}) {
        window->setMinimumSize(300, 170);
    }
    for (int i = 0; i < 4; ++i) {
        m_plotLabels[i] = columnLabel(this, Qt::AlignLeft);
        m_plotValues[i] = columnLabel(this, Qt::AlignRight);
    }

    auto* cardsValues = new QHBoxLayout;
    m_cardsValues = cardsValues;
    for (int i = CardsLeft; i <= CardsRight; ++i) {
        cardsValues->addWidget(m_plotLabels[i]);
        cardsValues->addWidget(m_plotValues[i]);
        cardsValues->addSpacing(kColumnGap);
    }
    cardsValues->addStretch(1);
    auto* torqueValues = new QHBoxLayout;
    torqueValues->addWidget(m_plotLabels[TorqueColumn]);
    torqueValues->addWidget(m_plotValues[TorqueColumn]);
    torqueValues->addStretch(1);

    auto* plots = new QVBoxLayout;
    plots->addWidget(m_cards, 5);
    plots->addLayout(cardsValues);
    plots->addWidget(m_velocity, 4);
    plots->addWidget(m_torque, 4);
    plots->addLayout(torqueValues);

    auto* layout = new QHBoxLayout(this);
    // Plots end 11 pixels from the right edge and grow with the window beyond the inputs.
    layout->setContentsMargins(6, 6, 11, 6);
    layout->addLayout(plots, 1);
    retranslate();
}

ResultsPanel::~ResultsPanel() {
    // The plots are members and go before the child windows that show them.
    for (plot::CDCLPlotWnd* window : {m_cards, m_velocity, m_torque}) {
        window->AttachPlot(nullptr);
    }
}

void ResultsPanel::retranslate() {
    m_resultsGroup->setTitle(base::uiText(124));
    m_plots.Retranslate();
    for (plot::CDCLPlotWnd* window : {m_cards, m_velocity, m_torque}) {
        window->Layout();
        window->Invalidate();
    }
}

void ResultsPanel::setCurves(const ZelkEngine::ZelkResults& results) {
    m_plots.SetResults(results);
    for (plot::CDCLPlotWnd* window : {m_cards, m_velocity, m_torque}) {
        window->Layout();
        window->Invalidate();
    }
}

void ResultsPanel::setResultRows(const std::vector<ResultRow>& rows) {
    m_rows = rows;
    while (m_rowLabels.size() < rows.size()) {
        const int row = static_cast<int>(m_rowLabels.size());
        m_rowLabels.push_back(columnLabel(m_resultsGroup, Qt::AlignLeft));
        m_valueLabels.push_back(columnLabel(m_resultsGroup, Qt::AlignRight));
        m_valueLabels.back()->setObjectName(QStringLiteral("resultValue%1").arg(row));
        m_rowsLayout->addWidget(m_rowLabels.back(), row, 0);
        m_rowsLayout->addWidget(m_valueLabels.back(), row, 1);
    }
    for (std::size_t i = 0; i < m_rowLabels.size(); ++i) {
        const bool isShown = i < rows.size();
        m_rowLabels[i]->setVisible(isShown);
        m_valueLabels[i]->setVisible(isShown);
        if (!isShown) {
            continue;
        }
        m_rowLabels[i]->setText(rows[i].label);
        m_valueLabels[i]->setText(rows[i].value);
        QPalette colours = m_valueLabels[i]->palette();
        colours.setColor(QPalette::WindowText, rows[i].isRed ? Qt::red : Qt::black);
        m_valueLabels[i]->setPalette(colours);
    }
}

void ResultsPanel::setPlotValues(int column, const QStringList& labels, const QStringList& values) {
    if (column < 0 || column > 3) {
        return;
    }
    m_plotLabels[column]->setText(labels.join(QLatin1Char('\n')));
    m_plotValues[column]->setText(values.join(QLatin1Char('\n')));
    fitPlotValues();
}

void ResultsPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPlotValues();
}

bool ResultsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_cards && event->type() == QEvent::Resize) {
        fitPlotValues();
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsPanel::fitPlotValues() {
    const int available = m_cards->width();
    if (available <= 0) {
        return;  // not laid out yet
    }
    const int spacing = std::max(0, m_cardsValues->spacing());
    QFont font = this->font();
    const qreal normal = font.pointSizeF();
    for (qreal size = normal; size > 0.0; size -= 0.5) {
        font.setPointSizeF(size);
        int needed = 0;
        for (int i = CardsLeft; i <= CardsRight; ++i) {
            needed += widestLine(m_plotLabels[i]->text(), font) +
                      widestLine(m_plotValues[i]->text(), font) + kColumnGap + 3 * spacing;
        }
        if (needed <= available || size - 0.5 < kSmallestPlotValueFont) {
            break;
        }
    }
    for (int i = CardsLeft; i <= TorqueColumn; ++i) {
        m_plotLabels[i]->setFont(font);
        m_plotValues[i]->setFont(font);
    }
}

void ResultsPanel::setWarnings(const QStringList& warnings) {
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
    m_warnings->setVisible(!warnings.isEmpty());
}

QStringList ResultsPanel::warnings() const {
    return m_warnings->text().isEmpty() ? QStringList()
                                        : m_warnings->text().split(QLatin1Char('\n'));
}

QStringList ResultsPanel::plotLabels(int column) const {
    return column < 0 || column > 3 ? QStringList()
                                    : m_plotLabels[column]->text().split(QLatin1Char('\n'));
}

QStringList ResultsPanel::plotValues(int column) const {
    return column < 0 || column > 3 ? QStringList()
                                    : m_plotValues[column]->text().split(QLatin1Char('\n'));
}

QLabel* ResultsPanel::valueLabel(int row) const {
    return row >= 0 && row < static_cast<int>(m_valueLabels.size()) ? m_valueLabels[row] : nullptr;
}

}  // namespace app
