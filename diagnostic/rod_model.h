#pragma once

#include <vector>

namespace ZelkEngine {
struct CalculationCase;
}

namespace diagnostic {

/// One rod section of uniform material, as the wave equation sees it.
struct Taper {
    double m_lengthFt = 0.0;
    double m_stiffnessLb = 0.0;      ///< E x A
    double m_massPerFootSlug = 0.0;  ///< weight per foot / g, slug/ft
};

/// What the diagnostic needs of a design: the rod string taper by taper, the loads the predictive
/// engine adds at the polished rod, the fluid load, the tubing, the plunger and the damping.
/// Everything in the engine's oilfield units.
struct RodModel {
    std::vector<Taper> m_tapers;  ///< top first; their lengths add up to the depth
    double m_depthFt = 0.0;
    double m_buoyantRodWeightLb = 0.0;    ///< Wrf, as the engine computes it
    double m_sinkerBarTermLb = 0.0;       ///< buoyant sinker bar weight the engine adds on top
    double m_designFluidLoadLb = 0.0;     ///< Fo of the design, never negative
    double m_tubingStretchFtPerLb = 0.0;  ///< tubing stretch per pound of fluid load; 0 anchored
    bool m_isAnchored = false;
    bool m_hasTubingArea = true;  ///< false when the tubing's wall has no area
    double m_plungerAreaIn2 = 0.0;
    double m_pumpEfficiency = 1.0;    ///< fraction
    double m_dampingFactor = 0.0;     ///< the design's dimensionless damping D
    double m_designStrokeRate = 0.0;  ///< strokes/min

    /// The damping coefficient c (1/s) of a damping factor, converted as the engine converts it:
    /// with one wave speed of 16,500 ft/s for every taper, c = D x 16,500 pi / (2 L).
    double DampingCoefficient(double dampingFactor) const;
};

/// The rod model of a case with the engine's own tables and formulas. The design is checked as
/// the engine checks it first (code 1), and taper lookups fail with their engine codes; both as
/// ZelkEngine::ZelkCalculatorException. The pump intake pressure is the case's entered one; with
/// the pressure from the productivity index it is the one the engine's first solve takes (the
/// surface stroke as the pump stroke), raised to the casing pressure.
RodModel RodModelOf(const ZelkEngine::CalculationCase& calculationCase);

}  // namespace diagnostic
