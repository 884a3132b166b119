#include "diagnostic/pump_card_features.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace diagnostic {

namespace {

// The load levels are taken where the valves are surely settled: the upper level on the upper
// part of the upstroke (a transfer along the tubing stretch can take a good part of the lower
// one), the lower level from the downstroke loads below the middle of the two.
constexpr double kUpperWindowFrom = 0.5;
constexpr double kUpperWindowTo = 0.9;
// Two levels closer than this share of the larger load's size are no valve action.
constexpr double kLeastLevelGap = 0.02;
constexpr double kLowerQuarter = 0.25;
constexpr double kUpperQuarter = 0.75;

// Median of the finite values; NaN when there are none.
double median(std::vector<double> values) {
    values.erase(
        std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }),
        values.end());
    if (values.empty()) {
        return std::nan("");
    }
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                     values.end());
    double upper = values[middle];
    if (values.size() % 2 == 0) {
        const double lower =
            *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
        return 0.5 * (lower + upper);
    }
    return upper;
}

// A load crossing a level between points a and b, at a position interpolated between theirs.
struct Crossing {
    double m_position;
    std::size_t m_step;  // steps of the walk to point b
};

// Walks the card in time from point `from` (cyclic) over the steps first..last and returns the
// first (or, with `lastOne`, the last) step where the load crosses `level`, rising or falling.
std::optional<Crossing> crossing(const std::vector<double>& p, const std::vector<double>& f,
                                 std::size_t from, std::size_t first, std::size_t last,
                                 double level, bool rising, bool lastOne) {
    const std::size_t n = p.size();
    std::optional<Crossing> found;
    for (std::size_t step = first; step <= last; ++step) {
        const std::size_t a = (from + step - 1) % n;
        const std::size_t b = (from + step) % n;
        const bool crossed =
            rising ? (f[a] < level && f[b] >= level) : (f[a] > level && f[b] <= level);
        if (crossed) {
            const double t = (level - f[a]) / (f[b] - f[a]);
            found = Crossing{p[a] + t * (p[b] - p[a]), step};
            if (!lastOne) {
                break;
            }
        }
    }
    return found;
}

}  // namespace

double SignedCardArea(const std::vector<double>& positionsIn, const std::vector<double>& loadsLb) {
    const std::size_t n = std::min(positionsIn.size(), loadsLb.size());
    double twice = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        twice += loadsLb[k] * positionsIn[next] - loadsLb[next] * positionsIn[k];
    }
    return 0.5 * twice;
}

PumpCardFeatures FeaturesOf(const std::vector<double>& p, const std::vector<double>& f) {
    PumpCardFeatures out;
    const std::size_t n = std::min(p.size(), f.size());
    if (n < 3) {
        return out;
    }
    const auto [lowest, highest] =
        std::minmax_element(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n));
    const std::size_t bottom = static_cast<std::size_t>(lowest - p.begin());
    const std::size_t top = static_cast<std::size_t>(highest - p.begin());
    out.m_lowestPositionIn = *lowest;
    out.m_highestPositionIn = *highest;
    out.m_grossStrokeIn = *highest - *lowest;
    out.m_areaInLb = SignedCardArea(p, f);
    const double gross = out.m_grossStrokeIn;
    if (!(gross > 0.0)) {
        return out;
    }
    const std::size_t upCount = (top + n - bottom) % n;    // steps bottom -> top
    const std::size_t downCount = (bottom + n - top) % n;  // steps top -> bottom

    std::vector<double> upper;
    for (std::size_t step = 0; step <= upCount; ++step) {
        const std::size_t k = (bottom + step) % n;
        const double share = (p[k] - *lowest) / gross;
        if (share >= kUpperWindowFrom && share <= kUpperWindowTo) {
            upper.push_back(f[k]);
        }
    }
    out.m_upperLoadLb = median(upper);
    double downMinimum = f[top];
    for (std::size_t step = 0; step <= downCount; ++step) {
        downMinimum = std::min(downMinimum, f[(top + step) % n]);
    }
    const double split = 0.5 * (out.m_upperLoadLb + downMinimum);
    std::vector<double> lower;
    for (std::size_t step = 0; step <= downCount; ++step) {
        const double load = f[(top + step) % n];
        if (load < split) {
            lower.push_back(load);
        }
    }
    out.m_lowerLoadLb = median(lower);
    const double range = out.m_upperLoadLb - out.m_lowerLoadLb;
    const double size = std::max(std::fabs(out.m_upperLoadLb), std::fabs(out.m_lowerLoadLb));
    if (!std::isfinite(range) || !(range > kLeastLevelGap * size)) {
        return out;
    }
    out.m_hasValveAction = true;
    const double quarter = out.m_lowerLoadLb + kLowerQuarter * range;
    const double threeQuarters = out.m_lowerLoadLb + kUpperQuarter * range;

    // The walk starts at the lowest load, which lies where the travelling valve is open, so it
    // meets the pickup first and the drop after it. Each transfer runs from its last crossing of
    // the near level to its first crossing of the far one: ringing before a transfer does not
    // stretch it.
    const std::size_t start = static_cast<std::size_t>(
        std::min_element(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(n)) - f.begin());
    const auto upFar = crossing(p, f, start, 1, n, threeQuarters, true, false);
    if (!upFar) {
        return out;
    }
    if (const auto upNear = crossing(p, f, start, 1, upFar->m_step, quarter, true, true)) {
        const double opens = upFar->m_position + 0.5 * (upFar->m_position - upNear->m_position);
        out.m_standingValveOpensIn = std::clamp(opens, *lowest, *highest);
        out.m_hasLoadPickup = true;
    }
    const auto downFar = crossing(p, f, start, upFar->m_step + 1, n, quarter, false, false);
    if (downFar) {
        if (const auto downNear = crossing(p, f, start, upFar->m_step + 1, downFar->m_step,
                                           threeQuarters, false, true)) {
            const double opens =
                downFar->m_position - 0.5 * (downNear->m_position - downFar->m_position);
            out.m_travellingValveOpensIn = std::clamp(opens, *lowest, *highest);
            out.m_hasLoadDrop = true;
        }
    }
    if (!out.m_hasLoadDrop) {
        return out;
    }
    out.m_netStrokeIn = out.m_travellingValveOpensIn - *lowest;
    // Without the upstroke's transfer the whole stroke counts as intake.
    const double intake = *highest - (out.m_hasLoadPickup ? out.m_standingValveOpensIn : *lowest);
    if (intake > 0.0) {
        out.m_fillagePercent = std::clamp(out.m_netStrokeIn / intake * 100.0, 0.0, 100.0);
    }
    return out;
}

}  // namespace diagnostic
