/*
 * A dialog that computes pump slippage from a copied SlippageCase and shows the results, a
 * slippage curve and a report. The constructor binds each input field of m_inputs and each output
 * field of m_result to a data object, then builds edit rows, result rows and a plot window from
 * them. Calculate commits the edits, validates the inputs in their shown units, recomputes through
 * Compute and re-checks the result. CheckResult decides whether the Use button is enabled, and
 * UseCalculation accepts the dialog only after a successful calculation.
 */
#include "calculators/qt/slippage_calculator_dlg.h"

#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "plot/qt/plot_wnd.h"
#include "report/slippage_report_mgr.h"
#include "units/data_object.h"
#include "units/qt/ex_edit.h"
#include "units/qt/ex_static.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace calc {
namespace {

// Joins the lines with newlines and adds no trailing newline. A newline is added only once text is
// non-empty, so leading empty strings vanish: {"", "a"} gives "a".
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) {
            text += "\n";
        }
        text += line;
    }
    return text;
}

}  // namespace

// m_inputs is initialised from pump before any data object is bound, so every edit starts from the
// caller's values and writes only to this dialog's copy.
CSlippageCalculatorDlg::CSlippageCalculatorDlg(const SlippageCase& pump,
                                               const std::string& designTitle, QWidget* parent)
    : CCalculatorDlg(base::uiText(275), designTitle, parent), m_inputs(pump) {
    // AddDataObject returns a reference whose address is stored. Each object reads and writes the
    // field passed as its last argument, with its display unit taken from the named category.
    m_pumpDiameter = &AddDataObject("m_pDataObjPumpDiameter", base::loadString(107),
                                    "SMALL_LENGTH_2", &m_inputs.m_pumpDiameter);
    m_pumpDepth = &AddDataObject("m_pDataObjPumpDepth", base::loadString(136), "DEPTH",
                                 &m_inputs.m_pumpDepth);
    m_tubingPressure = &AddDataObject("m_pDataObjTubingDischargePressure", base::loadString(119),
                                      "DIFFERENTIALPRESSURE", &m_inputs.m_tubingPressure);
    m_intakePressure = &AddDataObject("m_pDataObjPumpIntakePressure", base::loadString(122),
                                      "DIFFERENTIALPRESSURE", &m_inputs.m_pumpIntakePressure);
    // Stroke rate has no unit category, so its row is given the fixed "SPM" text below.
    m_strokeRate =
        &AddPlainDataObject("m_pDataObjStrokeRate", base::loadString(126), &m_inputs.m_strokeRate);
    m_displacement = &AddDataObject("m_pDataObjPumpDisplacement", base::loadString(270), "FLOWRATE",
                                    &m_inputs.m_pumpDisplacement);
    m_gravity = &AddDataObject("m_pDataObjFluidSpecificGravity", base::loadString(118),
                               "FLUID_SPECIFIC_GRAVITY", &m_inputs.m_fluidSpecificGravity);
    m_clearance = &AddDataObject("m_pDataObjClearance", base::loadString(267), "SMALL_LENGTH_2",
                                 &m_inputs.m_clearance);
    m_viscosity = &AddDataObject("m_pDataObjFluidViscosity", base::loadString(271),
                                 "DYNAMIC_VISCOSITY", &m_inputs.m_fluidViscosity);
    m_plungerLength = &AddDataObject("m_pDataObjPlungerLength", base::loadString(272),
                                     "SMALL_LENGTH_2", &m_inputs.m_plungerLength);
    // The four outputs are bound to m_result, which Compute overwrites as a whole. That is how new
    // results reach these objects.
    m_slippage = &AddDataObject("m_pDataObjSlippage", base::loadString(357), "FLOWRATE",
                                &m_result.m_slippage);
    m_efficiency = &AddPlainDataObject("m_pDataObjPumpVolumetricEfficiency", base::loadString(132),
                                       &m_result.m_efficiency);
    m_pressureDifferential =
        &AddDataObject("m_pDataObjPressureDifferential", base::loadString(273),
                       "DIFFERENTIALPRESSURE", &m_result.m_pressureDifferential);
    m_gradient = &AddDataObject("m_pDataObjTubingFluidGradient", base::loadString(274),
                                "TUBING_FLUID_GRADIENT", &m_result.m_tubingFluidGradient);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* designBox = new QGroupBox(base::uiText(298), this);
    auto* design = new QGridLayout(designBox);
    AddEditRow(design, 0, base::uiText(107), *m_pumpDiameter);
    AddEditRow(design, 1, base::uiText(136), *m_pumpDepth);
    AddEditRow(design, 2, base::uiText(119), *m_tubingPressure);
    AddEditRow(design, 3, base::uiText(122), *m_intakePressure);
    AddEditRow(design, 4, base::uiText(126), *m_strokeRate, QStringLiteral("SPM"));
    m_displacementEdit = AddEditRow(design, 5, base::uiText(270), *m_displacement);
    AddEditRow(design, 6, base::uiText(118), *m_gravity);
    left->addWidget(designBox);
    auto* userBox = new QGroupBox(base::uiText(297), this);
    auto* user = new QGridLayout(userBox);
    m_clearanceEdit = AddEditRow(user, 0, base::uiText(267), *m_clearance);
    m_viscosityEdit = AddEditRow(user, 1, base::uiText(271), *m_viscosity);
    m_plungerEdit = AddEditRow(user, 2, base::uiText(272), *m_plungerLength);
    left->addWidget(userBox);
    left->addStretch();
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* outputs = new QGridLayout;
    AddResultRow(outputs, 0, base::uiText(357), *m_slippage);
    m_efficiencyLabel =
        AddResultRow(outputs, 1, base::uiText(132), *m_efficiency, QStringLiteral("%"));
    AddResultRow(outputs, 2, base::uiText(273), *m_pressureDifferential);
    AddResultRow(outputs, 3, base::uiText(274), *m_gradient);
    right->addLayout(outputs);
    // The window shows m_plot's plot object itself, so Compute only has to replace the curve and
    // invalidate the window.
    m_plotWnd = new plot::CPlotWnd(this);
    m_plotWnd->setMinimumSize(420, 300);
    m_plotWnd->AttachPlot(&m_plot.Plot());
    right->addWidget(m_plotWnd, 1);
    columns->addLayout(right, 1);
    Body()->addLayout(columns);

    auto* buttons = new QHBoxLayout;
    m_calculate = new QPushButton(base::uiText(129), this);
    m_use = new QPushButton(base::uiText(251), this);
    m_cancel = new QPushButton(base::uiText(230), this);
    buttons->addWidget(m_calculate);
    buttons->addWidget(m_use);
    buttons->addWidget(m_cancel);
    Body()->addLayout(buttons);
    // Calculate's bool result is not needed for a plain button press, so the lambda drops it.
    connect(m_calculate, &QPushButton::clicked, this, [this] { Calculate(); });
    connect(m_use, &QPushButton::clicked, this, &CSlippageCalculatorDlg::UseCalculation);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Results and the Use button are computed once here, so the dialog opens showing results for
    // the case it was given.
    Compute();
    CheckResult();
}

CSlippageCalculatorDlg::~CSlippageCalculatorDlg() {
    DeleteControls();
}

// Recomputes everything from m_inputs: the results, the plot curve, the bound controls and a
// redraw. Callers must commit the edits first.
void CSlippageCalculatorDlg::Compute() {
    m_result = PattersonSlippage(m_inputs);
    m_plot.SetCurve(ComputeSlippageCurve(m_inputs));
    RefreshControls();
    m_plotWnd->Invalidate();
}

// The Use button is enabled only when the result check returns no messages. The messages are also
// returned so Calculate can show them.
CheckMessages CSlippageCalculatorDlg::CheckResult() {
    CheckMessages messages =
        CheckSlippageResult(m_inputs, m_result, CalculatorTexts::FromStringTable());
    m_use->setEnabled(messages.IsEmpty());
    return messages;
}

// Steps run in a fixed order: commit the edits, validate the inputs, compute, check the result. A
// failure at any step shows a warning, where one applies, and returns false. Invalid inputs never
// reach Compute, so the previous results stay on screen.
bool CSlippageCalculatorDlg::Calculate() {
    if (!CommitEdits()) {
        return false;
    }
    // Viscosity, plunger length and clearance are checked in the units the user sees them in, so
    // the messages can speak in those units.
    const SlippageUnits shown{DisplayUnitOf(*m_viscosity), DisplayUnitOf(*m_plungerLength),
                              DisplayUnitOf(*m_clearance)};
    const CheckMessages invalid =
        CheckSlippageInputs(m_inputs, shown, CalculatorTexts::FromStringTable());
    if (!invalid.IsEmpty()) {
        base::MessageService::show(this, base::toQString(invalid.Text()), QString(),
                                   base::MessageService::Icon::Warning);
        return false;
    }
    Compute();
    const CheckMessages errors = CheckResult();
    if (!errors.IsEmpty()) {
        base::MessageService::show(this, base::toQString(errors.Text()), QString(),
                                   base::MessageService::Icon::Warning);
        return false;
    }
    return true;
}

// Uses the dialog's result only after a fresh calculation succeeds and the result check has left
// the Use button enabled.
void CSlippageCalculatorDlg::UseCalculation() {
    if (Calculate() && m_use->isEnabled()) {
        accept();
    }
}

// Every value in the report is taken from what the controls show (ShownValue), so the report uses
// the user's display units, not the internal ones.
std::unique_ptr<report::CReportMgr> CSlippageCalculatorDlg::MakeReport() {
    auto report = std::make_unique<report::CSlippageReportMgr>();
    report->SetViewerTitle(base::loadString(275));
    report->SetTitle(DesignTitle());
    report->SetInputs(
        Lines({base::loadString(107), base::loadString(136), base::loadString(119),
               base::loadString(122), base::loadString(126), base::loadString(270),
               base::loadString(118)}),
        Lines({ShownValue(*m_pumpDiameter), ShownValue(*m_pumpDepth), ShownValue(*m_tubingPressure),
               ShownValue(*m_intakePressure), ShownValue(*m_strokeRate),
               ShownValue(*m_displacement), ShownValue(*m_gravity)}));
    report->SetUserInputs(
        Lines({base::loadString(267), base::loadString(271), base::loadString(272)}),
        Lines({ShownValue(*m_clearance), ShownValue(*m_viscosity), ShownValue(*m_plungerLength)}));
    // The efficiency has no unit category, so " %" is appended here, the same way its result row
    // gets a "%" suffix.
    report->SetResults(Lines({base::loadString(268), base::loadString(273), base::loadString(132),
                              base::loadString(274)}),
                       Lines({ShownValue(*m_slippage), ShownValue(*m_pressureDifferential),
                              ShownValue(*m_efficiency) + " %", ShownValue(*m_gradient)}));
    // The report is handed the same plot object the window draws.
    report->SetSlippagePlot(&m_plot.Plot());
    return report;
}

// Redraws the window, whose plot object was also passed to the report.
void CSlippageCalculatorDlg::AfterReport() {
    m_plotWnd->Invalidate();
}

}  // namespace calc
