/*
 * Connects three calculator dialogs (fluid specific gravity, sinker bar, slippage) to the design
 * inputs and opens the tubing anchor catcher tool. Each open method first commits the controls
 * into the design, reads a design back from the controls, runs its dialog, writes accepted values
 * into the design or the pump efficiency field, marks the link on and recalculates when results
 * are shown. Link state lives in the panel's link buttons and is mirrored onto the checkable menu
 * items by setLink. The update methods and edit handlers recompute a linked sinker bar weight or
 * pump efficiency whenever the values it depends on change.
 */
#include "app/qt/main_window/calculator_links.h"

#include "app/qt/calculate_button.h"
#include "app/qt/calculation_runner.h"
#include "app/qt/design_input_panel.h"
#include "app/qt/main_menu.h"
#include "app/qt/main_window/design_inputs.h"
#include "app/qt/zelk_dlg.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "calculators/calculator_texts.h"
#include "calculators/display_unit.h"
#include "calculators/patterson_slippage.h"
#include "calculators/qt/fluid_specific_gravity_dlg.h"
#include "calculators/qt/sinker_bar_calculator_dlg.h"
#include "calculators/qt/slippage_calculator_dlg.h"
#include "calculators/qt/tubing_anchor_catcher_dlg.h"
#include "design/calculation_error_text.h"
#include "design/case_builder.h"
#include "design/design_links.h"
#include "engine/tubing_table.h"
#include "engine/zelk_calculator_exception.h"
#include "units/data_object.h"
#include "units/qt/ex_edit.h"
#include "units/typed_number.h"

#include <QAction>
#include <QLineEdit>

namespace app {

namespace {

// A design whose saved tubing anchor list has this many values was saved by the tool.
constexpr std::size_t kMinSavedAnchorValues = 31;
// A saved list whose size lies from 31 to 299 inclusive counts as present; a list of any other
// size, the empty one included, is not passed to the tool.
constexpr std::size_t kMaxSavedAnchorValues = 299;

}  // namespace

CalculatorLinks::CalculatorLinks(CZelkDlg& window, DesignInputs& inputs, DesignInputPanel& panel,
                                 MainMenu& menu)
    : m_window(window), m_inputs(inputs), m_panel(panel), m_menu(menu) {}

// Both arrays are indexed by the enum's value, so their order must match CalculatorLink's: fluid
// gravity, sinker bar, slippage.
void CalculatorLinks::setLink(CalculatorLink link, bool isOn) {
    CCalculateButton* buttons[] = {m_panel.fluidSpecificGravityLink, m_panel.sinkerBarLink,
                                   m_panel.slippageLink};
    QAction* items[] = {m_menu.fluidSpecificGravity, m_menu.sinkerBarWeight, m_menu.slippage};
    const auto which = static_cast<std::size_t>(link);
    buttons[which]->setLinkState(isOn ? CCalculateButton::On : CCalculateButton::Off);
    items[which]->setChecked(isOn);
}

// The link buttons are where the state lives; the menu check marks only follow them through
// setLink.
bool CalculatorLinks::isOn(CalculatorLink link) const {
    switch (link) {
        case CalculatorLink::kFluidSpecificGravity:
            return m_panel.fluidSpecificGravityLink->isOn();
        case CalculatorLink::kSinkerBar:
            return m_panel.sinkerBarLink->isOn();
        case CalculatorLink::kSlippage:
            return m_panel.slippageLink->isOn();
    }
    return false;
}

void CalculatorLinks::openFluidSpecificGravityCalculator() {
    // Controls are committed before reading them so the dialog starts from what the user has
    // typed.
    m_inputs.commitControls(false);
    const ZelkEngine::DesignCase d = m_inputs.designFromControls();
    calc::FluidSpecificGravityCase fluid;
    fluid.m_oilGravity = d.m_oilGravity;
    fluid.m_waterCut = d.m_waterCut;
    fluid.m_waterSpecificGravity = d.m_waterSpecificGravity;
    calc::CFluidSpecificGravityDlg dialog(fluid, d.m_fluidSpecificGravity, d.m_title, &m_window);
    if (dialog.exec() != QDialog::Accepted) {
        // Choosing the checkable menu item toggles its check mark before the dialog opens; on
        // cancel the button's state is applied again to both, undoing that toggle.
        setLink(CalculatorLink::kFluidSpecificGravity, isOn(CalculatorLink::kFluidSpecificGravity));
        return;
    }
    ZelkEngine::DesignCase& design = m_inputs.design();
    design.m_oilGravity = dialog.GetFluid().m_oilGravity;
    design.m_waterCut = dialog.GetFluid().m_waterCut;
    design.m_waterSpecificGravity = dialog.GetFluid().m_waterSpecificGravity;
    design.m_fluidSpecificGravity = dialog.GetFluidSpecificGravity();
    // The controls are refreshed before sinkerBarUpdate and slippageUpdate because both read the
    // design back from the controls and need the new gravity.
    m_inputs.refreshControls();
    setLink(CalculatorLink::kFluidSpecificGravity, true);
    sinkerBarUpdate();
    // A failed slippage update holds off recalculation, so results are not recomputed with an
    // efficiency that could not be worked out.
    if (slippageUpdate() && m_window.hasResults()) {
        m_window.calculate();
    }
}

void CalculatorLinks::openSinkerBarCalculator() {
    m_inputs.commitControls(false);
    const ZelkEngine::DesignCase d = m_inputs.designFromControls();
    // The design's tubing row selects the tubing table entry whose inner diameter the sinker bar
    // dialog is given.
    const std::int32_t row = design::TubingRowOfDesign(d);
    const double tubingId =
        ZelkEngine::TubingSizes()[static_cast<std::size_t>(row)].m_innerDiameter;
    calc::CSinkerBarCalculatorDlg dialog(design::SinkerBarCaseFromDesign(d), tubingId, d.m_title,
                                         &m_window);
    if (dialog.exec() != QDialog::Accepted) {
        setLink(CalculatorLink::kSinkerBar, isOn(CalculatorLink::kSinkerBar));
        return;
    }
    m_inputs.design().m_sinkerBarWeight = dialog.GetRecommendedWeight();
    m_inputs.design().m_sinkerBarDiameter = dialog.GetSinkerBarDiameter();
    m_inputs.refreshControls();
    setLink(CalculatorLink::kSinkerBar, true);
    if (m_window.hasResults()) {
        m_window.calculate();
    }
}

// Runs a full calculation first: its pump inlet pressure and pump displacement become the slippage
// dialog's starting values.
void CalculatorLinks::openSlippageCalculator() {
    m_inputs.commitControls(false);
    ZelkEngine::DesignCase d = m_inputs.designFromControls();
    // The slippage is worked out on a full pump; an unusable efficiency must not spoil the
    // displacement the calculator starts from.
    if (!calc::IsUsablePumpEfficiency(d.m_pumpEfficiency)) {
        d.m_pumpEfficiency = 100.0;
    }
    // The calculation is built from the local copy, so forcing the efficiency to 100 never reaches
    // the design itself.
    ZelkEngine::CalculationCase run = design::BuildCalculationCase(d, m_window.options());
    try {
        app::runCalculation(run);
    } catch (const ZelkEngine::ZelkCalculatorException& e) {
        base::MessageService::show(&m_window,
                                   base::uiText(366) + QLatin1Char('\n') +
                                       base::toQString(design::calculationErrorText(e)),
                                   base::uiText(238), base::MessageService::Icon::Stop);
        // A failed calculation opens no dialog; the link is shown as it was before the menu item
        // was chosen.
        setLink(CalculatorLink::kSlippage, isOn(CalculatorLink::kSlippage));
        return;
    }
    calc::CSlippageCalculatorDlg dialog(
        design::SlippageCaseFromDesign(d, run.Settings.PumpInletPressure,
                                       run.Results.PumpDisplacement),
        d.m_title, &m_window);
    if (dialog.exec() != QDialog::Accepted) {
        setLink(CalculatorLink::kSlippage, isOn(CalculatorLink::kSlippage));
        return;
    }
    ZelkEngine::DesignCase& design = m_inputs.design();
    design.m_clearance = dialog.GetInputs().m_clearance;
    design.m_fluidViscosity = dialog.GetInputs().m_fluidViscosity;
    design.m_plungerLength = dialog.GetInputs().m_plungerLength;
    // Accepted efficiency is written into the pump efficiency field rather than the design, so it
    // goes through the same path as a typed value.
    m_panel.pumpEfficiency->setText(
        base::toQString(design::PumpEfficiencyText(dialog.GetEfficiency())));
    setLink(CalculatorLink::kSlippage, true);
    if (m_window.hasResults()) {
        m_window.calculate();
    }
}

// Called after the fluid specific gravity changes; the gravity's display unit is taken from its
// data object when one exists and otherwise stays default.
void CalculatorLinks::sinkerBarUpdate() {
    const ZelkEngine::DesignCase d = m_inputs.designFromControls();
    calc::DisplayUnit gravityUnit;
    if (const units::CDataObject* gravity = m_inputs.dataObject("m_pDataObjFluidSpecificGravity")) {
        gravityUnit = calc::DisplayUnitOf(*gravity);
    }
    const design::SinkerBarUpdate update =
        design::ComputeSinkerBarUpdate(d, gravityUnit, calc::CalculatorTexts::FromStringTable());
    // The warning is shown whether or not the sinker bar link is on.
    if (update.m_warning) {
        m_inputs.showOrHold(base::toQString(*update.m_warning), QString(),
                            base::MessageService::Icon::None);
    }
    // A weight is written only while the link is on and the update produced one; otherwise the
    // user's weight stays.
    if (isOn(CalculatorLink::kSinkerBar) && update.m_sinkerBarWeight) {
        m_inputs.design().m_sinkerBarWeight = *update.m_sinkerBarWeight;
        m_inputs.refreshControls();
    }
}

bool CalculatorLinks::slippageUpdate() {
    // An unlinked efficiency counts as usable, so it never stops Calculate.
    if (!isOn(CalculatorLink::kSlippage)) {
        return true;
    }
    const design::SlippageUpdate update = design::RunSlippageUpdate(
        m_inputs.designFromControls(), m_window.options(), app::runCalculation);
    // An error leaves the efficiency field and link as they were and returns false.
    if (update.m_error) {
        const ZelkEngine::ZelkCalculatorException& e = *update.m_error;
        m_inputs.showOrHold(base::uiText(366) + QLatin1Char('\n') +
                                base::toQString(design::calculationErrorText(e)),
                            base::uiText(238), base::MessageService::Icon::Stop);
        return false;
    }
    m_panel.pumpEfficiency->setText(
        base::toQString(design::PumpEfficiencyText(update.m_result.m_efficiency)));
    setLink(CalculatorLink::kSlippage, true);
    return update.Succeeded();
}

void CalculatorLinks::onFluidSpecificGravityEdited(const QString& text) {
    units::CExEdit* edit = m_panel.fluidSpecificGravity;
    // The value from typingInto is held until the function returns, so it spans the commit and
    // both updates below.
    const auto typing = m_inputs.typingInto(edit);
    m_inputs.commitWhileTyping(edit);
    // A gravity typed by hand no longer comes from the calculator's oil and water values.
    if (isOn(CalculatorLink::kFluidSpecificGravity)) {
        // Only a change from on to off is applied, so typing with the link already off does not
        // touch the button or menu item.
        setLink(CalculatorLink::kFluidSpecificGravity, false);
    }
    // Blank text skips the updates, leaving the linked values as they were until a number is
    // typed.
    if (!text.trimmed().isEmpty()) {
        sinkerBarUpdate();
        slippageUpdate();
    }
}

void CalculatorLinks::onSlippageInputEdited(units::CExEdit* edit, const QString& text) {
    const auto typing = m_inputs.typingInto(edit);
    m_inputs.commitWhileTyping(edit);
    // An unlinked or blank edit is only committed; slippageUpdate itself also returns early when
    // unlinked.
    if (!text.trimmed().isEmpty() && isOn(CalculatorLink::kSlippage)) {
        slippageUpdate();
    }
}

void CalculatorLinks::onStrokeRateLeft() {
    // Only rates strictly between 0 and 100 are used; 0, a negative value or 120 fall to the
    // message below.
    const double strokeRate = units::TypedValue(base::fromQString(m_panel.strokeRate->text()));
    if (strokeRate > 0.0 && strokeRate < 100.0) {
        m_inputs.commitControls(false);
        slippageUpdate();
        return;
    }
    // The slippage grows with the stroke rate; without a usable one a linked efficiency
    // cannot follow it.
    if (isOn(CalculatorLink::kSlippage)) {
        base::MessageService::show(&m_window,
                                   base::uiFormat(344, {base::loadString(126), 0.0, "SPM"}));
    }
}

void CalculatorLinks::openTubingAnchorCatcher() {
    m_inputs.commitControls(false);
    const ZelkEngine::DesignCase d = m_inputs.designFromControls();
    calc::TubingAnchorOpening opening;
    opening.m_pumpDiameter = d.m_pumpDiameter;
    opening.m_pumpDepth = d.m_pumpDepth;
    opening.m_tubingPressure = d.m_tubingPressure;
    opening.m_casingPressure = d.m_casingPressure;
    opening.m_tubingRow = design::TubingRowOfDesign(d);
    // A reference into the design, so the list the tool returns is stored straight into the
    // design.
    std::vector<double>& saved = m_inputs.design().m_tubingAnchorCatcherState;
    // After the first opening in this session the flag alone makes the list present, even one the
    // tool left empty or out of range.
    const bool isPresent = m_hasTubingAnchorList || (saved.size() >= kMinSavedAnchorValues &&
                                                     saved.size() <= kMaxSavedAnchorValues);
    calc::CTubingAnchorCatcherDlg dialog(opening, isPresent ? &saved : nullptr, d.m_title,
                                         &m_window);
    // The result of exec is not checked: the list is taken back whether the tool was accepted or
    // closed.
    dialog.exec();
    // Whatever way the tool closes, the design keeps its state.
    saved = dialog.GetSavedList();
    m_hasTubingAnchorList = true;
}

}  // namespace app
