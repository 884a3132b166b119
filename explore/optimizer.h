#pragma once

#include "explore/equipment.h"
#include "explore/evaluation.h"
#include "explore/vary.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace explore {

/// A search for the design that needs the least power.
struct OptimizeRequest {
    Scenario m_scenario;
    /// Keys every design gets before the searched ones (the target rate and its mode).
    CaseKeysSetter m_fixed;
    /// What is searched: each list (and each range of a whole or flag key) is a set of discrete
    /// choices; each range of a real key is searched by a local search on its steps.
    std::vector<VarySpec> m_space;
    Equipment m_equipment;
    Limits m_limits;
    std::size_t m_top = 10;  ///< designs ranked
    int m_jobs = 1;
    /// Combinations of discrete choices searched exhaustively at most; beyond it the longest
    /// lists join the local search (as ordered steps).
    std::uint64_t m_maxCombinations = 4096;
    /// Designs one local search calculates at most.
    int m_maxSearchDesigns = 200;
    const std::atomic<bool>* m_cancel = nullptr;
    /// Told the combinations searched so far and their count, on the calling thread.
    std::function<void(std::uint64_t done, std::uint64_t combinations)> m_progress;
};

/// One design of the ranking.
struct RankedDesign {
    std::vector<double> m_values;  ///< the value of each key of the space, in its order
    Evaluation m_evaluation;       ///< curves dropped
    Ratings m_ratings;
};

struct OptimizeResult {
    std::uint64_t m_tried = 0;   ///< designs calculated
    std::uint64_t m_passed = 0;  ///< designs calculated that met every limit
    std::uint64_t m_combinations = 0;
    /// Least polished rod power first, then least rod loading; the best design of each
    /// combination of discrete choices that has one meeting every limit.
    std::vector<RankedDesign> m_ranked;
    bool m_cancelled = false;
};

/// Searches every combination of the discrete choices and, within each, the continuous keys by
/// a local search: a coarse scan of up to five steps per key, then a pattern search that halves
/// its stride down to one step. Designs beyond a limit rank behind every design within them by
/// how far they exceed them, so the search walks back into the limits. Nothing is random: the
/// same request gives the same result with any number of jobs.
OptimizeResult Optimize(const OptimizeRequest& request);

/// The space searched when none is given: the API plunger sizes that fit the tubing, the API
/// rod numbers (steel rod strings only) and the stroke length in whole inches from half the
/// unit's longest stroke to all of it.
std::vector<VarySpec> DefaultSearchSpace(const ZelkEngine::CalculationCase& base,
                                         const Equipment& equipment);

/// API plunger sizes (in).
const std::vector<double>& ApiPlungerSizes();

}  // namespace explore
