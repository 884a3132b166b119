#pragma once

#include "explore/equipment.h"
#include "explore/evaluation.h"
#include "explore/ordered_runner.h"
#include "explore/vary.h"

#include <functional>
#include <string>
#include <vector>

namespace explore {

/// A sweep: every combination of the varied values over each scenario (a design or the base
/// case), scenarios outermost.
struct SweepRequest {
    std::vector<Scenario> m_scenarios;
    /// The equipment each scenario's cases are rated against (one per scenario).
    std::vector<Equipment> m_equipment;
    Limits m_limits;
    /// Keys every case gets before the varied ones (--set).
    CaseKeysSetter m_fixed;
    CaseProduct m_product;
    int m_jobs = 1;
};

/// One case of a sweep, calculated.
struct SweepRow {
    std::uint64_t m_index = 0;        ///< place in the sweep, from 0
    std::size_t m_scenario = 0;       ///< which scenario
    std::vector<double> m_values;     ///< the varied values, in the order of the specs
    Evaluation m_evaluation;          ///< curves dropped
    Ratings m_ratings;                ///< on success
    std::vector<std::string> m_over;  ///< limits exceeded (on success)
    std::string m_text;               ///< filled by the caller's formatter, on the worker
};

/// The number of cases of the sweep.
std::uint64_t SweepSize(const SweepRequest& request);

/// The keys of case `index`: the fixed keys, then the varied values.
CaseKeysSetter SweepKeys(const SweepRequest& request, const std::vector<double>& values);

/// Calculates every case on `request.m_jobs` threads; `format` (may be empty) runs on the
/// calculating thread right after each case, `write` on the calling thread in sweep order.
/// Cancelling a case under way (the control's flag) throws ZelkEngine::CalculationCancelled
/// after every row before it has been written.
RunEnd RunSweep(const SweepRequest& request, const std::function<void(SweepRow&)>& format,
                const std::function<bool(SweepRow&)>& write, const RunControl& control = {});

}  // namespace explore
