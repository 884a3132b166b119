/*
 * Finds the designs that meet every limit with the least polished rod power. Search splits the
 * requested keys into discrete choices, enumerated as numbered combinations, and ordered-step
 * dimensions searched locally; Run decodes one combination, scans the dimensions coarsely, then
 * pattern-searches from the best point, calculating each distinct point once. Optimize hands
 * combination numbers to RunOrdered, gathers each combination's best within-limit design in
 * combination order, and ranks them by Score with stable sorts.
 */
#include "explore/optimizer.h"

#include "engine/api_rod_numbers.h"
#include "engine/calculation_progress.h"
#include "explore/ordered_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace explore {

namespace {

using ZelkEngine::CalculationCase;

// How good a design is: within every limit before beyond any; then the least power (within) or
// the least excess (beyond); then the least rod loading. A failed design ranks last.
struct Score {
    // The defaults are a failed design with infinite measures; evaluate leaves them on a failed
    // calculation, so it ranks behind every other.
    int m_class = 2;  // 0 within the limits, 1 beyond them, 2 failed
    double m_first = std::numeric_limits<double>::infinity();
    double m_second = std::numeric_limits<double>::infinity();

    bool operator<(const Score& other) const {
        return std::tie(m_class, m_first, m_second) <
               std::tie(other.m_class, other.m_first, other.m_second);
    }
};

// A key searched on ordered steps.
struct Dimension {
    std::size_t m_spec;  // index into the request's space
    // Step values in search order: a real range as given, a demoted list sorted and without
    // duplicates.
    std::vector<double> m_values;
};

struct Point {
    Score m_score;
    Evaluation m_evaluation;
    Ratings m_ratings;
    std::vector<double> m_values;
};

struct CombinationResult {
    std::uint64_t m_tried = 0;
    std::uint64_t m_passed = 0;
    // Set only when the combination's chosen point meets every limit.
    bool m_hasBest = false;
    RankedDesign m_best;
    Score m_score;
};

class Search {
public:
    explicit Search(const OptimizeRequest& request)
        : m_request(request), m_engine(CancellableEngine(request.m_cancel)) {
        const std::vector<VarySpec>& space = request.m_space;
        for (const VarySpec& vary : space) {
            m_keys.push_back(vary.m_key);
        }
        std::vector<std::size_t> discrete;
        for (std::size_t i = 0; i < space.size(); ++i) {
            const bool continuous = space[i].m_isRange && space[i].m_key->m_kind == KeyKind::kReal;
            if (continuous) {
                m_dimensions.push_back({i, space[i].m_values});
            } else {
                discrete.push_back(i);
            }
        }
        // Too many combinations: the longest lists become ordered steps of the local search.
        const auto combinations = [&] {
            // Counted in double so a product of many long lists cannot overflow; a list with no
            // values makes it zero, and then no combination is run.
            double count = 1.0;
            for (std::size_t i : discrete) {
                count *= static_cast<double>(space[i].m_values.size());
            }
            return count;
        };
        // Lists of 10, 30 and 20 values make 6000 combinations, above 4096, so the 30-value list
        // moves to the steps, leaving 200; ties go to the first longest.
        while (!discrete.empty() &&
               combinations() > static_cast<double>(request.m_maxCombinations)) {
            const auto longest = std::max_element(
                discrete.begin(), discrete.end(), [&](std::size_t a, std::size_t b) {
                    return space[a].m_values.size() < space[b].m_values.size();
                });
            std::vector<double> steps = space[*longest].m_values;
            std::sort(steps.begin(), steps.end());
            steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
            m_dimensions.push_back({*longest, steps});
            discrete.erase(longest);
        }
        m_discrete = discrete;
        m_combinations = static_cast<std::uint64_t>(combinations());
    }

    std::uint64_t Combinations() const { return m_combinations; }

    CombinationResult Run(std::uint64_t combination) const {
        std::vector<double> values(m_request.m_space.size(), 0.0);
        // Mixed-radix decoding, last discrete key fastest: with lists of 3 and 4 values,
        // combination 7 takes the fourth value of the second list and the second of the first.
        for (std::size_t i = m_discrete.size(); i-- > 0;) {
            const std::vector<double>& choices = m_request.m_space[m_discrete[i]].m_values;
            values[m_discrete[i]] = choices[combination % choices.size()];
            combination /= choices.size();
        }
        CombinationResult result;
        // Points by step vector: a probe already calculated costs nothing, and the budget counts
        // distinct designs. std::map keeps references valid across inserts, which comparing two
        // at() calls relies on.
        std::map<std::vector<std::size_t>, Point> tried;
        const auto at = [&](const std::vector<std::size_t>& steps) -> const Point& {
            auto found = tried.find(steps);
            if (found != tried.end()) {
                return found->second;
            }
            // Only the step dimensions are written; the discrete ones keep the combination's
            // choices.
            for (std::size_t d = 0; d < m_dimensions.size(); ++d) {
                values[m_dimensions[d].m_spec] = m_dimensions[d].m_values[steps[d]];
            }
            Point point = evaluate(values);
            ++result.m_tried;
            if (point.m_score.m_class == 0) {
                ++result.m_passed;
            }
            return tried.emplace(steps, std::move(point)).first->second;
        };
        const auto budgetLeft = [&] {
            return tried.size() < static_cast<std::size_t>(m_request.m_maxSearchDesigns);
        };

        // A coarse scan: up to five evenly spaced steps of each key (three beyond three keys).
        const std::size_t dims = m_dimensions.size();
        const std::size_t scan = dims > 3 ? 3 : 5;
        std::vector<std::vector<std::size_t>> scanSteps(dims);
        std::size_t stride = 1;
        for (std::size_t d = 0; d < dims; ++d) {
            const std::size_t n = m_dimensions[d].m_values.size();
            const std::size_t m = std::min(n, scan);
            for (std::size_t j = 0; j < m; ++j) {
                // Rounded, evenly spaced indices including both ends: 11 steps scanned 5 times
                // give 0, 3, 5, 8 and 10, with a stride of 2. With no dimensions the scan is one
                // empty step vector, one design.
                scanSteps[d].push_back(m == 1 ? 0 : (j * (n - 1) + (m - 1) / 2) / (m - 1));
            }
            if (m > 1) {
                stride = std::max(stride, (n - 1) / (m - 1));
            }
        }
        std::vector<std::size_t> best(dims, 0);
        std::vector<std::size_t> counter(dims, 0);
        bool haveBest = false;
        // Walks every scan combination like an odometer, last dimension fastest, until the budget
        // is spent.
        for (bool more = true; more && budgetLeft();) {
            std::vector<std::size_t> steps(dims);
            for (std::size_t d = 0; d < dims; ++d) {
                steps[d] = scanSteps[d][counter[d]];
            }
            // Strictly better only, so on a tie the point reached first stays best.
            if (!haveBest || at(steps).m_score < at(best).m_score) {
                best = steps;
                haveBest = true;
            }
            more = false;
            for (std::size_t d = dims; d-- > 0;) {
                if (++counter[d] < scanSteps[d].size()) {
                    more = true;
                    break;
                }
                counter[d] = 0;
            }
        }
        // A pattern search from the best of the scan, its stride halving down to one step.
        for (std::size_t h = std::max<std::size_t>(1, (stride + 1) / 2);
             dims > 0 && budgetLeft();) {
            std::vector<std::size_t> next = best;
            for (std::size_t d = 0; d < dims && budgetLeft(); ++d) {
                const std::size_t n = m_dimensions[d].m_values.size();
                for (int direction : {-1, 1}) {
                    std::vector<std::size_t> probe = best;
                    // Probes outside steps 0 to n-1 are skipped; the check comes before the
                    // subtraction because steps are unsigned.
                    if (direction < 0 ? best[d] < h : best[d] + h >= n) {
                        continue;
                    }
                    probe[d] = direction < 0 ? best[d] - h : best[d] + h;
                    // A round moves to the best of all probes around best, not the first better
                    // one; with none better the step halves, and a round at step one without gain
                    // ends the search.
                    if (budgetLeft() && at(probe).m_score < at(next).m_score) {
                        next = probe;
                    }
                }
            }
            if (next != best) {
                best = next;
            } else if (h == 1) {
                break;
            } else {
                h /= 2;
            }
        }
        const Point& chosen = at(best);
        result.m_score = chosen.m_score;
        // Only a point within every limit is offered for ranking; a combination whose best is
        // beyond a limit or failed still counts its tried designs.
        if (chosen.m_score.m_class == 0) {
            result.m_hasBest = true;
            result.m_best = {chosen.m_values, chosen.m_evaluation, chosen.m_ratings};
        }
        return result;
    }

private:
    Point evaluate(const std::vector<double>& values) const {
        Point point;
        point.m_values = values;
        Scenario copy;
        const Scenario& scenario = ScenarioWithValues(m_request.m_scenario, m_keys, values, copy);
        point.m_evaluation = Evaluate(
            scenario,
            [&](CalculationCase& c) {
                // Fixed keys first and every searched key after, so a searched value wins over a
                // fixed one on the same key.
                if (m_request.m_fixed) {
                    m_request.m_fixed(c);
                }
                for (std::size_t i = 0; i < values.size(); ++i) {
                    m_request.m_space[i].m_key->m_set(c, values[i]);
                }
            },
            m_engine);
        DropCurves(point.m_evaluation.m_calculated);
        if (!point.m_evaluation.m_succeeded) {
            return point;
        }
        const ZelkEngine::ZelkResults& r = point.m_evaluation.m_calculated.Results;
        point.m_ratings = RatingsOf(point.m_evaluation.m_calculated, m_request.m_equipment);
        const double excess = Excess(point.m_ratings, m_request.m_limits);
        // Beyond a limit: ranked by excess, then power. Within: by polished rod power, then rod
        // loading.
        if (excess > 0.0) {
            point.m_score = {1, excess, r.PolishedRodPower};
        } else {
            point.m_score = {0, r.PolishedRodPower, point.m_ratings.m_rodLoading};
        }
        return point;
    }

    // Held by reference, so the request must outlive the search; Run changes no member and keeps
    // its state in locals.
    const OptimizeRequest& m_request;
    const design::EngineRun m_engine;
    std::vector<const CaseKey*> m_keys;
    std::vector<Dimension> m_dimensions;
    std::vector<std::size_t> m_discrete;
    std::uint64_t m_combinations = 1;
};

}  // namespace

OptimizeResult Optimize(const OptimizeRequest& request) {
    const Search search(request);
    OptimizeResult result;
    result.m_combinations = search.Combinations();
    // The best of each combination, in combination order; ranked at the end.
    std::vector<std::pair<Score, RankedDesign>> candidates;
    // next is changed only by read, which runs one thread at a time, and done only by write, which
    // runs on the calling thread.
    std::uint64_t next = 0;
    std::uint64_t done = 0;
    RunControl control;
    control.m_cancel = request.m_cancel;
    control.m_blockSize = 1;
    if (request.m_progress) {
        control.m_progress = [&](std::uint64_t) {
            request.m_progress(done, result.m_combinations);
        };
    }
    try {
        const RunEnd end = RunOrdered<std::uint64_t, CombinationResult>(
            request.m_jobs,
            [&](std::uint64_t& combination) {
                if (next == result.m_combinations) {
                    return false;
                }
                combination = next++;
                return true;
            },
            [&](std::uint64_t& combination, CombinationResult& out) {
                out = search.Run(combination);
            },
            [&](CombinationResult& out) {
                ++done;
                result.m_tried += out.m_tried;
                result.m_passed += out.m_passed;
                if (out.m_hasBest) {
                    candidates.emplace_back(out.m_score, std::move(out.m_best));
                    // Keep only what can still be ranked.
                    if (candidates.size() > 2 * request.m_top + 16) {
                        std::stable_sort(
                            candidates.begin(), candidates.end(),
                            [](const auto& a, const auto& b) { return a.first < b.first; });
                        candidates.resize(request.m_top);
                    }
                }
                return true;
            },
            control);
        result.m_cancelled = end == RunEnd::kCancelled;
    } catch (const ZelkEngine::CalculationCancelled&) {
        result.m_cancelled = true;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < candidates.size() && i < request.m_top; ++i) {
        result.m_ranked.push_back(std::move(candidates[i].second));
    }
    return result;
}

const std::vector<double>& ApiPlungerSizes() {
    static const std::vector<double> sizes = {1.06, 1.25, 1.5,  1.75, 2.0,
                                              2.25, 2.5,  2.75, 3.25, 3.75};
    return sizes;
}

std::vector<VarySpec> DefaultSearchSpace(const CalculationCase& base, const Equipment& equipment) {
    std::vector<VarySpec> space;
    VarySpec plunger;
    plunger.m_key = FindCaseKey("PumpDiameter");
    for (double size : ApiPlungerSizes()) {
        // Only plungers no wider than the tubing's inside diameter; if none fit, the space has no
        // plunger key.
        if (size <= base.Inputs.TubingID) {
            plunger.m_values.push_back(size);
        }
    }
    if (!plunger.m_values.empty()) {
        space.push_back(plunger);
    }
    if (base.Inputs.RodType == 0) {
        VarySpec rods;
        rods.m_key = FindCaseKey("RodNumber");
        for (std::int32_t number : ZelkEngine::ApiRodNumbers()) {
            rods.m_values.push_back(number);
        }
        space.push_back(rods);
    }
    VarySpec stroke;
    stroke.m_key = FindCaseKey("StrokeLength");
    stroke.m_isRange = true;
    // Whole inches from half the longest stroke, rounded up, to the longest, rounded down: 100.5
    // gives 50 to 100, 51 values.
    const double longest = std::floor(equipment.m_stroke);
    for (double s = std::ceil(longest / 2.0); s <= longest; s += 1.0) {
        stroke.m_values.push_back(s);
    }
    if (stroke.m_values.empty()) {
        stroke.m_values.push_back(equipment.m_stroke);
    }
    space.push_back(stroke);
    return space;
}

}  // namespace explore
