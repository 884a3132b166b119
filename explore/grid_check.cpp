/*
 * Tells whether a calculation's grid (element length, fewest elements, time steps) is fine enough
 * by calculating the same case again on a grid four times finer and comparing five key results
 * within a percent tolerance. CheckGrid leaves kTooLarge when the finer case is beyond the
 * engine's maxima, gives kFails when the engine refuses it, and otherwise records each difference;
 * a coarse grid also gets a run twice as fine to see whether that is enough. Warning packs the
 * outcome into a warning's values, and GridOfWarning, DifferencesOfWarning and GridWarningText
 * read it back by text id and exact value count.
 */
#include "explore/grid_check.h"

#include "base/string_table.h"
#include "base/text_format.h"
#include "design/calculation_error_text.h"
#include "engine/calculation_driver.h"
#include "engine/validate_inputs.h"
#include "units/display_text.h"

#include <algorithm>
#include <cmath>

namespace explore {

namespace {

// Labels of the checked results, as the window shows them.
constexpr int kResultLabels[kGridCheckedResults] = {188, 191, 197, 189, 162};

// The readers below tell the two layouts apart by text id and value count: the coarse one holds
// five differences then a grid (eight values), the failing one a grid, the engine's code and its
// two values (six).
constexpr const char* kCoarseKey = "CoarseGrid";
constexpr const char* kFailsKey = "FailsOnFinerGrid";
constexpr int kCoarseText = 5501;
constexpr int kDifferenceText = 5502;
constexpr int kFailsText = 5503;

// Percent of the finer value: chosen 102 against finer 100 gives 2. Equal values return zero
// first, so two zero results never divide zero by zero.
double percentDifference(double chosen, double finer) {
    if (chosen == finer) {
        return 0.0;
    }
    return std::fabs(chosen - finer) / std::fabs(finer) * 100.0;
}

bool withinTolerance(const std::array<double, kGridCheckedResults>& a,
                     const std::array<double, kGridCheckedResults>& b) {
    for (std::size_t i = 0; i < kGridCheckedResults; ++i) {
        // Written as not-within rather than beyond, so a NaN difference counts as out of
        // tolerance; exactly 2 percent still passes.
        if (!(percentDifference(a[i], b[i]) <= kGridTolerancePercent)) {
            return false;
        }
    }
    return true;
}

// The finer case must stay within the engine's maxima on time steps, elements and element-steps;
// otherwise it is not calculated and the check stays kTooLarge.
bool calculable(const ZelkEngine::CalculationCase& c) {
    return c.Settings.NTimeSteps <= ZelkEngine::kMaxTimeSteps &&
           ZelkEngine::ElementCountOf(c) <= ZelkEngine::kMaxElements &&
           ZelkEngine::EstimateWork(c).ElementSteps() <= ZelkEngine::kMaxElementSteps;
}

// Fills the text with `rest` and the grid stored from index `first`: the element length converted
// from feet to the display depth unit, and the two counts truncated to whole numbers.
std::string gridText(int textId, const report::ResultWarning& w, std::size_t first,
                     const std::string& rest) {
    const std::vector<double>& v = w.m_values;
    return base::formatText(base::loadString(textId),
                            {rest, units::DisplayText(v[first], "DEPTH", "FT"),
                             static_cast<int>(v[first + 1]), static_cast<int>(v[first + 2])});
}

}  // namespace

Grid GridOf(const ZelkEngine::CalculationCase& c) {
    return {c.Settings.dXMax, c.Settings.MinElements, c.Settings.NTimeSteps};
}

Grid Refined(const Grid& grid, int factor) {
    // Length divided, counts multiplied: 10 ft, 20 elements and 100 steps refined by 4 become 2.5
    // ft, 80 elements and 400 steps.
    return {grid.m_dxMax / factor, grid.m_minElements * factor, grid.m_timeSteps * factor};
}

void SetGrid(const Grid& grid, ZelkEngine::CalculationCase& c) {
    c.Settings.dXMax = grid.m_dxMax;
    c.Settings.MinElements = grid.m_minElements;
    c.Settings.NTimeSteps = grid.m_timeSteps;
}

std::array<double, kGridCheckedResults> GridCheckedResults(const ZelkEngine::ZelkResults& r) {
    return {r.PPRL, r.MPRL, r.PeakTorque, r.PumpStroke, r.PolishedRodPower};
}

double GridCheckWork(const ZelkEngine::CalculationCase& chosenInput) {
    // Two and four times finer in space and in time: 4 and 16 times the work.
    return 20.0 * ZelkEngine::EstimateWork(chosenInput).ElementSteps();
}

GridCheck CheckGrid(const Scenario& scenario, const CaseKeysSetter& keys, const Evaluation& chosen,
                    const design::EngineRun& engine) {
    GridCheck check;
    check.m_chosen = GridOf(chosen.m_input);
    check.m_finer = Refined(check.m_chosen, 4);
    ZelkEngine::CalculationCase finest = chosen.m_input;
    SetGrid(check.m_finer, finest);
    // Returns with the default status kTooLarge, zero differences and a zero m_accurate grid.
    if (!calculable(finest)) {
        return check;
    }
    // Each finer run evaluates the scenario afresh: the caller's keys first, then the grid, so no
    // key can put back the chosen grid.
    const auto onGrid = [&](const Grid& grid) {
        return Evaluate(
            scenario,
            [&](ZelkEngine::CalculationCase& c) {
                if (keys) {
                    keys(c);
                }
                SetGrid(grid, c);
            },
            engine);
    };
    const Evaluation fine = onGrid(check.m_finer);
    // The engine's failure code, message and values are kept so the warning can tell why the finer
    // grid fails.
    if (!fine.m_succeeded) {
        check.m_status = GridCheck::Status::kFails;
        check.m_code = fine.m_code;
        check.m_message = fine.m_message;
        check.m_value1 = fine.m_value1;
        check.m_value2 = fine.m_value2;
        return check;
    }
    const auto finerResults = GridCheckedResults(fine.m_calculated.Results);
    const auto chosenResults = GridCheckedResults(chosen.m_calculated.Results);
    for (std::size_t i = 0; i < kGridCheckedResults; ++i) {
        check.m_differences[i] = percentDifference(chosenResults[i], finerResults[i]);
    }
    if (withinTolerance(chosenResults, finerResults)) {
        check.m_status = GridCheck::Status::kAccurate;
        check.m_accurate = check.m_chosen;
        return check;
    }
    check.m_status = GridCheck::Status::kCoarse;
    check.m_accurate = check.m_finer;
    // The twice-as-fine grid becomes the accurate one only when it calculates and agrees with the
    // finer grid, not the chosen one, within tolerance; otherwise m_accurate stays the finer grid.
    const Grid twice = Refined(check.m_chosen, 2);
    const Evaluation middle = onGrid(twice);
    if (middle.m_succeeded &&
        withinTolerance(GridCheckedResults(middle.m_calculated.Results), finerResults)) {
        check.m_accurate = twice;
    }
    return check;
}

// Wraps the last calculated case as a successful chosen evaluation with no keys, so the finer runs
// recalculate the design with only the grid changed.
GridCheck CheckDesignGrid(const DesignBase& design, const ZelkEngine::CalculationCase& calculated,
                          const design::DisplayConverter& toDisplay,
                          const design::EngineRun& engine) {
    Scenario scenario;
    scenario.m_design = design;
    scenario.m_toDisplay = toDisplay;
    Evaluation chosen;
    chosen.m_succeeded = true;
    // The grid settings and the stroke rate are all the check reads of the case that went in;
    // a calculation leaves the grid settings as they were.
    chosen.m_input = calculated;
    chosen.m_calculated = calculated;
    return CheckGrid(scenario, {}, chosen, engine);
}

std::optional<report::ResultWarning> GridCheck::Warning() const {
    report::ResultWarning warning{kCoarseKey, kCoarseText};
    // The text function set here builds the text later from the values stored below.
    warning.m_text = GridWarningText;
    if (m_status == Status::kCoarse) {
        // Coarse layout: the five differences in GridCheckedResults order, then the accurate
        // grid's length, elements and steps.
        warning.m_values.assign(m_differences.begin(), m_differences.end());
        warning.m_values.insert(warning.m_values.end(),
                                {m_accurate.m_dxMax, static_cast<double>(m_accurate.m_minElements),
                                 static_cast<double>(m_accurate.m_timeSteps)});
        return warning;
    }
    if (m_status == Status::kFails) {
        // Failing layout, under its own key and text: the finer grid, the engine's code and two
        // values, with the message as detail.
        warning.m_key = kFailsKey;
        warning.m_textId = kFailsText;
        warning.m_values = {m_finer.m_dxMax,
                            static_cast<double>(m_finer.m_minElements),
                            static_cast<double>(m_finer.m_timeSteps),
                            static_cast<double>(m_code),
                            m_value1,
                            m_value2};
        warning.m_detail = m_message;
        return warning;
    }
    return std::nullopt;
}

const std::array<const char*, kGridCheckedResults> kGridCheckedNames = {
    "PPRL", "MPRL", "PeakTorque", "PumpStroke", "PolishedRodPower"};

// Both text id and exact count must match, so a warning with another value list gives none instead
// of being read past its end.
std::optional<Grid> GridOfWarning(const report::ResultWarning& warning) {
    const std::vector<double>& v = warning.m_values;
    if (warning.m_textId == kCoarseText && v.size() == kGridCheckedResults + 3) {
        return Grid{v[kGridCheckedResults], static_cast<int>(v[kGridCheckedResults + 1]),
                    static_cast<int>(v[kGridCheckedResults + 2])};
    }
    if (warning.m_textId == kFailsText && v.size() == 6) {
        return Grid{v[0], static_cast<int>(v[1]), static_cast<int>(v[2])};
    }
    return std::nullopt;
}

std::optional<std::array<double, kGridCheckedResults>> DifferencesOfWarning(
    const report::ResultWarning& warning) {
    const std::vector<double>& v = warning.m_values;
    if (warning.m_textId != kCoarseText || v.size() != kGridCheckedResults + 3) {
        return std::nullopt;
    }
    std::array<double, kGridCheckedResults> differences{};
    std::copy(v.begin(), v.begin() + kGridCheckedResults, differences.begin());
    return differences;
}

std::string GridWarningText(const report::ResultWarning& warning) {
    const std::vector<double>& v = warning.m_values;
    // The engine's failure text, built from code, detail and the two values, goes before the finer
    // grid.
    if (warning.m_textId == kFailsText && v.size() == 6) {
        const std::string failure = design::calculationErrorText(static_cast<std::int32_t>(v[3]),
                                                                 warning.m_detail, v[4], v[5]);
        return gridText(kFailsText, warning, 0, failure);
    }
    // Any other id or count falls back to the plain string of its text id.
    if (warning.m_textId != kCoarseText || v.size() != kGridCheckedResults + 3) {
        return base::loadString(warning.m_textId);
    }
    std::string differences;
    for (std::size_t i = 0; i < kGridCheckedResults; ++i) {
        // Only results beyond the tolerance are listed, comma-separated under their labels:
        // differences of 1, 3.5, 0.5, 2.2 and 0 list the second and fourth results.
        if (v[i] > kGridTolerancePercent) {
            if (!differences.empty()) {
                differences += ", ";
            }
            differences += base::formatText(base::loadString(kDifferenceText),
                                            {base::loadString(kResultLabels[i]), v[i]});
        }
    }
    return gridText(kCoarseText, warning, kGridCheckedResults, differences);
}

}  // namespace explore
