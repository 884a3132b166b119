#include "engine/calculation_progress.h"

namespace ZelkEngine {

const char* CalculationCancelled::what() const noexcept {
    return "The calculation was cancelled.";
}

ProgressTracker::ProgressTracker(const ProgressFunction& function, double estimated)
    : m_function(function) {
    m_progress.estimated = estimated;
}

void ProgressTracker::Advance(double elementSteps) {
    m_progress.done += elementSteps;
    if (m_progress.done > m_progress.estimated) {
        m_progress.estimated = m_progress.done;
    }
    if (m_function && !m_function(m_progress)) {
        throw CalculationCancelled();
    }
}

void ProgressTracker::ExpectSolve(double elementSteps) {
    if (m_progress.done + elementSteps > m_progress.estimated) {
        m_progress.estimated = m_progress.done + elementSteps;
    }
}

}  // namespace ZelkEngine
