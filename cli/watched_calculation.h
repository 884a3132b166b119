#pragma once

#include "base/zelk_options.h"
#include "design/design_calculation.h"
#include "engine/calculation_case.h"

#include <atomic>
#include <iosfwd>

namespace cli {

/// Estimated element-steps above which zelk-cli shows a calculation's progress: about three
/// seconds at the 4 ns an element-step takes on the development machine (see the README).
constexpr double kProgressElementSteps = 7.5e8;

/// Lets Ctrl+C stop a running calculation (it then ends with ZelkEngine::CalculationCancelled);
/// outside a calculation, and at a second Ctrl+C, the program ends at once as it would without.
/// Interrupts that were ignored when the program started stay ignored.
void InstallInterruptHandler();

/// Marks a span in which calculations run (on any thread, several at once): an interrupt
/// inside it asks them to stop rather than ending the program.
class CalculatingSpan {
public:
    CalculatingSpan();
    ~CalculatingSpan();
    CalculatingSpan(const CalculatingSpan&) = delete;
    CalculatingSpan& operator=(const CalculatingSpan&) = delete;
};

/// Whether Ctrl+C has asked the calculations to stop.
bool Interrupted();
/// The same as a flag the batch runners watch.
const std::atomic<bool>* InterruptFlag();

/// The engine's Calculate, stopping with ZelkEngine::CalculationCancelled at an interrupt; no
/// progress shown. Safe on any thread.
void CalculateInterruptibly(ZelkEngine::CalculationCase& calculationCase);

/// The engine's Calculate for zelk-cli: a calculation estimated above kProgressElementSteps
/// writes its progress on `err` as it goes; an interrupt stops it with CalculationCancelled.
void CalculateWatched(ZelkEngine::CalculationCase& calculationCase, std::ostream& err);

/// A design file's design calculated as the window calculates it (links, repeated passes), each
/// engine run through CalculateWatched.
design::CalculationOutcome CalculateDesignWatched(const ZelkEngine::DesignCase& design,
                                                  const base::ZelkOptions& options,
                                                  std::ostream& err);

}  // namespace cli
