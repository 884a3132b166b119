#pragma once

#include "engine/calculation_progress.h"

#include <vector>

namespace ZelkEngine {

struct CalculationCase;

/// Trials of the target-rate search before it gives up with code 12.
constexpr int kMaxTargetRateTrials = 100;
/// Highest stroke rate the target-rate search tries (strokes/min); no surface unit comes near it.
constexpr double kMaxTargetStrokeRate = 1000.0;

/// Target-rate trials a search typically takes before it meets its target; the work estimate
/// counts them.
constexpr int kTypicalTargetRateTrials = 4;

/// The work of a calculation before it starts, in element-steps: rod elements x time steps per
/// stroke x simulated strokes x solves. The solver's time is close to proportional to it.
struct WorkEstimate {
    double elements = 0.0;        ///< rod elements M
    double stepsPerStroke = 0.0;  ///< time steps K
    double strokes = 0.0;         ///< strokes C of the first solve
    double solves = 0.0;          ///< 1, or in target-rate mode 1 + kTypicalTargetRateTrials
    double ElementSteps() const { return elements * stepsPerStroke * strokes * solves; }
};

/// Estimates the work of Calculate on the case; all zero for a case the validation would refuse.
/// A target-rate search that needs more trials than typical does more (up to
/// 1 + kMaxTargetRateTrials solves, their strokes following the stroke rate tried).
WorkEstimate EstimateWork(const CalculationCase& calculationCase);

/// One solve at the case's current stroke rate with plunger area ap (in^2): validation (code 1),
/// rod string, unit motion, grid, element properties and the wave equation with its analyses.
/// Expects the efficiencies as fractions, as Calculate sets them. A tracker follows its work.
void RunSolver(CalculationCase& calculationCase, double ap, ProgressTracker* tracker = nullptr);

/// The engine's entry point: runs a whole calculation on the case and fills its results, or
/// throws ZelkCalculatorException. Starts afresh from the inputs (earlier results are cleared).
/// In target-rate mode it searches the stroke rate whose production rate lies within 0.5 bbl/day
/// of the target and stores it in the case. On return the pump efficiency holds the caller's
/// percent value again and the unit efficiency holds its fraction.
void Calculate(CalculationCase& calculationCase);

/// Calculate, telling `progress` how far it has come as it runs (see ProgressFunction); when the
/// function returns false the calculation stops with CalculationCancelled. The results are the
/// same as without it, to the last bit.
void Calculate(CalculationCase& calculationCase, const ProgressFunction& progress);

/// True when no value is infinite or not a number; Calculate checks every result with it.
bool AllFinite(const std::vector<double>& values);

}  // namespace ZelkEngine
