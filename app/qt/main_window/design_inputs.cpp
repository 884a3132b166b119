#include "app/qt/main_window/design_inputs.h"

#include "app/qt/calculate_button.h"
#include "app/qt/design_input_panel.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "base/text_format.h"
#include "base/zelk_options.h"
#include "calculators/tubing_row_text.h"
#include "design/design_calculation.h"
#include "engine/tubing_table.h"
#include "units/control_manager.h"
#include "units/data_object.h"
#include "units/dcl_manager.h"
#include "units/number_text.h"
#include "units/qt/ex_combo.h"
#include "units/qt/ex_edit.h"
#include "units/qt/units_ctrl.h"
#include "units/typed_number.h"
#include "units/unit_system.h"
#include "units/units_manager.h"
#include "units/units_saver.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace app {

namespace {

// The row shown for a design whose tubing matches no row of the table.
constexpr int kFallbackTubingRow = 25;

// The shortest text that reads back as the value: a design opened from a file shows 8.333333
// as typed, not rounded to six digits.
std::string numberText(double value) {
    return units::ShortestNumberText(value);
}

double number(const QString& text) {
    return units::TypedValue(base::fromQString(text));
}

// A rod number that is not one whole number is no rod number: 0, which the engine refuses by
// name; the check before Calculate has already said what is wrong with the text.
std::int32_t rodNumber(const QString& text) {
    const units::TypedNumber number =
        units::ReadTypedInteger(base::fromQString(text), 0.0,
                                static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return number.isNumber() ? static_cast<std::int32_t>(number.value) : 0;
}

std::vector<double> range(double first, double last, double step) {
    std::vector<double> values;
    for (double v = first; v <= last + step / 2; v += step) {
        values.push_back(v);
    }
    return values;
}

}  // namespace

DesignInputs::DesignInputs(DesignInputPanel& panel, QWidget& window, const QObject& owner)
    : m_panel(panel), m_window(window) {
    createDataObjects();
    bindControls(owner);
}

DesignInputs::~DesignInputs() = default;

units::CDataObject& DesignInputs::addDataObject(const char* name, double* value,
                                                const char* category, int labelId, bool isEdit) {
    auto object = std::make_unique<units::CDataObject>();
    object->SetName(name);
    object->SetDescription(base::loadString(labelId));
    object->InitValue(value);
    const int row = units::CUnitsManager::CategoryIndexOf(category);
    object->SetUnits(units::CUnitsManager::InternalUnitAt(row), category);
    if (isEdit) {
        // Negative values are unusual but not refused: the user is warned and keeps the value.
        object->SetMinimum(0.0, 0);
    }
    m_dataObjects.push_back(std::move(object));
    return *m_dataObjects.back();
}

void DesignInputs::createDataObjects() {
    ZelkEngine::DesignCase& d = m_design;
    addDataObject("m_pDataObjPumpDepth", &d.m_pumpDepth, "DEPTH", 136, false);
    addDataObject("m_pDataObjStrokeLength", &d.m_strokeLength, "SMALL_LENGTH", 106, false);
    addDataObject("m_pDataObjPumpDiameter", &d.m_pumpDiameter, "SMALL_LENGTH_2", 107, false);
    addDataObject("m_pDataObjFiberglassSize", &d.m_fiberglassSize, "SMALL_LENGTH_2", 104, false);
    addDataObject("m_pDataObjSteelSize", &d.m_steelSize, "SMALL_LENGTH_2", 114, false);
    addDataObject("m_pDataObjSinkerBarWeight", &d.m_sinkerBarWeight, "SMALL_WEIGHT", 117, true);
    addDataObject("m_pDataObjFluidSpecificGravity", &d.m_fluidSpecificGravity,
                  "FLUID_SPECIFIC_GRAVITY", 118, true);
    addDataObject("m_pDataObjTubingPressure", &d.m_tubingPressure, "DIFFERENTIALPRESSURE", 119,
                  true);
    addDataObject("m_pDataObjCasingPressure", &d.m_casingPressure, "DIFFERENTIALPRESSURE", 120,
                  true);
    addDataObject("m_pDataObjPumpIntakePressure", &d.m_pumpIntakePressure, "DIFFERENTIALPRESSURE",
                  122, true);
    addDataObject("m_pDataObjReservoirPressure", &d.m_reservoirPressure, "DIFFERENTIALPRESSURE",
                  133, true);
    addDataObject("m_pDataObjProductivityIndex", &d.m_productivityIndex, "ZELK_FLOW_PER_PRESSURE",
                  134, true);
    addDataObject("m_pDataObjTargetRate", &d.m_targetRate, "FLOWRATE", 127, true);
}

void DesignInputs::bindControls(const QObject& owner) {
    DesignInputPanel* in = &m_panel;
    const QObject* bindingOwner = &owner;
    auto bindCombo = [&](InputObject index, units::CExCombo* combo, std::vector<double> presets) {
        combo->Bind(m_dataObjects[index].get(), units::Cell(), bindingOwner);
        units::SetComboValues(*combo, static_cast<int>(presets.size()), presets.data());
        m_controls.push_back(combo);
    };
    auto bindEdit = [&](InputObject index, units::CExEdit* edit) {
        edit->Bind(m_dataObjects[index].get(), units::Cell(), bindingOwner);
        m_controls.push_back(edit);
    };
    const std::vector<double> depths = range(1000.0, 13000.0, 1000.0);
    bindCombo(kPumpDepth, in->pumpDepth, depths);
    bindCombo(kStrokeLength, in->strokeLength,
              {48, 54, 64, 74, 86, 100, 120, 144, 168, 192, 216, 240});
    bindCombo(kPumpDiameter, in->pumpDiameter,
              {0.875, 1.0, 1.06, 1.25, 1.5, 1.75, 1.78, 2.0, 2.25, 2.5, 2.75, 3.75, 4.75});
    bindCombo(kFiberglassSize, in->fiberglassSize, {0.5, 0.625, 0.75, 0.875, 1.0, 1.2, 1.25, 1.5});
    bindCombo(kSteelSize, in->steelSize, {0.75, 0.875, 1.0, 1.125, 1.25, 1.375, 1.5, 1.625, 1.75});
    bindEdit(kSinkerBarWeight, in->sinkerBarWeight);
    bindEdit(kFluidSpecificGravity, in->fluidSpecificGravity);
    bindEdit(kTubingPressure, in->tubingPressure);
    bindEdit(kCasingPressure, in->casingPressure);
    bindEdit(kPumpIntakePressure, in->pumpIntakePressure);
    bindEdit(kReservoirPressure, in->reservoirPressure);
    bindEdit(kProductivityIndex, in->productivityIndex);
    bindEdit(kTargetRate, in->targetRate);
    for (const auto& [input, unit] : in->unitAwareInputs()) {
        units::CDataObject* object = nullptr;
        if (auto* combo = qobject_cast<units::CExCombo*>(input)) {
            object = combo->GetDataObject();
        } else if (auto* edit = qobject_cast<units::CExEdit*>(input)) {
            object = edit->GetDataObject();
        }
        unit->Bind(object, bindingOwner);
        m_controls.push_back(unit);
    }

    in->tubingSize->clear();
    for (const ZelkEngine::TubingSize& row : ZelkEngine::TubingSizes()) {
        in->tubingSize->addItem(base::toQString(calc::TubingRowText(row)));
    }
}

units::CDataObject* DesignInputs::dataObject(const char* name) const {
    for (const auto& object : m_dataObjects) {
        if (object->GetName() == name) {
            return object.get();
        }
    }
    return nullptr;
}

void DesignInputs::refreshControls() {
    const units::DependentControl* typing = m_typingIn;
    for (units::DependentControl* control : m_controls) {
        if (control != typing) {
            control->refreshFromData();
        }
    }
}

bool DesignInputs::commitControls(bool showMessages) {
    // The edit being typed into was taken already, as typed; committing it again would rewrite
    // it in its display format under the user's caret.
    const units::DependentControl* typing = m_typingIn;
    bool isAccepted = true;
    for (units::DependentControl* control : m_controls) {
        if (control != typing && control->hasPendingEdit()) {
            isAccepted = control->commitEdit(showMessages, showMessages) && isAccepted;
        }
    }
    return isAccepted;
}

void DesignInputs::applyUnitSystem(int index, units::PreferencesStore& preferences) {
    units::CUnitsManager* catalogue = units::UnitsManager();
    if (catalogue == nullptr) {
        return;
    }
    units::CUnitsSaver saver;
    saver.LoadUserUnits(preferences, *catalogue);
    units::ApplyUnitSystem(index, saver, *catalogue);
    refreshControls();
}

void DesignInputs::fillFromDesign(const ZelkEngine::DesignCase& design) {
    DesignInputPanel* in = &m_panel;
    m_design = design;
    in->title->setText(base::toQString(design.m_title));
    const int unitIndex = in->unitType->findText(base::toQString(design.m_unitTypeName));
    in->unitType->setCurrentIndex(unitIndex >= 0 ? unitIndex : 0);
    const std::optional<std::int32_t> row =
        ZelkEngine::FindTubingRow(design.m_tubingOD, design.m_tubingWeight, design.m_tubingID);
    in->tubingSize->setCurrentIndex(row.value_or(kFallbackTubingRow));
    in->anchoredTubing->setChecked(design.m_anchoredTubing);
    m_rodType = design.m_rodType == 1 ? 1 : 0;
    {
        const QSignalBlocker blockSteel(in->steelRods);
        const QSignalBlocker blockFiberglass(in->fiberglassRods);
        in->showRodType(m_rodType);
    }
    in->rodNumber->setEditText(QString::number(design.m_rodNumber));
    in->rodGrade->setEditText(base::toQString(design.m_rodGrade));
    in->percentFiberglass->setEditText(base::toQString(numberText(design.m_fiberglassPercent)));
    in->dampingFactor->setText(base::toQString(numberText(design.m_dampingFactor)));
    in->unitEfficiency->setText(base::toQString(numberText(design.m_unitEfficiency)));
    in->pumpEfficiency->setText(base::toQString(numberText(design.m_pumpEfficiency)));
    in->enablePressureSource(design.m_pumpIntakePressureEntered ? 0 : 1);
    in->enableCalculateFrom(design.m_calculationType == 1 ? 1 : 0);
    in->strokeRate->setText(base::toQString(numberText(design.m_strokeRate)));
}

void DesignInputs::applyNewDesignDefaults(const base::ZelkOptions& o) {
    m_design.m_sinkerBarWeight = o.defaultTotalSinkerBarWeight;
    m_design.m_fluidSpecificGravity = o.defaultFluidSpecificGravity;
    m_design.m_tubingPressure = o.defaultTubingPressure;
    m_design.m_casingPressure = o.defaultCasingPressure;
    m_panel.dampingFactor->setText(
        base::toQString(base::formatText("%0.2f", {o.defaultDampingFactor})));
    m_panel.unitEfficiency->setText(
        base::toQString(base::formatText("%0.2f", {o.defaultUnitEfficiency})));
    m_panel.pumpEfficiency->setText(
        base::toQString(base::formatText("%0.2f", {o.defaultPumpEfficiency})));
    refreshControls();
}

ZelkEngine::DesignCase DesignInputs::designFromControls() {
    commitControls(false);
    DesignInputPanel* in = &m_panel;
    ZelkEngine::DesignCase d = m_design;
    d.m_title = base::fromQString(in->title->text());
    d.m_unitTypeName = base::fromQString(in->unitType->currentText());
    const std::vector<ZelkEngine::TubingSize>& rows = ZelkEngine::TubingSizes();
    const int row = in->tubingSize->currentIndex();
    if (row >= 0 && row < static_cast<int>(rows.size())) {
        d.m_tubingOD = rows[static_cast<std::size_t>(row)].m_outerDiameter;
        d.m_tubingWeight = rows[static_cast<std::size_t>(row)].m_nominalWeight;
        d.m_tubingID = rows[static_cast<std::size_t>(row)].m_innerDiameter;
    }
    d.m_anchoredTubing = in->anchoredTubing->isChecked();
    d.m_rodType = in->rodType();
    d.m_rodNumber = rodNumber(in->rodNumber->currentText());
    d.m_rodGrade = base::fromQString(in->rodGrade->currentText());
    d.m_fiberglassPercent = number(in->percentFiberglass->currentText());
    d.m_dampingFactor = number(in->dampingFactor->text());
    d.m_unitEfficiency = number(in->unitEfficiency->text());
    d.m_pumpEfficiency = number(in->pumpEfficiency->text());
    d.m_pumpIntakePressureEntered = in->pressureSource() == 0;
    d.m_calculationType = in->calculateFrom();
    d.m_strokeRate = number(in->strokeRate->text());
    d.m_useFluidSpGravCalculator = in->fluidSpecificGravityLink->isOn();
    d.m_useSinkerBarCalculator = in->sinkerBarLink->isOn();
    d.m_useSlippageCalculator = in->slippageLink->isOn();
    return d;
}

void DesignInputs::retranslate() {
    const std::pair<const char*, int> descriptions[] = {
        {"m_pDataObjSinkerBarWeight", 117},    {"m_pDataObjFluidSpecificGravity", 118},
        {"m_pDataObjTubingPressure", 119},     {"m_pDataObjCasingPressure", 120},
        {"m_pDataObjPumpIntakePressure", 122}, {"m_pDataObjReservoirPressure", 133},
        {"m_pDataObjProductivityIndex", 134},  {"m_pDataObjTargetRate", 127},
        {"m_pDataObjPumpDepth", 136},          {"m_pDataObjStrokeLength", 106},
        {"m_pDataObjPumpDiameter", 107},       {"m_pDataObjFiberglassSize", 104},
        {"m_pDataObjSteelSize", 114}};
    for (auto& object : m_dataObjects) {
        for (const auto& [name, id] : descriptions) {
            if (object->GetName() == name) {
                object->SetDescription(base::loadString(id));
            }
        }
    }
}

bool DesignInputs::passesPreCalculationCheck() {
    // Whatever is typed but not yet taken counts: finish the edits without messages first, the
    // check below reports bad values all at once.
    commitControls(false);
    // The text inputs as typed: one that is not one number is named as such.
    std::vector<design::TypedText> typed = {
        {130, base::fromQString(m_panel.dampingFactor->text())},
        {131, base::fromQString(m_panel.unitEfficiency->text())},
        {132, base::fromQString(m_panel.pumpEfficiency->text())},
        {126, base::fromQString(m_panel.strokeRate->text())}};
    if (m_panel.rodType() == 0) {
        typed.push_back({165, base::fromQString(m_panel.rodNumber->currentText()), true});
    } else {
        typed.push_back({115, base::fromQString(m_panel.percentFiberglass->currentText())});
    }
    const std::string problems = design::CheckBeforeCalculating(designFromControls(), {}, typed);
    if (!problems.empty()) {
        base::MessageService::show(&m_window, base::toQString(problems), QString(),
                                   base::MessageService::Icon::Warning);
        return false;
    }
    return true;
}

bool DesignInputs::changeRodType(int rodType) {
    commitControls(false);
    if (rodType == m_rodType) {
        return false;
    }
    m_rodType = rodType;
    m_panel.showRodType(rodType);
    return true;
}

void DesignInputs::commitWhileTyping(units::CExEdit* edit) {
    // Only what the text now says counts: "0" on the way to "0.95" has nothing left to say.
    m_heldMessages.clear();
    units::CDataObject* object = edit->GetDataObject();
    const std::string typed = units::TrimBlanks(base::fromQString(edit->text()));
    // A half-typed text the value cannot take, or none at all, leaves the last value standing
    // until the field is left.
    if (object != nullptr && edit->hasPendingEdit() && !typed.empty() &&
        object->Validate(typed, false, false)) {
        object->SetFromText(typed, edit->GetCell());
        object->SetModified(1);
        if (units::CControlManager* manager = units::ControlManager()) {
            manager->RefreshDependents(object, edit, true);
        }
    }
    commitControls(false);
}

void DesignInputs::showOrHold(const QString& text, const QString& caption,
                              base::MessageService::Icon icon) {
    if (m_typingIn != nullptr) {
        m_heldMessages.push_back({caption, text, icon});
    } else {
        base::MessageService::show(&m_window, text, caption, icon);
    }
}

void DesignInputs::showHeldMessages() {
    // Taken first: a box takes the focus, and the field it comes from may be left again.
    const std::vector<base::MessageService::Message> held = std::move(m_heldMessages);
    m_heldMessages.clear();
    for (const base::MessageService::Message& message : held) {
        base::MessageService::show(&m_window, message.text, message.caption, message.icon);
    }
}

void DesignInputs::releaseControls() {
    // Nor has a field left then anything to say.
    m_heldMessages.clear();
    // The controls refer to the data objects, which this class holds: the controls go first.
    m_controls.clear();
}

}  // namespace app
