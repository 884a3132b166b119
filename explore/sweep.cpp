#include "explore/sweep.h"

namespace explore {

std::uint64_t SweepSize(const SweepRequest& request) {
    return request.m_product.Size() * request.m_scenarios.size();
}

CaseKeysSetter SweepKeys(const SweepRequest& request, const std::vector<double>& values) {
    return [&request, values](ZelkEngine::CalculationCase& c) {
        if (request.m_fixed) {
            request.m_fixed(c);
        }
        const std::vector<VarySpec>& specs = request.m_product.Specs();
        for (std::size_t i = 0; i < specs.size(); ++i) {
            specs[i].m_key->m_set(c, values[i]);
        }
    };
}

RunEnd RunSweep(const SweepRequest& request, const std::function<void(SweepRow&)>& format,
                const std::function<bool(SweepRow&)>& write, const RunControl& control) {
    const std::uint64_t perScenario = request.m_product.Size();
    const std::uint64_t size = SweepSize(request);
    std::uint64_t next = 0;
    const design::EngineRun engine = CancellableEngine(control.m_cancel);
    std::vector<const CaseKey*> keys;
    for (const VarySpec& vary : request.m_product.Specs()) {
        keys.push_back(vary.m_key);
    }
    return RunOrdered<std::uint64_t, SweepRow>(
        request.m_jobs,
        [&](std::uint64_t& index) {
            if (next == size) {
                return false;
            }
            index = next++;
            return true;
        },
        [&](std::uint64_t& index, SweepRow& row) {
            row = SweepRow();
            row.m_index = index;
            row.m_scenario = static_cast<std::size_t>(index / perScenario);
            request.m_product.ValuesAt(index % perScenario, row.m_values);
            explore::Scenario copy;
            const Scenario& scenario =
                ScenarioWithValues(request.m_scenarios[row.m_scenario], keys, row.m_values, copy);
            row.m_evaluation = Evaluate(scenario, SweepKeys(request, row.m_values), engine);
            DropCurves(row.m_evaluation.m_calculated);
            if (row.m_evaluation.m_succeeded) {
                row.m_ratings =
                    RatingsOf(row.m_evaluation.m_calculated, request.m_equipment[row.m_scenario]);
                row.m_over = LimitsExceeded(row.m_ratings, request.m_limits);
            }
            if (format) {
                format(row);
            }
        },
        write, control);
}

}  // namespace explore
