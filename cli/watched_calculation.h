#pragma once

#include "engine/calculation_case.h"

#include <iosfwd>

namespace cli {

/// Estimated element-steps above which zelk-cli shows a calculation's progress: about three
/// seconds at the 4 ns an element-step takes on the development machine (see the README).
constexpr double kProgressElementSteps = 7.5e8;

/// Lets Ctrl+C stop a running calculation (it then ends with ZelkEngine::CalculationCancelled);
/// outside a calculation, and at a second Ctrl+C, the program ends at once as it would without.
/// Interrupts that were ignored when the program started stay ignored.
void InstallInterruptHandler();

/// The engine's Calculate for zelk-cli: a calculation estimated above kProgressElementSteps
/// writes its progress on `err` as it goes; an interrupt stops it with CalculationCancelled.
void CalculateWatched(ZelkEngine::CalculationCase& calculationCase, std::ostream& err);

}  // namespace cli
