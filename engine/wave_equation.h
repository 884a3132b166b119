#pragma once

#include "engine/calculation_progress.h"
#include "engine/element_properties.h"

#include <cstdint>
#include <vector>

namespace ZelkEngine {

struct CalculationCase;

/// Pump valve states of the bottom boundary condition.
enum class PumpState {
    BottomTransfer = 1,  ///< plunger at rest at the bottom, both valves closed, load 0..Fo
    Upstroke = 2,        ///< plunger rising, travelling valve closed, load Fo
    TopTransfer = 3,     ///< plunger at rest at the top, load 0..Fo
    Downstroke = 4,      ///< plunger falling, travelling valve open, load 0
};

/// State changes one time step may go through before its last solution is accepted: the valve
/// tests can alternate forever at a point where the load sits exactly on a threshold.
constexpr int kMaxStateChangesPerStep = 10;

/// Time discretisation of one solve: C strokes of K steps and the coefficients of the implicit
/// backward difference scheme for u'' + c u' (a2 multiplies the new displacement).
struct TimeGrid {
    std::int32_t m_cycles = 3;  ///< strokes simulated, the last one recorded
    double m_period = 0.0;      ///< stroke period T, s
    double m_dt = 0.0;          ///< time step, s
    double m_damping = 0.0;     ///< damping coefficient c, 1/s
    double m_a2 = 0.0;          ///< 1/s^2
    double m_a1 = 0.0;          ///< 1/s^2
    double m_a0 = 0.0;          ///< 1/s^2
};

/// The time grid of the case at its current stroke rate and time steps per stroke.
TimeGrid TimeGridOf(const CalculationCase& calculationCase);

/// What one solve integrates over, as the driver prepares it: the rod string cut into M
/// elements, the surface unit's motion over one stroke, and the plunger and top rod areas.
struct WaveEquationInputs {
    std::int32_t m_elementCount = 0;  ///< M
    double m_dx = 0.0;                ///< element length, ft
    /// Couplings of node j to the node above and below, 1/s^2 (see ElementProperties).
    std::vector<double> m_coupleUp;
    std::vector<double> m_coupleDown;
    std::vector<double> m_stiffness;  ///< N[i] = E x A of element i, lb (index 0..M)
    JunctionElement m_junction;       ///< the fiberglass/steel boundary element
    /// Per time-step point of one stroke (see UnitMotion): torque factor, polished rod position
    /// (in; shifted by the solve to start from its lowest point) and its fraction of the stroke.
    std::vector<double> m_torqueFactor;
    std::vector<double> m_position;
    std::vector<double> m_positionFraction;
    double m_plungerArea = 0.0;  ///< ap, in^2
    double m_topArea = 0.0;      ///< cross-section of the top rod, in^2
};

/// Integrates the damped wave equation of the rod string over C strokes with the implicit
/// second-order backward difference scheme, driven by the polished rod position and closed by
/// the pump valve model. Writes the pump intake pressure used, Fo, Kt, the fluid level, Fo/SKr,
/// Wrf + Fo, PPRL, MPRL, the pump stroke, Sp/S, the production rate and the five load and
/// motion curves, and runs the torque, rod loading and fiberglass junction analyses on the last
/// stroke. The position of `rod` is shifted to start from its lowest point. Work arrays are
/// sized before the time loop; nothing is allocated inside it. With a tracker the work done is
/// reported to it at the end of every stroke and about every ProgressTracker::kCheckInterval
/// element-steps, and the solve ends with CalculationCancelled when it is told to stop.
void SolveWaveEquation(CalculationCase& calculationCase, WaveEquationInputs& rod,
                       ProgressTracker* tracker = nullptr);

}  // namespace ZelkEngine
