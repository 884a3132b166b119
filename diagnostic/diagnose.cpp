#include "diagnostic/diagnose.h"

#include "diagnostic/pump_card_features.h"
#include "diagnostic/surface_spectrum.h"
#include "engine/calculation_case.h"
#include "engine/engine_constants.h"
#include "engine/number_text.h"

#include <algorithm>
#include <cmath>

namespace diagnostic {

namespace {

// in-lb per minute in one horsepower (33,000 ft-lb/min).
constexpr double kInLbPerMinutePerHp = 396000.0;
// A card stroke rate this far from the design's is worth a word.
constexpr double kStrokeRateTolerance = 0.05;
// Compression below this share of the fluid load is more than the ringing of a valve event.
constexpr double kCompressionShare = 0.25;
// The damping search stops when its bracket is this narrow.
constexpr double kDampingTolerance = 1e-6;
constexpr int kMaxDampingTrials = 100;

std::string number(double value) {
    return ZelkEngine::DefaultFormatNumber(value);
}

// The points of the card to transform: a card that closes its loop by repeating its first point
// at the end has one point fewer in time.
std::size_t distinctPointsOf(const SurfaceCard& card, std::size_t count) {
    const bool closed = card.m_positionsIn[count - 1] == card.m_positionsIn[0] &&
                        card.m_loadsLb[count - 1] == card.m_loadsLb[0];
    return closed ? count - 1 : count;
}

void checkCard(const SurfaceCard& card, std::size_t count) {
    if (count < kMinimumCardPoints) {
        throw DiagnosticError(DiagnosticError::kTooFewPoints,
                              "The card has " + std::to_string(count) +
                                  " points; a diagnosis needs at least " +
                                  std::to_string(kMinimumCardPoints) + ".",
                              static_cast<double>(count));
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (!std::isfinite(card.m_positionsIn[k]) || !std::isfinite(card.m_loadsLb[k])) {
            throw DiagnosticError(DiagnosticError::kPointNotNumber,
                                  "Point " + std::to_string(k + 1) +
                                      " of the card has a position or load that is not a number.",
                                  static_cast<double>(k + 1));
        }
    }
    const double rate = card.m_strokeRate;
    if (rate == 0.0 || std::isnan(rate)) {
        throw DiagnosticError(DiagnosticError::kNoStrokeRate,
                              "The card carries no stroke rate; give the strokes per minute it "
                              "was recorded at.");
    }
    if (!(rate > 0.0) || !std::isfinite(rate)) {
        throw DiagnosticError(
            DiagnosticError::kBadStrokeRate,
            "The card's stroke rate of " + number(rate) + " strokes/min is not a positive number.",
            rate);
    }
}

struct Solution {
    std::vector<double> m_positions;
    std::vector<double> m_loads;
    PumpCardFeatures m_features;
};

void solveAt(const RodModel& model, const SurfaceSpectrum& spectrum, double period, double damping,
             Solution& solution) {
    spectrum.PumpCard(model, period, model.DampingCoefficient(damping), solution.m_positions,
                      solution.m_loads);
    solution.m_features = FeaturesOf(solution.m_positions, solution.m_loads);
}

// The pump's work per stroke less the work of lifting the fluid load over the net stroke: the
// rod string's losses grow with the damping, so the pump card's area falls as it rises.
double workMismatch(const RodModel& model, const SurfaceSpectrum& spectrum, double period,
                    double damping, Solution& solution) {
    solveAt(model, spectrum, period, damping, solution);
    const PumpCardFeatures& f = solution.m_features;
    const double net = std::isfinite(f.m_netStrokeIn) ? f.m_netStrokeIn : f.m_grossStrokeIn;
    return f.m_areaInLb - model.m_designFluidLoadLb * net;
}

// Damping factor at which the mismatch changes sign, by false position with the Illinois
// correction; false when the bracket [0, kMaxAutoDamping] holds no sign change.
bool findDamping(const RodModel& model, const SurfaceSpectrum& spectrum, double period,
                 Solution& solution, double& damping) {
    double a = 0.0;
    double b = kMaxAutoDamping;
    double ga = workMismatch(model, spectrum, period, a, solution);
    double gb = workMismatch(model, spectrum, period, b, solution);
    if (!std::isfinite(ga) || !std::isfinite(gb) || ga < 0.0 || gb > 0.0) {
        return false;
    }
    int side = 0;
    for (int trial = 0; trial < kMaxDampingTrials && b - a > kDampingTolerance; ++trial) {
        double c = (a * gb - b * ga) / (gb - ga);
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        const double gc = workMismatch(model, spectrum, period, c, solution);
        if (gc == 0.0) {
            a = b = c;
            break;
        }
        if (gc > 0.0) {
            a = c;
            ga = gc;
            if (side == 1) {
                gb *= 0.5;
            }
            side = 1;
        } else {
            b = c;
            gb = gc;
            if (side == -1) {
                ga *= 0.5;
            }
            side = -1;
        }
    }
    damping = 0.5 * (a + b);
    return true;
}

}  // namespace

bool DiagnosticResult::HasWarning(DiagnosticWarning warning) const {
    return std::find(m_warnings.begin(), m_warnings.end(), warning) != m_warnings.end();
}

int HarmonicsFor(std::size_t points) {
    // 2 sqrt(N): 28 harmonics for 200 points, 89 for 2000, 14 for 50.
    const int wanted = static_cast<int>(std::lround(2.0 * std::sqrt(static_cast<double>(points))));
    const int nyquist = static_cast<int>((points - 1) / 2);
    return std::max(1, std::min(wanted, nyquist));
}

DiagnosticResult Diagnose(const RodModel& model, const SurfaceCard& card,
                          const DiagnosticOptions& options) {
    const std::size_t count = std::min(card.m_positionsIn.size(), card.m_loadsLb.size());
    checkCard(card, count);
    if (!options.m_isAutoDamping && options.m_hasDampingFactor &&
        !(options.m_dampingFactor >= 0.0 && std::isfinite(options.m_dampingFactor))) {
        throw DiagnosticError(DiagnosticError::kBadDamping,
                              "The damping factor of " + number(options.m_dampingFactor) +
                                  " is not a number of 0 or more.",
                              options.m_dampingFactor);
    }
    const std::size_t points = distinctPointsOf(card, count);
    const auto [low, high] =
        std::minmax_element(card.m_positionsIn.begin(),
                            card.m_positionsIn.begin() + static_cast<std::ptrdiff_t>(count));
    if (!(*high > *low)) {
        throw DiagnosticError(DiagnosticError::kNoStroke,
                              "The card's positions do not change: it has no stroke.");
    }

    std::vector<double> positions(card.m_positionsIn.begin(),
                                  card.m_positionsIn.begin() + static_cast<std::ptrdiff_t>(points));
    std::vector<double> dynamicLoads(points);
    // The prediction adds the buoyant rod weight (and, on steel strings, the sinker bars) to
    // the dynamic load at the top; what the wave equation carries down is the rest.
    const double staticLoad = model.m_buoyantRodWeightLb + model.m_sinkerBarTermLb;
    for (std::size_t k = 0; k < points; ++k) {
        dynamicLoads[k] = card.m_loadsLb[k] - staticLoad;
    }
    const int wanted = options.m_harmonics > 0 ? options.m_harmonics : HarmonicsFor(points);
    const int harmonics = std::max(1, std::min(wanted, static_cast<int>((points - 1) / 2)));
    const SurfaceSpectrum spectrum(positions, dynamicLoads, harmonics);
    const double period = 60.0 / card.m_strokeRate;

    DiagnosticResult result;
    result.m_strokeRate = card.m_strokeRate;
    result.m_harmonics = harmonics;
    result.m_designFluidLoadLb = model.m_designFluidLoadLb;
    double damping = options.m_hasDampingFactor ? options.m_dampingFactor : model.m_dampingFactor;
    Solution solution;
    if (options.m_isAutoDamping) {
        double found = 0.0;
        if (!(model.m_designFluidLoadLb > 0.0)) {
            result.m_warnings.push_back(DiagnosticWarning::kNoFluidLoad);
        } else if (findDamping(model, spectrum, period, solution, found)) {
            damping = found;
            result.m_isAutoDamping = true;
        } else {
            result.m_warnings.push_back(DiagnosticWarning::kAutoDampingNotFound);
        }
    }
    solveAt(model, spectrum, period, damping, solution);
    result.m_dampingFactor = damping;
    // Numbers near the largest a double holds overflow on the way down the string.
    for (std::size_t k = 0; k < points; ++k) {
        if (!std::isfinite(solution.m_positions[k]) || !std::isfinite(solution.m_loads[k])) {
            throw DiagnosticError(DiagnosticError::kNotFinite,
                                  "The card's numbers are too large to be diagnosed.");
        }
    }

    const PumpCardFeatures& f = solution.m_features;
    const double lowest = f.m_lowestPositionIn;
    result.m_pumpPositionsIn.reserve(count);
    result.m_pumpLoadsLb.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t source = k < points ? k : 0;
        result.m_pumpPositionsIn.push_back(solution.m_positions[source] - lowest);
        result.m_pumpLoadsLb.push_back(solution.m_loads[source]);
    }
    const auto [minLoad, maxLoad] =
        std::minmax_element(solution.m_loads.begin(), solution.m_loads.end());
    result.m_peakPumpLoadLb = *maxLoad;
    result.m_minimumPumpLoadLb = *minLoad;
    result.m_grossStrokeIn = f.m_grossStrokeIn;
    result.m_netStrokeIn = f.m_netStrokeIn;
    result.m_fillagePercent = f.m_fillagePercent;
    result.m_fluidLoadLb = f.m_hasValveAction ? f.m_upperLoadLb - f.m_lowerLoadLb : kNotFound;
    result.m_standingValveOpensIn = f.m_standingValveOpensIn - lowest;
    result.m_travellingValveOpensIn = f.m_travellingValveOpensIn - lowest;
    result.m_pumpDisplacementBpd =
        ZelkEngine::kRateFactor * model.m_plungerAreaIn2 * result.m_netStrokeIn * card.m_strokeRate;
    result.m_productionRateBpd = result.m_pumpDisplacementBpd * model.m_pumpEfficiency;
    const std::vector<double> loads(card.m_loadsLb.begin(),
                                    card.m_loadsLb.begin() + static_cast<std::ptrdiff_t>(points));
    const double surfaceArea = SignedCardArea(positions, loads);
    result.m_polishedRodPowerHp = surfaceArea * card.m_strokeRate / kInLbPerMinutePerHp;
    result.m_pumpPowerHp = f.m_areaInLb * card.m_strokeRate / kInLbPerMinutePerHp;

    if (surfaceArea < 0.0) {
        result.m_warnings.push_back(DiagnosticWarning::kNegativeCardArea);
    }
    if (!f.m_hasValveAction || !f.m_hasLoadDrop) {
        result.m_warnings.push_back(DiagnosticWarning::kNoValveAction);
    } else if (result.m_fillagePercent < kLowFillagePercent) {
        result.m_warnings.push_back(DiagnosticWarning::kLowFillage);
    }
    if (!model.m_isAnchored &&
        (!model.m_hasTubingArea || (f.m_hasValveAction && !f.m_hasLoadPickup))) {
        result.m_warnings.push_back(DiagnosticWarning::kUnanchoredNoStretch);
    }
    if (model.m_designStrokeRate > 0.0 && std::fabs(card.m_strokeRate - model.m_designStrokeRate) >
                                              kStrokeRateTolerance * model.m_designStrokeRate) {
        result.m_warnings.push_back(DiagnosticWarning::kStrokeRateDiffers);
    }
    const double loadScale =
        std::max(model.m_designFluidLoadLb,
                 std::isfinite(result.m_fluidLoadLb) ? result.m_fluidLoadLb : 0.0);
    if (loadScale > 0.0 && result.m_minimumPumpLoadLb < -kCompressionShare * loadScale) {
        result.m_warnings.push_back(DiagnosticWarning::kNegativePumpLoad);
    }
    return result;
}

DiagnosticResult DiagnoseCase(const ZelkEngine::CalculationCase& calculationCase,
                              const SurfaceCard& card, const DiagnosticOptions& options) {
    return Diagnose(RodModelOf(calculationCase), card, options);
}

std::string WarningText(DiagnosticWarning warning) {
    switch (warning) {
        case DiagnosticWarning::kNegativeCardArea:
            return "The surface card runs counter-clockwise (negative area): its points may not "
                   "be in time order.";
        case DiagnosticWarning::kLowFillage:
            return "Pump fillage is below 60 %: the barrel does not fill (fluid pound or gas).";
        case DiagnosticWarning::kUnanchoredNoStretch:
            return "The tubing is not anchored and its stretch is not known or not seen on the "
                   "pump card: the fillage is taken over the gross stroke.";
        case DiagnosticWarning::kNoValveAction:
            return "The pump card shows no load transfer: net stroke, fillage and production "
                   "cannot be read from it.";
        case DiagnosticWarning::kAutoDampingNotFound:
            return "No damping factor up to 2 matches the pump's work to the fluid load times "
                   "the net stroke: the design's damping factor was used.";
        case DiagnosticWarning::kNoFluidLoad:
            return "The design's fluid load is zero, so the damping cannot be found "
                   "automatically: the design's damping factor was used.";
        case DiagnosticWarning::kStrokeRateDiffers:
            return "The card's stroke rate differs from the design's by more than 5 %.";
        case DiagnosticWarning::kNegativePumpLoad:
            return "The pump load falls well below zero: check the damping factor, the rod "
                   "string and the fluid specific gravity.";
    }
    return std::string();
}

}  // namespace diagnostic
