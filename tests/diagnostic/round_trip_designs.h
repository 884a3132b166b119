#pragma once

#include "diagnostic/diagnostic_result.h"
#include "diagnostic/rod_model.h"
#include "engine/calculation_case.h"

#include <string>
#include <vector>

namespace diagnostic {

/// A design whose predicted surface card is diagnosed back to its pump card.
struct RoundTripDesign {
    std::string m_name;
    ZelkEngine::CalculationCase m_case;
};

/// The designs of the round trip: single taper, three steel tapers, fiberglass over steel,
/// sinker bars, a high damping factor, anchored tubing and a deep string.
std::vector<RoundTripDesign> RoundTripDesigns();

/// Calculates the case on the fine grid of the round trip (2000 time steps, dX at most 25 ft).
ZelkEngine::CalculationCase PredictOnFineGrid(ZelkEngine::CalculationCase calculationCase);

/// The predicted surface card of a calculated case, every point as the engine gives it (the first
/// repeated at the end), at the case's stroke rate.
SurfaceCard PredictedSurfaceCard(const ZelkEngine::CalculationCase& calculated);

/// How far a diagnosed pump card lies from the engine's own, point by point in time.
struct RoundTripError {
    double m_rmsLoadPercent = 0.0;  ///< of the predicted pump card's load range
    double m_maxLoadPercent = 0.0;
    double m_maxPositionPercent = 0.0;  ///< of the predicted pump stroke
    double m_netStrokeErrorIn = 0.0;    ///< diagnosed net stroke less the engine's pump stroke
};

/// Surface loads (lb, dynamic part only) that hold the given pump loads under the given surface
/// positions, both at equal time steps over one stroke, on the rod model at a damping factor:
/// the diagnostic run backwards, with every harmonic the points carry. It makes cards the engine
/// cannot, such as a pump that does not fill.
std::vector<double> SurfaceLoadsFor(const RodModel& model, double strokeRate, double damping,
                                    const std::vector<double>& surfacePositionsIn,
                                    const std::vector<double>& pumpLoadsLb);

/// A card of the default design whose pump does not fill: the predicted card's surface motion,
/// with the pump load held at the fluid load on the downstroke until the plunger has come down to
/// `poundShare` of its stroke above the bottom. 2000 points, the first not repeated.
SurfaceCard FluidPoundCard(double poundShare);

RoundTripError CompareWithPrediction(const ZelkEngine::CalculationCase& calculated,
                                     const DiagnosticResult& diagnosed);

}  // namespace diagnostic
