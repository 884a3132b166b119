#pragma once

#include "diagnostic/diagnostic_result.h"
#include "diagnostic/rod_model.h"

namespace ZelkEngine {
struct CalculationCase;
}

namespace diagnostic {

/// Fewest points a card needs.
constexpr std::size_t kMinimumCardPoints = 20;
/// Fillage below which a warning is given, percent.
constexpr double kLowFillagePercent = 60.0;
/// Bounds of the automatic damping search.
constexpr double kMaxAutoDamping = 2.0;

/// Harmonics kept for a card of `points` distinct points: enough to draw the valve events,
/// few enough that they filter the measurement noise (2 sqrt(N): 28 for 200 points, 89 for 2000).
int HarmonicsFor(std::size_t points);

/// The downhole pump card of a surface card on a rod string: the surface card is taken apart
/// into harmonics, each carried down the damped wave equation taper by taper, and put together
/// at the pump. Throws DiagnosticError for a card that cannot be diagnosed.
DiagnosticResult Diagnose(const RodModel& model, const SurfaceCard& card,
                          const DiagnosticOptions& options);

/// As above, on the rod model of a design case (RodModelOf: engine codes for a bad design).
DiagnosticResult DiagnoseCase(const ZelkEngine::CalculationCase& calculationCase,
                              const SurfaceCard& card, const DiagnosticOptions& options);

}  // namespace diagnostic
