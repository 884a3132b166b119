#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace diagnostic {

/// A measured surface card: polished rod position and load, one point per equal time step over
/// one stroke, and the stroke rate it was recorded at.
struct SurfaceCard {
    std::vector<double> m_positionsIn;
    std::vector<double> m_loadsLb;
    double m_strokeRate = 0.0;  ///< strokes/min; 0 when the card carries none
};

/// How to diagnose: the damping factor (the design's unless given, or found automatically) and
/// the number of harmonics kept (chosen from the number of points unless given).
struct DiagnosticOptions {
    bool m_hasDampingFactor = false;
    double m_dampingFactor = 0.0;
    bool m_isAutoDamping = false;
    int m_harmonics = 0;
};

/// Things worth the user's attention in a diagnosis; the results are still given.
enum class DiagnosticWarning : std::int32_t {
    kNegativeCardArea = 1,     ///< the surface card runs counter-clockwise: points out of order?
    kLowFillage = 2,           ///< pump fillage below 60 %
    kUnanchoredNoStretch = 3,  ///< unanchored tubing whose stretch is neither known nor on the card
    kNoValveAction = 4,        ///< the pump card shows no load transfer: no net stroke or fillage
    kAutoDampingNotFound = 5,  ///< no damping matched the pump's work: the design's was used
    kNoFluidLoad = 6,          ///< the design's fluid load is zero: automatic damping impossible
    kStrokeRateDiffers = 7,    ///< the card's stroke rate differs from the design's by over 5 %
    kNegativePumpLoad = 8,     ///< the pump card goes well below zero load (compression)
};

/// Everything a diagnosis gives, in the engine's oilfield units.
struct DiagnosticResult {
    std::vector<double> m_pumpPositionsIn;  ///< from the lowest point, one per card point
    std::vector<double> m_pumpLoadsLb;      ///< one per card point
    double m_grossStrokeIn = 0.0;
    double m_netStrokeIn = 0.0;  ///< plunger travel with the travelling valve open
    double m_fillagePercent = 0.0;
    double m_fluidLoadLb = 0.0;          ///< between the two load levels of the pump card
    double m_designFluidLoadLb = 0.0;    ///< the design's Fo, for comparison
    double m_pumpDisplacementBpd = 0.0;  ///< net stroke x plunger area x stroke rate
    double m_productionRateBpd = 0.0;    ///< the displacement times the pump efficiency
    double m_peakPumpLoadLb = 0.0;
    double m_minimumPumpLoadLb = 0.0;
    double m_dampingFactor = 0.0;  ///< the damping used
    bool m_isAutoDamping = false;  ///< found by matching the pump's work
    double m_strokeRate = 0.0;     ///< strokes/min of the diagnosis
    int m_harmonics = 0;
    double m_polishedRodPowerHp = 0.0;    ///< from the surface card's area
    double m_pumpPowerHp = 0.0;           ///< from the pump card's area
    double m_standingValveOpensIn = 0.0;  ///< on the pump card's positions
    double m_travellingValveOpensIn = 0.0;
    std::vector<DiagnosticWarning> m_warnings;

    bool HasWarning(DiagnosticWarning warning) const;
};

/// Why a card cannot be diagnosed. The message names the problem in English; the code lets a
/// window show its own text.
class DiagnosticError : public std::runtime_error {
public:
    enum Code : std::int32_t {
        kTooFewPoints = 1,
        kNoStrokeRate = 2,
        kBadStrokeRate = 3,
        kPointNotNumber = 4,
        kBadDamping = 5,
        kNoStroke = 6,
        kNotFinite = 7,
    };
    DiagnosticError(Code code, const std::string& message, double value = 0.0)
        : std::runtime_error(message), m_code(code), m_value(value) {}
    Code code() const { return m_code; }
    /// The number the message is about: the point count, the point number, the stroke rate or
    /// the damping factor.
    double value() const { return m_value; }

private:
    Code m_code;
    double m_value;
};

/// English text of a warning (the command line's and the tests'; the window has its own).
std::string WarningText(DiagnosticWarning warning);

}  // namespace diagnostic
