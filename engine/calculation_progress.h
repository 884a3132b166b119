#pragma once

#include <exception>
#include <functional>

namespace ZelkEngine {

/// How far a running calculation has come, in element-steps (one rod element over one time
/// step, the unit of the solver's work).
struct CalculationProgress {
    double done = 0.0;       ///< element-steps calculated so far
    double estimated = 0.0;  ///< what the whole calculation is expected to take; it grows when
                             ///< a target-rate search needs more trials than expected
};

/// Told the progress at every check of a running calculation, on the calculating thread: once a
/// stroke and every few hundred time steps (about every million element-steps at most).
/// Returning false stops the calculation, which then throws CalculationCancelled.
using ProgressFunction = std::function<bool(const CalculationProgress&)>;

/// Thrown by Calculate when its progress function asked it to stop. Not a failure of the
/// inputs: a caller keeps whatever it showed before and says nothing.
class CalculationCancelled : public std::exception {
public:
    const char* what() const noexcept override;
};

/// The engine's side of the checks: counts the work done and asks the caller's function.
class ProgressTracker {
public:
    /// Element-steps between two checks at most.
    static constexpr double kCheckInterval = 1.0e6;

    ProgressTracker(const ProgressFunction& function, double estimated);

    /// Adds work done and asks whether to go on; throws CalculationCancelled when not.
    void Advance(double elementSteps);
    /// A solve of `elementSteps` is about to start: the estimate grows to cover it when the
    /// work so far has used it up.
    void ExpectSolve(double elementSteps);
    const CalculationProgress& Progress() const { return m_progress; }

private:
    const ProgressFunction& m_function;
    CalculationProgress m_progress;
};

}  // namespace ZelkEngine
