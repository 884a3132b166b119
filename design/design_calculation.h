#pragma once

#include "base/zelk_options.h"
#include "design/design_links.h"
#include "design/pre_calculation_check.h"
#include "engine/calculation_case.h"
#include "engine/calculation_progress.h"
#include "engine/design_case.h"
#include "engine/zelk_calculator_exception.h"
#include "report/result_warnings.h"

#include <optional>
#include <string>
#include <vector>

namespace design {

/// Everything one Calculate of a design needs, as plain data: the window and the command line
/// fill it the same way, so one design gives one answer in both.
struct CalculationRequest {
    /// The design in internal units, its links as it carries them. Unset settings take the
    /// options' defaults for new tests.
    ZelkEngine::DesignCase m_design;
    /// The options of the run (time steps, dX maximum, minimum elements, defaults).
    base::ZelkOptions m_options;
    /// Runs the engine; the engine's own `Calculate` when empty.
    EngineRun m_engine;
    /// Applied to every engine case built from the design; none when empty.
    CaseAdjustment m_adjust;
    /// Shows the bounds of the check before calculating; when empty, in the current display
    /// units of the unit catalogue (internal units with no symbol before it is built).
    DisplayConverter m_toDisplay;
};

/// Why a Calculate stopped.
enum class CalculationFailure {
    kNone,
    kCheck,               ///< the check before calculating failed; `m_message` lists every input
    kSlippageEngine,      ///< the engine run of the slippage update failed
    kUnusableEfficiency,  ///< the slippage left a pump efficiency outside (0, 100]
    kEngine,              ///< the engine refused a pass
};

/// The result of one Calculate of a design.
struct CalculationOutcome {
    CalculationFailure m_failure = CalculationFailure::kNone;
    /// The check's message (kCheck) or the pump efficiency the slippage left
    /// (kUnusableEfficiency, "%0.2f"); empty otherwise.
    std::string m_message;
    /// The engine's failure (kSlippageEngine, kEngine).
    std::optional<ZelkEngine::ZelkCalculatorException> m_engineError;
    /// The design with what the calculation wrote back into it, as far as it got: the linked
    /// fluid specific gravity, sinker bar weight and pump efficiency, the stroke rate found in
    /// target-rate mode (as written with two decimals), the production rate as target rate in
    /// stroke-rate mode and the computed pump intake pressure in productivity-index mode.
    ZelkEngine::DesignCase m_design;
    /// The engine case of the last pass; its results are meaningful only on success.
    ZelkEngine::CalculationCase m_calculation;
    /// The warnings about the results of the last pass.
    std::vector<report::ResultWarning> m_warnings;
    /// Engine passes made (the slippage runs between them not counted).
    int m_passes = 0;

    bool Succeeded() const { return m_failure == CalculationFailure::kNone; }
};

/// One Calculate of a design, as the main window's Calculate button runs it:
///  1. the linked fluid specific gravity and sinker bar weight follow the values they depend on;
///  2. the check before calculating (nothing is calculated when it fails);
///  3. one pass, or five while a linked pump efficiency depends on a computed stroke rate or
///     pump intake pressure. Before each pass a linked pump efficiency is recomputed from an
///     engine run of the design as it stands; each pass feeds back what it computed.
/// Touches no global state beyond what `m_engine` and `m_toDisplay` do; it may run on any thread
/// when they may.
CalculationOutcome CalculateDesign(const CalculationRequest& request);

/// The work of the whole Calculate of the request before it starts, in element-steps: every
/// engine run of its passes and of the slippage updates between them.
double EstimateCalculationWork(const CalculationRequest& request);

/// One engine case run with a progress function (the engine's Calculate, or a stand-in).
using WatchedEngineRun =
    std::function<void(ZelkEngine::CalculationCase&, const ZelkEngine::ProgressFunction&)>;

/// An engine run for CalculateDesign that reports one progress over all the engine runs of the
/// Calculate: `progress` sees the work done so far in every run against `estimated` (see
/// EstimateCalculationWork), which grows when the runs need more than estimated.
EngineRun RunWithOverallProgress(WatchedEngineRun watched, ZelkEngine::ProgressFunction progress,
                                 double estimated);

/// The check before calculating of a design as its inputs hold it: an empty text when every
/// input passes, else the message listing every failing input. typedTexts are the window's text
/// inputs as typed: one that is not one number is named with what is wrong with it.
std::string CheckBeforeCalculating(const ZelkEngine::DesignCase& design,
                                   const DisplayConverter& toDisplay = {},
                                   const std::vector<TypedText>& typedTexts = {});

}  // namespace design
