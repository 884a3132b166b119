/*
 * A dialog for the tubing anchor catcher calculation: a fixed table of 27 inputs and 14 results,
 * bound to fields of a TubingAnchorState and laid out in group boxes. It also has tubing, casing
 * and fluid combo boxes, a results pane with a plot, and an editable list of extra depths. The
 * depth list is redrawn by SyncDepthEntries whenever it changes or the depth unit changes, through
 * a registered binding. Calculate copies the combo choices into the state, runs the state's
 * calculation, and only on success shows the results and enables printing. Once a calculation has
 * succeeded, each later depth change recalculates at once.
 */
#include "calculators/qt/tubing_anchor_catcher_dlg.h"

#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "base/text_format.h"
#include "calculators/tubing_row_text.h"
#include "engine/tubing_table.h"
#include "plot/qt/plot_wnd.h"
#include "report/anchored_tubing_report_mgr.h"
#include "units/data_object.h"
#include "units/qt/control_binding.h"
#include "units/qt/ex_edit.h"
#include "units/qt/ex_static.h"
#include "units/qt/units_ctrl.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace calc {
namespace {

// label is the row's text on screen. description is the text its data object uses in validation
// messages, which for some rows is another string.
struct InputRow {
    int label;        // string-table identifier
    int description;  // the label used in validation messages
    const char* category;
    const char* name;
};

// The 27 inputs in saved order.
// clang-format off
constexpr InputRow kInputs[kAnchorInputCount] = {
    {279, 279, "SMALL_LENGTH",         "m_pDataObjBitSize"},
    {280, 107, "SMALL_LENGTH",         "m_pDataObjPumpDiameter"},
    {281, 136, "DEPTH",                "m_pDataObjPumpDepth"},
    {282, 282, "DEPTH",                "m_pDataObjPerfDepth"},
    {283, 283, "DEPTH",                "m_pDataObjTubingDepth"},
    {284, 284, "DEPTH",                "m_pDataObjTubingAnchorDepth"},
    {286, 286, "FLOWRATE",             "m_pDataObjOilRate"},
    {287, 287, "FLOWRATE",             "m_pDataObjWaterRate"},
    {288, 288, "BARREL_SIZE",          "m_pDataObjFormationGOR"},
    {289, 289, "OIL_GRAVITY",          "m_pDataObjOilGravity"},
    {290, 290, "H2O_GRAVITY",          "m_pDataObjWaterSpecificGravity"},
    {291, 291, "GASGRAVITY",           "m_pDataObjGasSpecificGravity"},
    {292, 292, "GAS_RATE",             "m_pDataObjGasInjection"},
    {293, 293, "DEPTH",                "m_pDataObjStaticFluidLevel"},
    {294, 294, "DEPTH",                "m_pDataObjWorkingFluidLevel"},
    {304, 304, "TEMPERATURE",          "m_pDataObjBottomHoleTemp"},
    {305, 305, "TEMPERATURE",          "m_pDataObjDeltaSurfaceTempInput"},
    {306, 306, "TEMPERATURE_GRADIENT", "m_pDataObjGeothermalGradient"},
    {307, 307, "TEMPERATURE",          "m_pDataObjWellheadTemp"},
    {311, 311, "THERMAL_CONDUCTIVITY", "m_pDataObjEarthConductivity"},
    {312, 312, "THERMAL_CONDUCTIVITY", "m_pDataObjCementConductivity"},
    {313, 313, "THERMAL_CONDUCTIVITY", "m_pDataObjOilConductivity"},
    {314, 314, "THERMAL_CONDUCTIVITY", "m_pDataObjWaterConductivity"},
    {315, 315, "THERMAL_CONDUCTIVITY", "m_pDataObjGasConductivity"},
    {317, 119, "DIFFERENTIALPRESSURE", "m_pDataObjTubingPressure"},
    {318, 120, "DIFFERENTIALPRESSURE", "m_pDataObjCasingPressure"},
    {319, 274, "PRESS_GRADIENT",       "m_pDataObjTubingFluidGradient"},
};

// Describes one result data object: its label, its unit category and its object name.
struct ResultRow {
    int label;
    const char* category;
    const char* name;
};

// The 14 results in saved order.
constexpr ResultRow kResults[kAnchorResultCount] = {
    {324, "TEMPERATURE",  "m_pDataObjAmbientSurfTemp"},
    {305, "TEMPERATURE",  "m_pDataObjDeltaSurfTemp"},
    {325, "TEMPERATURE",  "m_pDataObjFluidSurfTemp"},
    {326, "NONE",         "m_pDataObjLabinskiFactor"},
    {330, "SMALL_WEIGHT", "m_pDataObjFluidLoadOnTubingWeight"},
    {331, "SMALL_WEIGHT", "m_pDataObjThermalExpansionWeight"},
    {332, "SMALL_WEIGHT", "m_pDataObjFluidLevelChangesWeight"},
    {120, "SMALL_WEIGHT", "m_pDataObjCasingPressureEffectsWeight"},
    {334, "SMALL_WEIGHT", "m_pDataObjTotalWeight"},
    {330, "SMALL_LENGTH", "m_pDataObjFluidLoadOnTubingLength"},
    {331, "SMALL_LENGTH", "m_pDataObjThermalExpansionLength"},
    {332, "SMALL_LENGTH", "m_pDataObjFluidLevelChangesLength"},
    {120, "SMALL_LENGTH", "m_pDataObjCasingPressureEffectsLength"},
    {334, "SMALL_LENGTH", "m_pDataObjTotalLength"},
};
// clang-format on

// Inputs of each group box, first and one past the last.
struct Group {
    int title;
    std::size_t first;
    std::size_t last;
};
// The five ranges are contiguous and cover inputs 0 to 27 once each: 6, 9, 4, 5 and 3 inputs.
constexpr Group kWellDimensions{309, 0, 6};
constexpr Group kWellFluids{285, 6, 15};
constexpr Group kTemperatures{303, 15, 19};
constexpr Group kConductivities{310, 19, 24};
constexpr Group kPressures{316, 24, 27};

// Depth entries fill columns top to bottom. Entry i sits in column i / 3 and row i % 3, so entry 4
// is at x 70, y 16.
constexpr int kEntryColumnWidth = 70;  // pixels between entry columns
constexpr int kEntryRowHeight = 16;    // pixels between entry rows
constexpr int kEntriesPerColumn = 3;

// Joins by index, so empty entries still take a line: {"a", "", "b"} gives "a\n\nb". That keeps
// blank rows in the report columns aligned.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\n";
        }
        text += lines[i];
    }
    return text;
}

}  // namespace

// Returns an empty text for any row outside the engine's tubing table, including -1, which
// QComboBox::currentIndex gives when nothing is selected.
QString CTubingAnchorCatcherDlg::TubingRowText(std::int32_t row) {
    const auto& rows = ZelkEngine::TubingSizes();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return QString();
    }
    return base::toQString(calc::TubingRowText(rows[static_cast<std::size_t>(row)]));
}

CTubingAnchorCatcherDlg::CTubingAnchorCatcherDlg(const TubingAnchorOpening& opening,
                                                 const std::vector<double>* savedList,
                                                 const std::string& designTitle, QWidget* parent)
    : CCalculatorDlg(base::uiText(277), designTitle, parent),
      m_state(TubingAnchorState::Defaults(opening)) {
    // A null or empty saved list keeps the defaults built from opening. Otherwise the saved values
    // replace them before any object is bound, so the edits open on the restored values.
    if (savedList != nullptr && !savedList->empty()) {
        m_state.Restore(*savedList);
    }
    // Object i is bound to m_state.m_inputs[i] and m_state.m_results[i], so kInputs and kResults
    // must stay in the same order as those arrays.
    for (std::size_t i = 0; i < kAnchorInputCount; ++i) {
        m_inputObjects.push_back(&AddDataObject(kInputs[i].name,
                                                base::loadString(kInputs[i].description),
                                                kInputs[i].category, &m_state.m_inputs[i]));
    }
    for (std::size_t i = 0; i < kAnchorResultCount; ++i) {
        m_resultObjects.push_back(&AddDataObject(kResults[i].name,
                                                 base::loadString(kResults[i].label),
                                                 kResults[i].category, &m_state.m_results[i]));
    }
    // The surface temperature rise is a difference of temperatures.
    m_inputObjects[static_cast<std::size_t>(AnchorInput::DeltaSurfaceTemperature)]->SetIsDifference(
        true);
    m_resultObjects[static_cast<std::size_t>(AnchorResult::DeltaSurfaceTemperature)]
        ->SetIsDifference(true);
    // The depth object is bound to m_depthToAdd, a scratch value that only AddDepth reads. It is
    // separate from the stored list.
    m_depthObject =
        &AddDataObject("m_pDataObjDepth", base::loadString(300), "DEPTH", &m_depthToAdd);
    // With no text the object has no value, so Add does nothing until the user types a depth.
    m_depthObject->SetFromText(std::string());  // the Depth edit starts empty

    auto* columns = new QHBoxLayout;
    auto* left = new QWidget(this);
    BuildInputs(left);
    columns->addWidget(left);
    auto* right = new QWidget(this);
    BuildResults(right);
    columns->addWidget(right, 1);
    Body()->addLayout(columns, 1);
    BuildDepths();

    // Printing and the results pane stay off until the first successful Calculate, which turns
    // them on.
    PrintAction()->setEnabled(false);
    PrintPreviewAction()->setEnabled(false);
    m_resultsArea->setVisible(false);
    RefreshControls();
    SyncDepthEntries();
    // These bindings let unit changes reach the dialog: the depth object's binding re-lists the
    // depths, and the two axis bindings relabel and redraw the plot.
    units::RegisterBinding(&m_refresher, this, m_depthObject);
    units::RegisterBinding(&m_depthAxisRefresher, this, &m_plot.DepthAxis());
    units::RegisterBinding(&m_temperatureAxisRefresher, this, &m_plot.TemperatureAxis());
}

// Undoes the three registrations made in the constructor before the controls are deleted.
CTubingAnchorCatcherDlg::~CTubingAnchorCatcherDlg() {
    units::UnregisterBinding(&m_refresher);
    units::UnregisterBinding(&m_depthAxisRefresher);
    units::UnregisterBinding(&m_temperatureAxisRefresher);
    DeleteControls();
}

// Called on a unit change for the depth object, so the listed depths are reformatted in the new
// display unit.
bool CTubingAnchorCatcherDlg::DepthEntriesRefresher::refreshFromData() {
    m_dialog.SyncDepthEntries();
    return true;
}

// Relabels the axes for the new units. The plot window is redrawn only if it already exists.
bool CTubingAnchorCatcherDlg::PlotUnitsRefresher::refreshFromData() {
    m_dialog.m_plot.RefreshAxisLabels();
    if (m_dialog.m_plotWnd != nullptr) {
        m_dialog.m_plotWnd->Invalidate();
    }
    return true;
}

void CTubingAnchorCatcherDlg::BuildInputs(QWidget* left) {
    // Every slot starts null. addGroup fills only its group's range, and the five groups together
    // fill all 27.
    m_inputEdits.assign(kAnchorInputCount, nullptr);
    auto* layout = new QGridLayout(left);
    layout->setContentsMargins(0, 0, 0, 0);
    // Row firstRow + (i - first) holds input i, so each group's inputs run down its grid from
    // firstRow.
    auto addGroup = [this](const Group& group, QGridLayout* grid, int firstRow) {
        for (std::size_t i = group.first; i < group.last; ++i) {
            m_inputEdits[i] = AddEditRow(grid, firstRow + static_cast<int>(i - group.first),
                                         base::uiText(kInputs[i].label), *m_inputObjects[i]);
        }
    };

    auto* dimensions = new QGroupBox(base::uiText(kWellDimensions.title), left);
    auto* dimensionsGrid = new QGridLayout(dimensions);
    m_tubingList = new QComboBox(dimensions);
    m_casingList = new QComboBox(dimensions);
    // Both combos list the same engine tubing table, so a saved row index means the same size in
    // each.
    for (std::int32_t row = 0; row < ZelkEngine::kTubingSizeCount; ++row) {
        m_tubingList->addItem(TubingRowText(row));
        m_casingList->addItem(TubingRowText(row));
    }
    // The saved row indices are applied straight to the combos, and TakeLists reads them back the
    // same way.
    m_tubingList->setCurrentIndex(m_state.m_tubingRow);
    m_casingList->setCurrentIndex(m_state.m_casingRow);
    dimensionsGrid->addWidget(new QLabel(base::uiText(108), dimensions), 0, 0);
    dimensionsGrid->addWidget(m_tubingList, 0, 1, 1, 2);
    dimensionsGrid->addWidget(new QLabel(base::uiText(278), dimensions), 1, 0);
    dimensionsGrid->addWidget(m_casingList, 1, 1, 1, 2);
    // Rows 0 and 1 hold the tubing and casing combos, so the dimension inputs start at row 2.
    addGroup(kWellDimensions, dimensionsGrid, 2);

    auto* fluids = new QGroupBox(base::uiText(kWellFluids.title), left);
    auto* fluidsGrid = new QGridLayout(fluids);
    addGroup(kWellFluids, fluidsGrid, 0);
    m_fluidFlowList = new QComboBox(fluids);
    // The item order must match the FluidFlow and AnnulusFluid enum values, since both directions
    // cast the index.
    m_fluidFlowList->addItems({base::uiText(321), base::uiText(322)});
    m_fluidFlowList->setCurrentIndex(static_cast<int>(m_state.m_fluidFlow));
    m_annulusList = new QComboBox(fluids);
    m_annulusList->addItems(
        {base::uiText(315), base::uiText(313), base::uiText(314), base::uiText(323)});
    m_annulusList->setCurrentIndex(static_cast<int>(m_state.m_annulusFluid));
    // The fluids group fills rows 0 to 8 (9 inputs), so the two lists go on rows 9 and 10.
    const int listRow = static_cast<int>(kWellFluids.last - kWellFluids.first);
    fluidsGrid->addWidget(new QLabel(base::uiText(295), fluids), listRow, 0);
    fluidsGrid->addWidget(m_fluidFlowList, listRow, 1, 1, 2);
    fluidsGrid->addWidget(new QLabel(base::uiText(296), fluids), listRow + 1, 0);
    fluidsGrid->addWidget(m_annulusList, listRow + 1, 1, 1, 2);

    auto* temperatures = new QGroupBox(base::uiText(kTemperatures.title), left);
    addGroup(kTemperatures, new QGridLayout(temperatures), 0);
    auto* conductivities = new QGroupBox(base::uiText(kConductivities.title), left);
    addGroup(kConductivities, new QGridLayout(conductivities), 0);
    auto* pressures = new QGroupBox(base::uiText(kPressures.title), left);
    addGroup(kPressures, new QGridLayout(pressures), 0);

    layout->addWidget(dimensions, 0, 0);
    // The fluids box spans two rows of the left column, beside the conductivities and pressures
    // boxes.
    layout->addWidget(fluids, 1, 0, 2, 1);
    layout->addWidget(temperatures, 0, 1);
    layout->addWidget(conductivities, 1, 1);
    layout->addWidget(pressures, 2, 1);
}

void CTubingAnchorCatcherDlg::BuildResults(QWidget* right) {
    m_resultLabels.assign(kAnchorResultCount, nullptr);
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    m_resultsArea = new QWidget(right);
    auto* grid = new QGridLayout(m_resultsArea);
    grid->setContentsMargins(0, 0, 0, 0);
    // Results 0 to 3 are single rows. The remaining ten are the five forces, each as a weight at 4
    // + n and a length at 9 + n.
    for (std::size_t i = 0; i < 4; ++i) {
        m_resultLabels[i] = AddResultRow(grid, static_cast<int>(i), base::uiText(kResults[i].label),
                                         *m_resultObjects[i]);
    }
    // The forces: one row each, pickup weight and pickup length side by side, one unit
    // selector per column in the heading row.
    const int heading = 4;
    grid->addWidget(new QLabel(base::uiText(328), m_resultsArea), heading, 1);
    grid->addWidget(new QLabel(base::uiText(329), m_resultsArea), heading, 3);
    auto* weightUnit = new units::CUnitsCtrl(m_resultsArea);
    weightUnit->setMinimumWidth(48);
    // One unit selector controls each column: it is bound to the total weight and total length
    // objects.
    weightUnit->Bind(m_resultObjects[static_cast<std::size_t>(AnchorResult::TotalWeight)], this);
    auto* lengthUnit = new units::CUnitsCtrl(m_resultsArea);
    lengthUnit->setMinimumWidth(48);
    lengthUnit->Bind(m_resultObjects[static_cast<std::size_t>(AnchorResult::TotalLength)], this);
    grid->addWidget(weightUnit, heading, 2);
    grid->addWidget(lengthUnit, heading, 4);
    // Force 0 goes on row 5 with its weight (result 4) in column 1 and its length (result 9) in
    // column 3. Force 4 goes on row 9 with results 8 and 13.
    for (std::size_t force = 0; force < 5; ++force) {
        const std::size_t weight = 4 + force;
        const std::size_t length = 9 + force;
        const int row = heading + 1 + static_cast<int>(force);
        grid->addWidget(new QLabel(base::uiText(kResults[weight].label), m_resultsArea), row, 0);
        for (std::size_t index : {weight, length}) {
            auto* value = new units::CExStatic(m_resultsArea);
            value->Bind(m_resultObjects[index], units::Cell(), this);
            value->setFrameShape(QFrame::Panel);
            value->setFrameShadow(QFrame::Sunken);
            value->setMinimumWidth(80);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(value, row, index == weight ? 1 : 3);
            // These cells are created directly rather than through AddResultRow. Storing them lets
            // Calculate refresh all 14 result labels.
            m_resultLabels[index] = value;
        }
    }
    layout->addWidget(m_resultsArea);

    m_plotWnd = new plot::CPlotWnd(right);
    m_plotWnd->setMinimumSize(380, 280);
    m_plotWnd->AttachPlot(&m_plot.Plot());
    layout->addWidget(m_plotWnd, 1);
}

void CTubingAnchorCatcherDlg::BuildDepths() {
    auto* group = new QGroupBox(base::uiText(299), this);
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(base::uiText(300), group));
    m_depthEdit = new units::CExEdit(group);
    // The edit commits on Enter. AddDepth commits it again explicitly, so typing a depth and
    // pressing Add also works.
    m_depthEdit->SetCommitOnEnter(true);
    m_depthEdit->Bind(m_depthObject, units::Cell(), this);
    row->addWidget(m_depthEdit);
    auto* unit = new units::CUnitsCtrl(group);
    unit->setMinimumWidth(48);
    unit->Bind(m_depthObject, this);
    row->addWidget(unit);
    m_add = new QPushButton(base::uiText(301), group);
    m_removeAll = new QPushButton(base::uiText(302), group);
    row->addWidget(m_add);
    row->addWidget(m_removeAll);
    row->addStretch();
    m_calculate = new QPushButton(base::uiText(129), group);
    row->addWidget(m_calculate);
    layout->addLayout(row);

    m_depthScroll = new QScrollArea(group);
    m_depthEntries = new QWidget;
    m_depthScroll->setWidget(m_depthEntries);
    // Three rows of 16 pixels plus 24 gives a fixed height of 72. The area only scrolls sideways,
    // as the list grows by columns.
    m_depthScroll->setFixedHeight(kEntriesPerColumn * kEntryRowHeight + 24);
    m_depthScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_depthScroll);
    Body()->addWidget(group);

    connect(m_add, &QPushButton::clicked, this, &CTubingAnchorCatcherDlg::AddDepth);
    connect(m_removeAll, &QPushButton::clicked, this, &CTubingAnchorCatcherDlg::RemoveAllDepths);
    connect(m_calculate, &QPushButton::clicked, this, [this] { Calculate(); });
}

// Matches the widget count to the stored depths by deleting or adding entries at the back only.
// Each surviving entry keeps its position, so the index captured by its remove button stays
// correct.
void CTubingAnchorCatcherDlg::SyncDepthEntries() {
    const std::vector<double>& depths = m_state.m_depths.Values();
    while (m_entries.size() > depths.size()) {
        delete m_entries.back();
        m_entries.pop_back();
    }
    while (m_entries.size() < depths.size()) {
        const std::size_t index = m_entries.size();
        auto* entry = new QWidget(m_depthEntries);
        auto* text = new QLabel(entry);
        text->setObjectName(QStringLiteral("depthText"));
        text->setGeometry(0, 0, kEntryColumnWidth - 16, kEntryRowHeight);
        auto* remove = new QToolButton(entry);
        remove->setObjectName(QStringLiteral("depthRemove"));
        remove->setText(QStringLiteral("x"));
        remove->setGeometry(kEntryColumnWidth - 16, 1, 14, kEntryRowHeight - 2);
        // Capturing index by value is correct because a widget at position index is only ever
        // deleted from the back, never moved.
        connect(remove, &QToolButton::clicked, this, [this, index] { RemoveDepth(index); });
        entry->setGeometry(static_cast<int>(index) / kEntriesPerColumn * kEntryColumnWidth,
                           static_cast<int>(index) % kEntriesPerColumn * kEntryRowHeight,
                           kEntryColumnWidth, kEntryRowHeight);
        entry->show();
        m_entries.push_back(entry);
    }
    // Depths are shown in the display unit of the depth edit's category.
    for (std::size_t i = 0; i < depths.size(); ++i) {
        const std::string text = m_depthObject->FormatValue(m_depthObject->ToDisplay(depths[i]));
        m_entries[i]
            ->findChild<QLabel*>(QStringLiteral("depthText"))
            ->setText(base::toQString(text));
    }
    // The width is ceil(count / 3) columns, with at least one. Zero depths give 70 pixels, and
    // four give (4 + 2) / 3 = 2 columns, 140 pixels.
    const int columns =
        (static_cast<int>(depths.size()) + kEntriesPerColumn - 1) / kEntriesPerColumn;
    m_depthEntries->resize(std::max(1, columns) * kEntryColumnWidth,
                           kEntriesPerColumn * kEntryRowHeight);
}

std::vector<QString> CTubingAnchorCatcherDlg::DepthEntryTexts() const {
    std::vector<QString> texts;
    for (QWidget* entry : m_entries) {
        texts.push_back(entry->findChild<QLabel*>(QStringLiteral("depthText"))->text());
    }
    return texts;
}

// Returns null for an index past the current entries.
QToolButton* CTubingAnchorCatcherDlg::DepthRemoveButton(std::size_t index) const {
    return index < m_entries.size()
               ? m_entries[index]->findChild<QToolButton*>(QStringLiteral("depthRemove"))
               : nullptr;
}

// Before the first successful calculation a depth change only updates the list. After it, the
// results and plot are recalculated too.
void CTubingAnchorCatcherDlg::AfterDepthChange() {
    SyncDepthEntries();
    if (m_calculated) {
        Calculate();
    }
}

void CTubingAnchorCatcherDlg::AddDepth() {
    // The checks run in order: commit the depth edit, require a typed value, then commit the other
    // edits so the perforation depth read below is current. Any failure leaves the list unchanged.
    if (!m_depthEdit->commitEdit(true, true) || !m_depthObject->HasValue() || !CommitEdits()) {
        return;  // refused, or nothing typed
    }
    // A depth off the temperature profile would be kept and never used: say where it may lie.
    const double perfDepth = m_state.m_inputs[static_cast<std::size_t>(AnchorInput::PerfDepth)];
    // The message gives the allowed range, from 0 to the perforation depth, in the depth edit's
    // display unit.
    if (!AnchorDepthList::IsProfileDepth(m_depthToAdd, perfDepth)) {
        const std::string unit = m_depthObject->GetText(units::Cell(), units::kTextUnit);
        base::MessageService::show(
            this,
            base::toQString(base::formatText(
                base::loadString(5317), {base::loadString(300), m_depthObject->ToDisplay(0.0), unit,
                                         m_depthObject->ToDisplay(perfDepth), unit})),
            QString(), base::MessageService::Icon::Warning);
        return;
    }
    // When Add reports no change, the entries are not touched and no recalculation happens.
    if (m_state.m_depths.Add(m_depthToAdd)) {
        AfterDepthChange();
    }
}

void CTubingAnchorCatcherDlg::RemoveDepth(std::size_t index) {
    if (m_state.m_depths.RemoveAt(index)) {
        AfterDepthChange();
    }
}

// Unlike the single add or remove, this always re-syncs, and it recalculates after a first success
// even if the list was already empty.
void CTubingAnchorCatcherDlg::RemoveAllDepths() {
    m_state.m_depths.RemoveAll();
    AfterDepthChange();
}

// Copies the combo indices into the state. Calculate and MakeReport call it first, so both use the
// current choices.
void CTubingAnchorCatcherDlg::TakeLists() {
    m_state.m_tubingRow = m_tubingList->currentIndex();
    m_state.m_casingRow = m_casingList->currentIndex();
    m_state.m_fluidFlow = static_cast<FluidFlow>(m_fluidFlowList->currentIndex());
    m_state.m_annulusFluid = static_cast<AnnulusFluid>(m_annulusList->currentIndex());
}

bool CTubingAnchorCatcherDlg::Calculate() {
    if (!CommitEdits()) {
        return false;
    }
    TakeLists();
    // A returned guard means the calculation refused its inputs. The warning is shown and the
    // previous results, plot and enabled state are left as they were.
    if (auto guard = m_state.Calculate()) {
        base::MessageService::show(this, base::toQString(AnchorGuardText(*guard)), QString(),
                                   base::MessageService::Icon::Warning);
        return false;
    }
    m_plot.SetProfile(m_state.m_profile);
    m_plotWnd->Invalidate();
    RefreshControls();
    // Each of the 14 result labels is refreshed from its data object, including the force cells
    // built by hand.
    for (units::CExStatic* label : m_resultLabels) {
        label->refreshFromData();
    }
    m_resultsArea->setVisible(true);
    m_calculated = true;
    PrintAction()->setEnabled(true);
    PrintPreviewAction()->setEnabled(true);
    return true;
}

// Refreshes the combo choices into the state, then builds every report section from the displayed
// texts.
std::unique_ptr<report::CReportMgr> CTubingAnchorCatcherDlg::MakeReport() {
    TakeLists();
    auto report = std::make_unique<report::CAnchoredTubingReportMgr>();
    report->SetViewerTitle(base::loadString(277));
    report->SetTitle(DesignTitle());
    const auto shown = [this](std::size_t i) { return ShownValue(*m_resultObjects[i]); };
    const auto input = [this](std::size_t i) { return ShownValue(*m_inputObjects[i]); };
    report->SetResults(
        Lines({base::loadString(324), base::loadString(305), base::loadString(325),
               base::loadString(326), "", base::loadString(1190), base::loadString(330),
               base::loadString(331), base::loadString(332), base::loadString(318),
               base::loadString(334)}),
        Lines({shown(0), shown(1), shown(2), shown(3), "", base::loadString(338), shown(4),
               shown(5), shown(6), shown(7), shown(8)}),
        "\n\n\n\n\n\n" + Lines({shown(9), shown(10), shown(11), shown(12), shown(13)}));
    report->SetWellDimensions(
        Lines({base::loadString(108), base::loadString(278), base::loadString(279),
               base::loadString(280), base::loadString(281), base::loadString(282),
               base::loadString(283), base::loadString(284)}),
        Lines({TubingRowText(m_state.m_tubingRow).toStdString(),
               TubingRowText(m_state.m_casingRow).toStdString(), input(0), input(1), input(2),
               input(3), input(4), input(5)}));
    // These ids mirror the combo items in BuildInputs, where index 0 is 321 and index 1 is 322.
    const int flowText = m_state.m_fluidFlow == FluidFlow::Annulus ? 322 : 321;
    // The order matches the annulus combo items, so the enum value indexes the same text the user
    // picked.
    const int annulusTexts[] = {315, 313, 314, 323};
    report->SetWellFluids(
        Lines({base::loadString(286), base::loadString(287), base::loadString(288),
               base::loadString(289), base::loadString(290), base::loadString(291),
               base::loadString(292), base::loadString(293), base::loadString(294),
               base::loadString(295), base::loadString(296)}),
        Lines({input(6), input(7), input(8), input(9), input(10), input(11), input(12), input(13),
               input(14), base::loadString(flowText),
               base::loadString(annulusTexts[static_cast<int>(m_state.m_annulusFluid)])}));
    report->SetTemperatures(Lines({base::loadString(304), base::loadString(305),
                                   base::loadString(306), base::loadString(307)}),
                            Lines({input(15), input(16), input(17), input(18)}));
    report->SetThermalConductivities(
        Lines({base::loadString(311), base::loadString(312), base::loadString(313),
               base::loadString(314), base::loadString(315)}),
        Lines({input(19), input(20), input(21), input(22), input(23)}));
    report->SetWellPressures(
        Lines({base::loadString(317), base::loadString(318), base::loadString(319)}),
        Lines({input(24), input(25), input(26)}));
    // The depths are passed as stored values, not through the depth object's display conversion.
    report->SetDepths(base::loadString(299) + " (ft)",
                      report::CAnchoredTubingReportMgr::FormatDepthList(m_state.m_depths.Values()));
    report->SetTemperaturePlot(&m_plot.Plot());
    return report;
}

// Redraws the window, whose plot object was also handed to the report.
void CTubingAnchorCatcherDlg::AfterReport() {
    m_plotWnd->Invalidate();
}

}  // namespace calc
