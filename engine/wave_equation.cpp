#include "engine/wave_equation.h"

#include "engine/calculation_case.h"
#include "engine/engine_constants.h"
#include "engine/fiberglass_junction_loads.h"
#include "engine/pump_valves.h"
#include "engine/rod_loading.h"
#include "engine/torque_analysis.h"
#include "engine/validate_inputs.h"

#include <utility>

namespace ZelkEngine {

namespace {

// pi x 16,500: the damping factor D scales a coefficient of 16,500 pi / (2 L) per second.
constexpr double kDampingScale = 51836.27878423159;

// Smallest and largest of values[first..last], one pass for both. Ties and the comparisons are
// those of std::min_element and std::max_element, so the same elements are picked.
struct Extremes {
    double m_low;
    double m_high;
};

Extremes extremesOver(const std::vector<double>& values, std::size_t first, std::size_t last) {
    double low = values[first];
    double high = values[first];
    for (std::size_t k = first + 1; k <= last; ++k) {
        const double value = values[k];
        low = value < low ? value : low;
        high = high < value ? value : high;
    }
    return {low, high};
}

}  // namespace

TimeGrid TimeGridOf(const CalculationCase& calculationCase) {
    const double strokeRate = calculationCase.Inputs.StrokeRate;
    TimeGrid grid;
    grid.m_cycles =
        static_cast<std::int32_t>(CycleCountOf(strokeRate)) + calculationCase.Settings.ExtraStrokes;
    grid.m_period = 60.0 / strokeRate;
    grid.m_dt = grid.m_period / calculationCase.Settings.NTimeSteps;
    grid.m_damping =
        calculationCase.Settings.DampingFactor * kDampingScale * 0.5 / calculationCase.Inputs.Depth;
    grid.m_a2 = (2.0 / grid.m_dt + 1.5 * grid.m_damping) / grid.m_dt;
    grid.m_a1 = (5.0 / grid.m_dt + 2.0 * grid.m_damping) / grid.m_dt;
    grid.m_a0 = (4.0 / grid.m_dt + 0.5 * grid.m_damping) / grid.m_dt;
    return grid;
}

namespace {

// Values of one solve that the time loop does not change: the fluid load and the tubing stretch
// of step 1-4, and the grid.
struct SolveSetUp {
    double fo = 0.0;            ///< fluid load on the plunger, lb (not negative)
    double wrf = 0.0;           ///< buoyant rod weight, lb
    double ct = 0.0;            ///< tubing stretch per pound, ft/lb (0 when anchored)
    double sinkerWeight = 0.0;  ///< buoyant sinker bar weight, lb
    TimeGrid grid;
};

// Steps 1-4: the pump intake pressure, the fluid load, the tubing stretch and the sinker bars.
// Writes the values the results report of them.
SolveSetUp setUpSolve(CalculationCase& calculationCase, double ap) {
    const ZelkInputs& in = calculationCase.Inputs;
    ZelkSettings& set = calculationCase.Settings;
    ZelkResults& out = calculationCase.Results;
    const double depth = in.Depth;
    const double sg = set.FluidSpGrav;
    const double pumpEfficiency = set.PumpEfficiency;  // fraction during a calculation
    SolveSetUp setUp;

    // 1. Pump intake pressure: from the inflow of the rate of the previous solve in PI mode.
    double pip = set.PumpInletPressure;
    if (set.PressureType == 1) {
        pip = set.ReservoirPressure - ap * (pumpEfficiency * kRateFactor) * out.PumpStroke *
                                          in.StrokeRate / set.ProductivityIndex;
        if (pip < set.CasingPressure) {
            pip = set.CasingPressure;
        }
    }
    set.PumpInletPressure = pip;

    // 2. Fluid load on the plunger; the reported ratios keep a negative load, the model not.
    double fo = ap * (sg * kWaterGradient * depth - pip + set.TubingPressure);
    setUp.wrf = out.BuoyantRodWeight;
    out.WrfPlusFo = fo + setUp.wrf;
    out.FoOverSKr = fo / (out.RodSpringConstant * in.StrokeLength);
    const double level = (pip - set.CasingPressure) / (sg * kWaterGradient);
    out.FluidLevelAbovePump = level > 0.0 ? level : 0.0;
    if (fo < 0.0) {
        fo = 0.0;
    }
    out.FluidLoad = fo;
    setUp.fo = fo;

    // 3. Tubing stretch under the fluid load (none when anchored).
    const double tubingArea = kPi / 4.0 * (in.TubingOD * in.TubingOD - in.TubingID * in.TubingID);
    out.TubingSpringConstant = tubingArea * kTubingModulus / (12.0 * depth);
    setUp.ct = in.AnchoredTubing ? 0.0 : depth / tubingArea / kTubingModulus;

    // 4. Sinker bars hang below the steel string and add their buoyant weight at the top.
    setUp.sinkerWeight = kSinkerBarBuoyancy * set.SinkerWeight;
    setUp.grid = TimeGridOf(calculationCase);
    return setUp;
}

// 5. The tridiagonal system of rows 1..M-1 and its work arrays. Only row M-1 changes with the
// pump state. One block holds the lower coefficients, the elimination factors, the forward
// sweep, the four displacement levels and the surface boundary in feet.
struct RodSystem {
    RodSystem(const WaveEquationInputs& rod, const TimeGrid& grid, std::size_t steps);

    /// The fixed rows and the sweep, as plain pointers into `work` (copied into the time loop).
    struct Rows {
        std::size_t m;     ///< elements M
        std::size_t last;  ///< M - 1, the row the pump condition changes
        double* lower;
        double* inversePivot;
        double* factor;
        double* sweep;
        double* surfaceFeet;  ///< polished rod position per time-step point, ft
        double lowerBase;     ///< lower coefficient of row M-1 without the pump condition
        double diagBase;      ///< diagonal of row M-1 without the pump condition
    };
    /// The four displacement levels, ft (nodes 0..M): the step being solved and the three before.
    struct Levels {
        double* u;
        double* u1;
        double* u2;
        double* u3;
    };

    std::vector<double> work;
    Rows rows;
    Levels levels;
};

RodSystem::RodSystem(const WaveEquationInputs& rod, const TimeGrid& grid, std::size_t steps) {
    const std::vector<double>& coupleUp = rod.m_coupleUp;
    const std::vector<double>& coupleDown = rod.m_coupleDown;
    const double a2 = grid.m_a2;
    const std::size_t m = static_cast<std::size_t>(rod.m_elementCount);
    const std::size_t last = m - 1;
    const std::size_t nodes = m + 1;
    const std::size_t points = steps + 1;
    work.assign(4 * m + 4 * nodes + points, 0.0);
    double* const lower = work.data();
    double* const inversePivot = lower + m;
    double* const factor = inversePivot + m;
    double* const sweep = factor + m;
    double* const u = sweep + m;
    double* const surfaceFeet = u + 4 * nodes;
    levels = Levels{u, u + nodes, u + 2 * nodes, u + 3 * nodes};
    for (std::size_t j = 1; j < m; ++j) {
        lower[j] = -coupleUp[j];
    }
    const double lowerBase = lower[last];
    const double diagBase = a2 + coupleUp[last] + coupleDown[last];
    // Forward elimination factors of the rows above the last one never change; keeping the
    // reciprocal pivots takes the divisions out of the step-to-step dependency chain.
    for (std::size_t j = 1; j < last; ++j) {
        const double diag = a2 + coupleUp[j] + coupleDown[j];
        const double pivot = j == 1 ? diag : diag - lower[j] * factor[j - 1];
        factor[j] = -coupleDown[j] / pivot;
        inversePivot[j] = 1.0 / pivot;
    }
    // The surface position repeats every stroke: convert it once, not once per cycle.
    for (std::size_t k = 0; k < points; ++k) {
        surfaceFeet[k] = rod.m_position[k] / 12.0;
    }
    rows = Rows{m, last, lower, inversePivot, factor, sweep, surfaceFeet, lowerBase, diagBase};
}

// The curves of the last stroke, one value per time-step point.
struct StrokeRecord {
    StrokeRecord(std::size_t points, bool fiberglass);

    std::vector<double> pumpVelocity;   // ft/s until the end
    std::vector<double> pumpPosition;   // in
    std::vector<double> pumpLoad;       // lb
    std::vector<double> rodLoad;        // lb
    std::vector<double> junctionUpper;  // ft, fiberglass strings only
    std::vector<double> junctionLower;
};

StrokeRecord::StrokeRecord(std::size_t points, bool fiberglass)
    : pumpVelocity(points, 0.0),
      pumpPosition(points, 0.0),
      pumpLoad(points, 0.0),
      rodLoad(points, 0.0) {
    if (fiberglass) {
        junctionUpper.assign(points, 0.0);
        junctionLower.assign(points, 0.0);
    }
}

// The top boundary and the forward sweep: the right-hand sides of rows 1..M-2 swept in one pass,
// driven at node 0 by the polished rod. Returns the right-hand side of row M-1 before the pump
// condition; `swept` is the sweep's last value.
inline double sweepDown(const RodSystem::Rows& s, RodSystem::Levels v, const TimeGrid& grid,
                        double surfaceCouple, double firstInversePivot, double surface,
                        double topNode, double& swept) {
    const double a1 = grid.m_a1;
    const double a0 = grid.m_a0;
    const double dt2 = grid.m_dt * grid.m_dt;
    const std::size_t last = s.last;
    const double surfaceTerm = surfaceCouple * surface;
    swept = 0.0;
    if (last > 1) {
        swept = (a1 * topNode - a0 * v.u2[1] + v.u3[1] / dt2 + surfaceTerm) * firstInversePivot;
        s.sweep[1] = swept;
        for (std::size_t j = 2; j < last; ++j) {
            const double r = a1 * v.u1[j] - a0 * v.u2[j] + v.u3[j] / dt2;
            swept = (r - s.lower[j] * swept) * s.inversePivot[j];
            s.sweep[j] = swept;
        }
        return a1 * v.u1[last] - a0 * v.u2[last] + v.u3[last] / dt2;
    }
    return a1 * topNode - a0 * v.u2[1] + v.u3[1] / dt2 + surfaceTerm;
}

// One time step: the sweep, then back substitution under the pump's state until the state the
// solution gives is the one it was solved in (or the changes run out). Leaves the solution in
// v.u; returns u_M and the pump load.
inline void solveStep(const RodSystem::Rows& s, RodSystem::Levels v, const PumpBoundary& pump,
                      PumpValves& valves, const TimeGrid& grid, double surfaceCouple,
                      double firstInversePivot, double surface, double& topNode, double& uM,
                      double& load) {
    const std::size_t m = s.m;
    const std::size_t last = s.last;
    v.u[0] = surface;
    double swept = 0.0;
    const double rhsBase =
        sweepDown(s, v, grid, surfaceCouple, firstInversePivot, surface, topNode, swept);
    for (int changes = 0;; ++changes) {
        const bool transfer =
            valves.state == PumpState::BottomTransfer || valves.state == PumpState::TopTransfer;
        const PumpBoundary::Row row = transfer ? pump.transferRow : pump.movingRow;
        const double r = valves.rowRhs(pump, rhsBase);
        // With two elements u_{M-2} is the polished rod itself: the pump condition's term in it
        // is known and belongs on the right-hand side.
        const double uM1 = last == 1 ? (r - row.m_lowerShift * surface) * row.m_inversePivot
                                     : (r - row.m_lower * swept) * row.m_inversePivot;
        v.u[last] = uM1;
        double below = uM1;  // kept in a register along the chain
        for (std::size_t j = last - 1; j >= 1; --j) {
            below = s.sweep[j] - s.factor[j] * below;
            v.u[j] = below;
        }
        topNode = last == 1 ? uM1 : below;
        const double uM2 = v.u[last - 1];
        uM = valves.pumpDisplacement(pump, uM1, uM2);
        v.u[m] = uM;
        const double previous = v.u1[m];
        const PumpState next = valves.nextState(pump, uM, uM1, uM2, previous, load);
        if (next == valves.state || changes == kMaxStateChangesPerStep) {
            break;
        }
        valves.enter(pump, next, previous);
    }
}

// 6. The time loop: C strokes of K steps, the last one recorded. No allocation in it. The grid,
// the rows, the levels and the pump are copied into locals so that they stay in registers.
void runTimeLoop(const WaveEquationInputs& rod, const SolveSetUp& setUp, const RodSystem& system,
                 const PumpBoundary& startingPump, StrokeRecord& record, bool fiberglass,
                 std::size_t steps, ProgressTracker* tracker) {
    // Copies, not references: the solution's stores could otherwise alias them and force them
    // to be read again at every step.
    const TimeGrid grid = setUp.grid;
    const double wrf = setUp.wrf;
    const double sinkerWeight = setUp.sinkerWeight;
    const RodSystem::Rows s = system.rows;
    RodSystem::Levels v = system.levels;
    const PumpBoundary pump = startingPump;
    PumpValves valves(pump);
    const std::size_t m = s.m;
    const double nTop1 = rod.m_stiffness[1];
    const double nTop2 = rod.m_stiffness[2];
    const double surfaceCouple = rod.m_coupleUp[1];
    const double firstInversePivot = s.inversePivot[1];
    const double twoDx = 2.0 * rod.m_dx;
    const double twoDt = 2.0 * grid.m_dt;
    // Without a boundary the fiberglass reaches the pump: report its bottom element.
    const std::size_t junctionElement =
        rod.m_junction.m_index > 0 ? static_cast<std::size_t>(rod.m_junction.m_index) : m;
    // u_1 of the step before. The elimination of a step starts from it and the back substitution
    // of the step before ends with it, so it stays in a register rather than going through memory.
    double topNode = 0.0;

    // Steps between two progress checks: a whole stroke at most, one step at least. The steps
    // go in runs of that length, so that the step loop itself holds no check.
    const double checkSteps = ProgressTracker::kCheckInterval / static_cast<double>(m);
    std::size_t checkEvery = steps;
    if (tracker != nullptr && checkSteps < static_cast<double>(steps)) {
        checkEvery = checkSteps < 1.0 ? 1 : static_cast<std::size_t>(checkSteps);
    }

    for (std::int32_t cycle = 1; cycle <= grid.m_cycles; ++cycle) {
        const bool recording = cycle == grid.m_cycles;
        for (std::size_t first = 1; first <= steps; first += checkEvery) {
            const std::size_t runEnd = steps - first < checkEvery ? steps : first + checkEvery - 1;
            for (std::size_t k = first; k <= runEnd; ++k) {
                double load = 0.0;
                double uM = 0.0;
                solveStep(s, v, pump, valves, grid, surfaceCouple, firstInversePivot,
                          s.surfaceFeet[k], topNode, uM, load);
                if (recording) {
                    const double* u = v.u;
                    record.pumpVelocity[k] = (3.0 * uM - 4.0 * v.u1[m] + v.u2[m]) / twoDt;
                    record.pumpPosition[k] = 12.0 * uM;
                    record.pumpLoad[k] = load;
                    double rodLoad =
                        wrf + (3.0 * nTop1 * (u[0] - u[1]) - nTop2 * (u[1] - u[2])) / twoDx;
                    if (!fiberglass) {
                        rodLoad = rodLoad + sinkerWeight;
                    }
                    record.rodLoad[k] = rodLoad;
                    if (fiberglass) {
                        record.junctionUpper[k] = u[junctionElement - 1];
                        record.junctionLower[k] = u[junctionElement];
                    }
                }
                // The oldest level becomes the next step's new one.
                double* const oldest = v.u3;
                v.u3 = v.u2;
                v.u2 = v.u1;
                v.u1 = v.u;
                v.u = oldest;
            }
            if (tracker != nullptr) {
                tracker->Advance(static_cast<double>(runEnd - first + 1) * static_cast<double>(m));
            }
        }
    }
}

// Steps 7-11: the last stroke's loads, strokes and rates, its analyses and its curves.
void finishStroke(CalculationCase& calculationCase, WaveEquationInputs& rod,
                  const SolveSetUp& setUp, StrokeRecord& record, bool fiberglass,
                  std::size_t steps) {
    ZelkResults& out = calculationCase.Results;
    std::vector<double>& position = rod.m_position;
    // 7. Point 0 is the same crank position as point K.
    for (std::vector<double>* list : {&record.pumpVelocity, &record.pumpPosition, &record.pumpLoad,
                                      &record.rodLoad, &position}) {
        (*list)[0] = (*list)[steps];
    }
    if (fiberglass) {
        record.junctionUpper[0] = record.junctionUpper[steps];
        record.junctionLower[0] = record.junctionLower[steps];
    }

    // 8. Peak and minimum loads; positions measured from their lowest point.
    const Extremes rodExtremes = extremesOver(record.rodLoad, 1, steps);
    const double pprl = rodExtremes.m_high;
    const double mprl = rodExtremes.m_low;
    out.PPRL = pprl;
    out.MPRL = mprl;
    const double pumpLowest = extremesOver(record.pumpPosition, 1, steps).m_low;
    for (double& value : record.pumpPosition) {
        value -= pumpLowest;
    }
    const double surfaceLowest = extremesOver(position, 1, steps).m_low;
    for (double& value : position) {
        value -= surfaceLowest;
    }

    // 9. Net plunger stroke: the plunger travel less the tubing stretch under the fluid load.
    const Extremes plunger = extremesOver(record.pumpPosition, 1, steps);
    const double plungerTravel = plunger.m_high - plunger.m_low;
    const double pumpStroke = plungerTravel - setUp.ct * setUp.fo * 12.0;
    out.PumpStroke = pumpStroke;
    const Extremes surface = extremesOver(position, 1, steps);
    out.SpOverS = pumpStroke / (surface.m_high - surface.m_low);
    out.ProductionRate = pumpStroke * calculationCase.Settings.PumpEfficiency * kRateFactor *
                         rod.m_plungerArea * calculationCase.Inputs.StrokeRate;

    // 10. Analyses of the last stroke.
    TorqueAnalysis(calculationCase, rod.m_torqueFactor, record.rodLoad, rod.m_positionFraction,
                   position, pprl, mprl, setUp.grid.m_period);
    CheckRodLoading(calculationCase, mprl, pprl, rod.m_topArea);
    if (fiberglass) {
        const double junctionPhi =
            rod.m_junction.m_index > 0 ? rod.m_junction.m_lowerFraction : 0.0;
        FiberglassJunctionLoads(calculationCase, junctionPhi, rod.m_dx, record.junctionUpper,
                                record.junctionLower);
    }

    // 11. Curves of the last stroke.
    for (double& value : record.pumpVelocity) {
        value *= 12.0;
    }
    out.PolishedRodLoadCurve = std::move(record.rodLoad);
    out.PolishedRodPositionCurve = position;
    out.PumpLoadCurve = std::move(record.pumpLoad);
    out.PumpPositionCurve = std::move(record.pumpPosition);
    out.PumpVelocityCurve = std::move(record.pumpVelocity);
}

}  // namespace

void SolveWaveEquation(CalculationCase& calculationCase, WaveEquationInputs& rod,
                       ProgressTracker* tracker) {
    const bool fiberglass = calculationCase.Inputs.RodType == 1;
    const std::size_t steps = static_cast<std::size_t>(calculationCase.Settings.NTimeSteps);
    const SolveSetUp setUp = setUpSolve(calculationCase, rod.m_plungerArea);
    RodSystem system(rod, setUp.grid, steps);
    StrokeRecord record(steps + 1, fiberglass);
    const PumpBoundary pump(rod, setUp.ct, setUp.fo, system.rows.lowerBase, system.rows.diagBase,
                            system.rows.factor);
    runTimeLoop(rod, setUp, system, pump, record, fiberglass, steps, tracker);
    finishStroke(calculationCase, rod, setUp, record, fiberglass, steps);
}

}  // namespace ZelkEngine
