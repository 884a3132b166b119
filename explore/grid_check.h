#pragma once

#include "engine/calculation_case.h"
#include "engine/calculation_progress.h"
#include "explore/evaluation.h"
#include "report/result_warnings.h"

#include <array>
#include <optional>
#include <string>

namespace explore {

/// The grid of a calculation: the largest rod element, the fewest elements and the time steps
/// per stroke (the three grid settings of the options).
struct Grid {
    double m_dxMax = 0.0;  ///< ft
    int m_minElements = 0;
    int m_timeSteps = 0;
};

/// The grid an engine case is calculated on.
Grid GridOf(const ZelkEngine::CalculationCase& calculationCase);
/// The grid `factor` times finer in space and in time.
Grid Refined(const Grid& grid, int factor);
/// The case set to calculate on the grid.
void SetGrid(const Grid& grid, ZelkEngine::CalculationCase& calculationCase);

/// The results the grid check compares, in this order: PPRL, MPRL, peak torque, pump stroke,
/// polished rod power.
constexpr std::size_t kGridCheckedResults = 5;
std::array<double, kGridCheckedResults> GridCheckedResults(const ZelkEngine::ZelkResults& r);

/// A key result may differ by this much (percent) from the finer grid's before the chosen
/// grid counts as coarse.
constexpr double kGridTolerancePercent = 2.0;

/// The outcome of a grid check.
struct GridCheck {
    enum class Status {
        kAccurate,  ///< every key result within the tolerance of the finer grid
        kCoarse,    ///< some key result beyond it; m_accurate names the grid to use
        kFails,     ///< the engine refuses the design on the finer grid
        kTooLarge,  ///< the finer grid is beyond what the engine calculates; not checked
    };
    Status m_status = Status::kTooLarge;
    Grid m_chosen;
    /// The finest grid calculated (the chosen one refined 4 times in space and in time).
    Grid m_finer;
    /// The coarsest grid found accurate: twice as fine as the chosen one when it agrees with the
    /// finer one within the tolerance, else the finer one.
    Grid m_accurate;
    /// Each key result's difference from the finer grid's, percent of the finer grid's value.
    std::array<double, kGridCheckedResults> m_differences{};
    int m_code = 0;  ///< kFails: the engine's failure on the finer grid
    std::string m_message;
    double m_value1 = 0.0;
    double m_value2 = 0.0;

    /// The warning to show with the results (kCoarse and kFails), none otherwise.
    std::optional<report::ResultWarning> Warning() const;
};

/// Calculates the case again on grids 2 and 4 times finer (in element length, fewest elements
/// and time steps) and compares the key results of the chosen grid with the finest. `chosen`
/// is a successful evaluation of the same scenario and keys. The finer runs go through
/// `engine` (ZelkEngine::CalculationCancelled from it passes through). The results of the
/// chosen grid are left as they are: the check only tells.
GridCheck CheckGrid(const Scenario& scenario, const CaseKeysSetter& keys, const Evaluation& chosen,
                    const design::EngineRun& engine = {});

/// The grid check of a design calculated as the window calculates it: `calculated` is the
/// engine case of its last pass. `toDisplay` writes the bounds of a failed check (none: the
/// catalogue's display units).
GridCheck CheckDesignGrid(const DesignBase& design, const ZelkEngine::CalculationCase& calculated,
                          const design::DisplayConverter& toDisplay = {},
                          const design::EngineRun& engine = {});

/// The work of a grid check in element-steps (about 20 times the chosen grid's).
double GridCheckWork(const ZelkEngine::CalculationCase& chosenInput);

/// The JSON names of the checked results, in the order of GridCheckedResults.
extern const std::array<const char*, kGridCheckedResults> kGridCheckedNames;

/// A grid check warning's grid: the accurate grid of a coarse one, the finer grid a design
/// fails on; none for another warning.
std::optional<Grid> GridOfWarning(const report::ResultWarning& warning);
/// A coarse grid warning's differences (percent, in the order of GridCheckedResults).
std::optional<std::array<double, kGridCheckedResults>> DifferencesOfWarning(
    const report::ResultWarning& warning);

/// The warning's text in the current language and display units: which key results differ by
/// how much, and the grid that gives them within the tolerance; or the finer grid's failure.
std::string GridWarningText(const report::ResultWarning& warning);

}  // namespace explore
