#pragma once

#include "engine/wave_equation.h"

#include <cstddef>

// The pump at the bottom of the rod string, as the wave equation solver closes its system with it.
// Used by SolveWaveEquation alone; its functions are inline so that the time loop keeps them in
// registers.

namespace ZelkEngine {

// The bottom boundary: the pump. Row M-1 of each valve state expresses u_M by u_{M-1} and
// u_{M-2}, folded into its lower and diagonal coefficients (fixed per state) and its right-hand
// side (which moves with the rest positions P1 and P3). These are the solve's invariants, grouped
// as the full expressions group them, so that every rounding stays as it was.
struct PumpBoundary {
    struct Row {
        double m_lower;
        double m_lowerShift;    // m_lower less the base lower coefficient
        double m_inversePivot;  // of the last row after the forward elimination
    };

    /// The invariants for the rod, the tubing stretch (ft/lb) and the fluid load (lb);
    /// lowerBase and diagBase are row M-1 without the pump condition, factor the forward
    /// elimination factors of the rows above it.
    PumpBoundary(const WaveEquationInputs& rod, double stretch, double load, double lowerBase,
                 double diagBase, const double* factor);

    double dx;
    double ct;
    double fo;
    double nAbove;
    double threeNBottom;
    double transferWeight;  // 3 N_M + N_{M-1}
    double twoDx;
    double twoDxFo;
    double upstrokeShift;
    double upCoefficient;  // multiplies u_M in row M-1
    double q;
    Row transferRow;
    Row movingRow;
    double upstrokeRhs;
};

inline PumpBoundary::PumpBoundary(const WaveEquationInputs& rod, double stretch, double load,
                                  double lowerBase, double diagBase, const double* factor)
    : dx(rod.m_dx), ct(stretch), fo(load) {
    const std::size_t m = static_cast<std::size_t>(rod.m_elementCount);
    const std::size_t last = m - 1;
    const double nBottom = rod.m_stiffness[m];
    nAbove = rod.m_stiffness[m - 1];
    upCoefficient = -rod.m_coupleDown[last];
    q = 2.0 * dx + 3.0 * ct * nBottom;
    twoDx = 2.0 * dx;
    threeNBottom = 3.0 * nBottom;
    transferWeight = threeNBottom + nAbove;
    twoDxFo = twoDx * fo;
    upstrokeShift = twoDxFo / threeNBottom;
    auto makeRow = [&](double lo, double di) {
        const double pivotLast = last == 1 ? di : di - lo * factor[last - 1];
        return Row{lo, lo - lowerBase, 1.0 / pivotLast};
    };
    transferRow = makeRow(lowerBase - ct * upCoefficient * nAbove / q,
                          diagBase + ct * upCoefficient * (3.0 * nBottom + nAbove) / q);
    movingRow = makeRow(lowerBase - upCoefficient * nAbove / (3.0 * nBottom),
                        diagBase + upCoefficient * (1.0 + nAbove / (3.0 * nBottom)));
    upstrokeRhs = 2.0 * dx * upCoefficient * fo / (3.0 * nBottom);
}

// The pump's valve state and the rest positions it depends on: the plunger stands still at the
// bottom (both valves closed, load 0..Fo), rises with the travelling valve closed (load Fo),
// stands still at the top, and falls with the travelling valve open (load 0).
struct PumpValves {
    explicit PumpValves(const PumpBoundary& b);

    /// The right-hand side of row M-1 in the present state.
    double rowRhs(const PumpBoundary& b, double rhsBase) const;
    /// u_M from u_{M-1} and u_{M-2} in the present state.
    double pumpDisplacement(const PumpBoundary& b, double uM1, double uM2) const;
    /// The state the solution calls for, with the pump load it gives; `previous` is u_M of the
    /// step before.
    PumpState nextState(const PumpBoundary& b, double uM, double uM1, double uM2, double previous,
                        double& load) const;
    /// Enters a new state; a rest state keeps the plunger where the step before left it.
    void enter(const PumpBoundary& b, PumpState next, double previous);

    PumpState state = PumpState::BottomTransfer;
    double p1 = 0.0;  // plunger rest position of BottomTransfer, ft
    double p3 = 0.0;  // plunger rest position of TopTransfer, ft
    double bottomRhs;
    double topRhs;
    double bottomRest;
    double topRest;
};

inline PumpValves::PumpValves(const PumpBoundary& b)
    : bottomRhs(2.0 * b.dx * b.upCoefficient * p1 / b.q),
      topRhs(2.0 * b.dx * b.upCoefficient * (p3 - b.ct * b.fo) / b.q),
      bottomRest(b.twoDx * p1),
      topRest(b.twoDx * p3) {}

inline double PumpValves::rowRhs(const PumpBoundary& b, double rhsBase) const {
    double r = rhsBase;
    switch (state) {
        case PumpState::BottomTransfer:
            r -= bottomRhs;
            break;
        case PumpState::Upstroke:
            r += b.upstrokeRhs;
            break;
        case PumpState::TopTransfer:
            r -= topRhs;
            break;
        case PumpState::Downstroke:
            break;
    }
    return r;
}

inline double PumpValves::pumpDisplacement(const PumpBoundary& b, double uM1, double uM2) const {
    switch (state) {
        case PumpState::BottomTransfer:
            return (b.ct * (b.transferWeight * uM1 - b.nAbove * uM2) + bottomRest) / b.q;
        case PumpState::Upstroke:
            return uM1 + (uM1 - uM2) * b.nAbove / b.threeNBottom - b.upstrokeShift;
        case PumpState::TopTransfer:
            return (topRest - b.ct * (b.twoDxFo - b.transferWeight * uM1 + b.nAbove * uM2)) / b.q;
        case PumpState::Downstroke:
            return uM1 + (uM1 - uM2) * b.nAbove / b.threeNBottom;
    }
    return 0.0;
}

// Only the two rest states need the pump load from the solution; the moving states carry a
// fixed load and test the plunger's direction instead.
inline PumpState PumpValves::nextState(const PumpBoundary& b, double uM, double uM1, double uM2,
                                       double previous, double& load) const {
    switch (state) {
        case PumpState::BottomTransfer:
        case PumpState::TopTransfer: {
            const double force = -(b.threeNBottom * (uM - uM1) - b.nAbove * (uM1 - uM2)) / b.twoDx;
            load = force;
            if (force > b.fo) {
                return PumpState::Upstroke;
            }
            if (force < 0.0) {
                return PumpState::Downstroke;
            }
            return state;
        }
        case PumpState::Upstroke:
            load = b.fo;
            return uM < previous ? PumpState::TopTransfer : state;
        case PumpState::Downstroke:
            load = 0.0;
            return uM > previous ? PumpState::BottomTransfer : state;
    }
    return state;
}

inline void PumpValves::enter(const PumpBoundary& b, PumpState next, double previous) {
    if (next == PumpState::TopTransfer) {
        p3 = previous;
        topRhs = 2.0 * b.dx * b.upCoefficient * (p3 - b.ct * b.fo) / b.q;
        topRest = b.twoDx * p3;
    } else if (next == PumpState::BottomTransfer) {
        p1 = previous;
        bottomRhs = 2.0 * b.dx * b.upCoefficient * p1 / b.q;
        bottomRest = b.twoDx * p1;
    }
    state = next;
}

}  // namespace ZelkEngine
