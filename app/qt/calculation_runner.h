#pragma once

#include "engine/calculation_progress.h"

#include <functional>

namespace ZelkEngine {
struct CalculationCase;
}

namespace app {

/// Runs one calculation of the engine on the case, or throws its exception.
using CalculationRunner = std::function<void(ZelkEngine::CalculationCase&)>;

/// The engine's Calculate unless a test has put another runner in its place.
void runCalculation(ZelkEngine::CalculationCase& calculationCase);
/// The same with a progress function, on whatever thread calls it (the window's Calculate runs
/// it on a worker): the runner of a test, or the engine's Calculate reporting to `progress`.
void runWatchedCalculation(ZelkEngine::CalculationCase& calculationCase,
                           const ZelkEngine::ProgressFunction& progress);
/// True while a test's runner stands in for the engine.
bool hasCalculationRunner();
/// Replaces the runner (tests provoke engine failures this way); an empty one restores the engine.
void setCalculationRunner(CalculationRunner runner);

}  // namespace app
