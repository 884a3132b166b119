#pragma once

#include "base/zelk_options.h"
#include "design/design_calculation.h"
#include "engine/calculation_case.h"
#include "engine/calculation_progress.h"
#include "engine/design_case.h"
#include "report/result_warnings.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace explore {

/// A design file's design as a sweep starts from it.
struct DesignBase {
    ZelkEngine::DesignCase m_design;  ///< internal units
    base::ZelkOptions m_options;      ///< as a run keeps them
    std::string m_name;               ///< the file, as named on the command line
};

/// What every case of a batch, sweep or search starts from: an engine case (the default design
/// with the --case and --set keys) or a design file, calculated as the main window does.
struct Scenario {
    ZelkEngine::CalculationCase m_baseCase;
    std::optional<DesignBase> m_design;
    /// Writes the bounds of a failed check before calculating (design files only); the unit
    /// catalogue's display units when empty. Runs on the calculating threads.
    design::DisplayConverter m_toDisplay;
    /// With a design: the varied values of a sweep or search are set on the design as well
    /// (SetDesignValue), so that its calculator links follow them, as the main window would
    /// calculate the design with those values typed in. Otherwise they are set on the engine
    /// case of every pass only, as --set does.
    bool m_valuesOnDesign = false;
};

struct CaseKey;

/// The scenario a case with these values of these keys starts from: the scenario itself, or a
/// copy whose design holds the values (m_valuesOnDesign). `copy` keeps the copy.
const Scenario& ScenarioWithValues(const Scenario& scenario,
                                   const std::vector<const CaseKey*>& keys,
                                   const std::vector<double>& values, Scenario& copy);

/// Sets a case's keys on an engine case: on the base case, or on the engine case of every pass
/// of a design.
using CaseKeysSetter = std::function<void(ZelkEngine::CalculationCase&)>;

/// One case calculated.
struct Evaluation {
    bool m_succeeded = false;
    int m_code = 0;         ///< the failure's code (engine code, 1 for a failed check)
    std::string m_message;  ///< the failure's message, one line or several
    double m_value1 = 0.0;  ///< the engine failure's two values (code 11: pump and inflow rates)
    double m_value2 = 0.0;
    /// The engine case as it went into the engine for the last pass: every key, so that
    /// `zelk-cli calculate --case` of it gives the same results.
    ZelkEngine::CalculationCase m_input;
    /// The case after the calculation; its results are meaningful only on success.
    ZelkEngine::CalculationCase m_calculated;
    std::vector<report::ResultWarning> m_warnings;
};

/// Calculates one case: the base case with the keys set, or the design with the keys set on the
/// engine case of every pass (as `--set` does). Every engine run goes through `engine` (the
/// engine's Calculate when empty); ZelkEngine::CalculationCancelled from it passes through.
/// Safe to call from several threads at once.
Evaluation Evaluate(const Scenario& scenario, const CaseKeysSetter& keys,
                    const design::EngineRun& engine = {});

/// The engine's Calculate, stopping with ZelkEngine::CalculationCancelled once `cancel` is
/// raised (none: never).
design::EngineRun CancellableEngine(const std::atomic<bool>* cancel);

/// The error code of a design calculation that stopped: the engine's code, or 1 (input
/// validation) when the check before calculating failed or the slippage left an unusable pump
/// efficiency.
int FailureCode(const design::CalculationOutcome& outcome);
/// Its message: the check's list of failing inputs, the engine's message (after the slippage
/// calculator's text when its run failed) or the unusable efficiency. No final line feed.
std::string FailureMessage(const design::CalculationOutcome& outcome);

/// The curves of a calculated case dropped (a sweep or search keeps scalars only).
void DropCurves(ZelkEngine::CalculationCase& calculated);

}  // namespace explore
