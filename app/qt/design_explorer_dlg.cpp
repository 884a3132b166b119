#include "app/qt/design_explorer_dlg.h"

#include "app/qt/zelk_dlg.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "base/text_format.h"
#include "explore/case_keys.h"
#include "explore/display_snapshot.h"
#include "explore/equipment.h"
#include "plot/data_area_curve.h"
#include "plot/qt/plot_wnd.h"
#include "plot/standard_plot.h"
#include "plot/text_block.h"
#include "units/typed_number.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace app {

namespace {

// The labels of the four limits, in the order of explore::Limits.
constexpr int kLimitLabels[4] = {5515, 5516, 5517, 5518};

std::string shownNumber(double value, const char* format) {
    return base::formatText(format, {value});
}

}  // namespace

CDesignExplorerDlg::CDesignExplorerDlg(CZelkDlg& window)
    : QDialog(&window),
      m_window(window),
      m_design(window.designFromControls()),
      m_options(window.options()) {
    setObjectName(QStringLiteral("designExplorer"));
    keepText([this] { setWindowTitle(base::uiText(5511)); });
    m_model = new ExplorerTableModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(Qt::UserRole);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(buildVaryGroup(), 3);
    inputs->addWidget(buildEquipmentGroup(), 2);

    m_run = withText(new QPushButton(this), 5521);
    m_cancel = withText(new QPushButton(this), 230);
    m_progress = new QProgressBar(this);
    m_status = new QLabel(this);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(m_run);
    runRow->addWidget(m_cancel);
    runRow->addWidget(m_progress, 1);
    runRow->addWidget(m_status, 2);

    m_use = withText(new QPushButton(this), 5522);
    auto* close = withText(new QPushButton(this), 353);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_use);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(runRow);
    layout->addWidget(buildResultsArea(), 1);
    layout->addLayout(bottom);

    connect(m_run, &QPushButton::clicked, this, [this] { run(); });
    connect(m_cancel, &QPushButton::clicked, this, &CDesignExplorerDlg::cancel);
    connect(m_use, &QPushButton::clicked, this, [this] { useSelectedDesign(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_sweep, &ExplorerSweep::rows, this, &CDesignExplorerDlg::onRows);
    connect(&m_sweep, &ExplorerSweep::progress, this,
            [this](quint64 written) { m_progress->setValue(static_cast<int>(written)); });
    connect(&m_sweep, &ExplorerSweep::finished, this, &CDesignExplorerDlg::onFinished);
    fillEquipmentFromDesign();
    showState();
    resize(1100, 760);
}

CDesignExplorerDlg::~CDesignExplorerDlg() {
    // The plot window, a child widget, outlives the plot member: it lets go of it first.
    m_plotWnd->AttachPlot(nullptr);
}

QWidget* CDesignExplorerDlg::buildVaryGroup() {
    auto* group = new QGroupBox(this);
    keepText([group] { group->setTitle(base::uiText(5512)); });
    auto* grid = new QGridLayout(group);
    grid->addWidget(withText(new QLabel(group), 5513), 0, 1);
    int row = 1;
    for (const ExplorerVariable& variable : ExplorerVariables()) {
        VaryRow vary;
        vary.m_typedIn = TypedUnitOf(variable.m_category, variable.m_unit);
        vary.m_box = new QCheckBox(group);
        // The heading keeps the unit the values are typed in; only its words follow the language.
        keepText([box = vary.m_box, &variable, typedIn = vary.m_typedIn] {
            box->setText(base::toQString(VariableHeading(variable, typedIn)));
        });
        vary.m_values = new QLineEdit(group);
        vary.m_values->setObjectName(QString::fromLatin1(variable.m_key));
        connect(vary.m_values, &QLineEdit::textEdited, vary.m_box,
                [box = vary.m_box](const QString& text) { box->setChecked(!text.isEmpty()); });
        grid->addWidget(vary.m_box, row, 0);
        grid->addWidget(vary.m_values, row, 1);
        m_vary[variable.m_key] = vary;
        ++row;
    }
    return group;
}

QWidget* CDesignExplorerDlg::buildEquipmentGroup() {
    auto* group = new QGroupBox(this);
    keepText([group] { group->setTitle(base::uiText(5514)); });
    auto* grid = new QGridLayout(group);
    m_unit = new QLineEdit(group);
    m_motor = new QLineEdit(group);
    grid->addWidget(withText(new QLabel(group), 5519), 0, 0);
    grid->addWidget(m_unit, 0, 1);
    m_motorTypedIn = TypedUnitOf("POWER", "HP");
    auto* motorLabel = new QLabel(group);
    keepText([this, motorLabel] {
        motorLabel->setText(
            base::toQString(base::loadString(5520) + " (" + m_motorTypedIn.m_symbol + ")"));
    });
    grid->addWidget(motorLabel, 1, 0);
    grid->addWidget(m_motor, 1, 1);
    for (int i = 0; i < 4; ++i) {
        m_limits[i] = new QDoubleSpinBox(group);
        m_limits[i]->setRange(1.0, 1000.0);
        m_limits[i]->setDecimals(0);
        m_limits[i]->setValue(100.0);
        m_limits[i]->setSuffix(QStringLiteral(" %"));
        grid->addWidget(withText(new QLabel(group), kLimitLabels[i]), 2 + i, 0);
        grid->addWidget(m_limits[i], 2 + i, 1);
    }
    return group;
}

QWidget* CDesignExplorerDlg::buildResultsArea() {
    m_table = new QTableView(this);
    m_table->setModel(m_sorted);
    // In sweep order until the user sorts by a heading.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { showState(); });

    auto* plotSide = new QWidget(this);
    auto* plotLayout = new QVBoxLayout(plotSide);
    auto* choose = new QHBoxLayout;
    m_plotY = new QComboBox(plotSide);
    m_plotX = new QComboBox(plotSide);
    for (std::size_t i = 0; i < kExplorerResultCount; ++i) {
        m_plotY->addItem(QString());
    }
    keepText([this] {
        for (std::size_t i = 0; i < kExplorerResultCount; ++i) {
            m_plotY->setItemText(static_cast<int>(i),
                                 base::toQString(ResultLabel(static_cast<ExplorerResult>(i))));
        }
    });
    choose->addWidget(withText(new QLabel(plotSide), 5523));
    choose->addWidget(m_plotY, 1);
    choose->addWidget(withText(new QLabel(plotSide), 5524));
    choose->addWidget(m_plotX, 1);
    plotLayout->addLayout(choose);
    plot::BuildStandardPlot(m_plot, nullptr, nullptr);
    plot::AddStandardTextBlocks(m_plot, base::loadString(5538), std::string(), std::string());
    m_plotWnd = new plot::CPlotWnd(plotSide);
    m_plotWnd->setMinimumSize(360, 280);
    m_plotWnd->AttachPlot(&m_plot);
    plotLayout->addWidget(m_plotWnd, 1);
    connect(m_plotY, &QComboBox::currentIndexChanged, this, [this] { refreshPlot(); });
    connect(m_plotX, &QComboBox::currentIndexChanged, this, [this] { refreshPlot(); });

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(m_table);
    split->addWidget(plotSide);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    return split;
}

void CDesignExplorerDlg::fillEquipmentFromDesign() {
    // The unit and motor the design as it stands needs, as a starting point the user may change:
    // those of the results on show, or of one calculation of the design.
    ZelkEngine::CalculationCase calculated = m_window.lastCalculation();
    if (!m_window.hasResults()) {
        explore::Scenario scenario;
        scenario.m_design = explore::DesignBase{m_design, m_options, std::string()};
        scenario.m_toDisplay = explore::DisplaySnapshot();
        const explore::Evaluation base = explore::Evaluate(scenario, {});
        if (!base.m_succeeded) {
            return;
        }
        calculated = base.m_calculated;
    }
    const explore::Equipment needed = explore::EquipmentNeeded(calculated);
    m_unit->setText(base::toQString(needed.UnitText()));
    m_motor->setText(base::toQString(
        shownNumber(needed.m_motor * m_motorTypedIn.m_scale + m_motorTypedIn.m_offset, "%g")));
}

bool CDesignExplorerDlg::readRequest(explore::SweepRequest& request) {
    std::vector<explore::VarySpec> specs;
    std::vector<const ExplorerVariable*> variables;
    try {
        for (const ExplorerVariable& variable : ExplorerVariables()) {
            const VaryRow& row = m_vary.at(variable.m_key);
            if (row.m_box->isChecked()) {
                specs.push_back(ReadVariableValues(
                    variable, base::fromQString(row.m_values->text()), row.m_typedIn));
                variables.push_back(&variable);
            }
        }
        if (specs.empty()) {
            throw std::invalid_argument(base::loadString(5530));
        }
        explore::Equipment equipment;
        if (!explore::ParseUnitRating(base::fromQString(m_unit->text()), equipment)) {
            throw std::invalid_argument(base::loadString(5535));
        }
        const double motor = units::TypedValue(base::fromQString(m_motor->text()));
        equipment.m_motor = m_motorTypedIn.Held(motor);
        if (!(equipment.m_motor > 0.0) || !std::isfinite(equipment.m_motor)) {
            throw std::invalid_argument(base::loadString(5536));
        }
        request.m_product = explore::CaseProduct(specs);
        request.m_equipment = {equipment};
    } catch (const std::invalid_argument& e) {
        base::MessageService::show(this, base::toQString(e.what()), base::uiText(5511),
                                   base::MessageService::Icon::Warning);
        return false;
    }
    if (request.m_product.Size() > kMaxCases) {
        base::MessageService::show(
            this,
            base::uiFormat(5533,
                           {shownNumber(static_cast<double>(request.m_product.Size()), "%.0f"),
                            shownNumber(static_cast<double>(kMaxCases), "%.0f")}),
            base::uiText(5511), base::MessageService::Icon::Warning);
        return false;
    }
    request.m_limits = {m_limits[0]->value(), m_limits[1]->value(), m_limits[2]->value(),
                        m_limits[3]->value()};
    m_model->reset(variables);
    return true;
}

bool CDesignExplorerDlg::run() {
    if (m_sweep.isRunning()) {
        return false;
    }
    // The exploration starts from the design the main window holds now.
    m_design = m_window.designFromControls();
    m_options = m_window.options();
    explore::SweepRequest request;
    if (!readRequest(request)) {
        return false;
    }
    explore::Scenario scenario;
    scenario.m_design = explore::DesignBase{m_design, m_options, std::string()};
    // The unit catalogue belongs to this thread; the cases' messages use its units as now.
    scenario.m_toDisplay = explore::DisplaySnapshot();
    // The varied values are typed into the design, so its calculator links follow them.
    scenario.m_valuesOnDesign = true;
    request.m_scenarios = {scenario};
    m_total = request.m_product.Size();
    m_progress->setRange(0, static_cast<int>(m_total));
    m_progress->setValue(0);
    m_status->setText(base::uiFormat(5537, {shownNumber(static_cast<double>(m_total), "%.0f")}));
    m_plotX->clear();
    for (const ExplorerVariable* variable : m_model->variables()) {
        m_plotX->addItem(base::uiText(variable->m_labelId));
    }
    m_sweep.start(std::move(request));
    showState();
    return true;
}

void CDesignExplorerDlg::cancel() {
    m_sweep.cancel();
}

void CDesignExplorerDlg::onRows(const std::vector<ExplorerRow>& rows) {
    m_model->append(rows);
}

void CDesignExplorerDlg::onFinished(bool completed) {
    const auto count = static_cast<double>(m_model->rowCount());
    m_progress->setValue(m_model->rowCount());
    if (completed) {
        m_status->setText(
            base::uiFormat(5531, {shownNumber(count, "%.0f"),
                                  shownNumber(static_cast<double>(m_model->passing()), "%.0f")}));
    } else {
        m_status->setText(base::uiFormat(
            5532, {shownNumber(count, "%.0f"), shownNumber(static_cast<double>(m_total), "%.0f")}));
    }
    refreshPlot();
    showState();
}

void CDesignExplorerDlg::showState() {
    const bool running = m_sweep.isRunning();
    m_run->setEnabled(!running);
    m_cancel->setEnabled(running);
    m_use->setEnabled(!running && m_table->selectionModel()->hasSelection());
}

void CDesignExplorerDlg::refreshPlot() {
    const int xColumn = m_plotX->currentIndex();
    const int yResult = m_plotY->currentIndex();
    if (xColumn < 0 || yResult < 0 ||
        static_cast<std::size_t>(xColumn) >= m_model->variables().size()) {
        return;
    }
    const ExplorerVariable& variable = *m_model->variables()[static_cast<std::size_t>(xColumn)];
    const auto result = static_cast<ExplorerResult>(yResult);
    std::vector<std::pair<double, double>> points;
    int xRow = 0;
    int yRow = 0;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        const ExplorerRow& row = m_model->row(i);
        if (!row.m_succeeded) {
            continue;
        }
        const PlotValue x =
            VariablePlotValue(variable, row.m_values[static_cast<std::size_t>(xColumn)]);
        const PlotValue y = ResultPlotValue(result, row.m_figures[result]);
        points.emplace_back(x.m_value, y.m_value);
        xRow = x.m_categoryRow;
        yRow = y.m_categoryRow;
    }
    std::sort(points.begin(), points.end());
    std::vector<double> xs;
    std::vector<double> ys;
    for (const auto& [x, y] : points) {
        xs.push_back(x);
        ys.push_back(y);
    }
    if (plot::CDataAreaCurve* curve = plot::ReplaceCurve(m_plot, "Explored", xs, ys, xRow, yRow)) {
        // Every case a point: with more than one value varied, several cases share an X.
        curve->SetLineVisible(0);
        curve->SetSymbolPlacement(plot::kPlaceEveryPoint);
        curve->SetShowCoordinates(0);
        curve->SetTracksPointer(0);
        curve->GetSymbol().fillColor = 0xFF1F5FBFu;
        curve->GetSymbol().label.visible = 0;  // a read-out at every point would hide them
    }
    // The axes are bound to no data object: the headings carry their display units already.
    plot::SetAxisTitles(m_plot, VariableHeading(variable), ResultHeading(result));
    m_plotWnd->Invalidate();
}

void CDesignExplorerDlg::keepText(std::function<void()> setText) {
    setText();
    m_texts.push_back(std::move(setText));
}

void CDesignExplorerDlg::retranslate() {
    for (const std::function<void()>& setText : m_texts) {
        setText();
    }
    for (int i = 0; i < m_plotX->count(); ++i) {
        const auto column = static_cast<std::size_t>(i);
        if (column < m_model->variables().size()) {
            m_plotX->setItemText(i, base::uiText(m_model->variables()[column]->m_labelId));
        }
    }
    if (plot::CTextBlock* title = m_plot.FindTextBlock("PlotTitle")) {
        title->SetText(base::loadString(5538));
    }
    m_model->refreshTexts();
    refreshPlot();
}

bool CDesignExplorerDlg::useSelectedDesign() {
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid() || m_sweep.isRunning()) {
        return false;
    }
    const ExplorerRow& row = m_model->row(m_sorted->mapToSource(current).row());
    ZelkEngine::DesignCase chosen = m_design;
    const auto& variables = m_model->variables();
    for (std::size_t i = 0; i < variables.size(); ++i) {
        explore::SetDesignValue(*explore::FindCaseKey(variables[i]->m_key), row.m_values[i],
                                chosen);
    }
    m_window.fillControlsFromDesign(chosen);
    m_window.setWindowModified(true);
    return true;
}

}  // namespace app
