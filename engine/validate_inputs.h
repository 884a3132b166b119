#pragma once

#include <cstdint>
#include <string>

namespace ZelkEngine {

struct CalculationCase;

/// Largest grid and time resolution the engine accepts; they bound memory and running time.
constexpr int kMaxTimeSteps = 100000;
constexpr int kMaxElements = 100000;
/// Most strokes a solve may run beyond the stroke rate's count.
constexpr int kMaxExtraStrokes = 1000;
/// Largest number of element-steps (cycles x time steps x elements) of one solve.
constexpr double kMaxElementSteps = 2.0e9;

/// A refusal the program's string table also holds, under the identifier, in English and
/// Spanish; english is the table's English text word for word.
struct ValidationText {
    std::int32_t id;
    const char* english;
};

/// Refusals of inputs no well can have: the plunger must have a size and fit in the tubing, the
/// efficiencies cannot pass 100 %, no pressure is below a full vacuum.
constexpr ValidationText kPumpDiameterNotPositive{
    5309, "Pump Diameter must be a number greater than 0 in."};
constexpr ValidationText kPlungerWiderThanTubing{
    5310, "Pump Diameter must not be larger than the inner diameter of the tubing."};
constexpr ValidationText kUnitEfficiencyAbove100{
    5311, "Surface Unit Efficiency must not be above 100 %."};
constexpr ValidationText kPumpEfficiencyAbove100{
    5312, "Pump Volumetric Efficiency must not be above 100 %."};
constexpr ValidationText kTubingPressureBelowVacuum{
    5313, "Tubing Pressure must not be below -14.7 psi, a full vacuum."};
constexpr ValidationText kCasingPressureBelowVacuum{
    5314, "Casing Pressure must not be below -14.7 psi, a full vacuum."};
constexpr ValidationText kPumpIntakePressureBelowVacuum{
    5315, "Pump Intake Pressure must not be below -14.7 psi, a full vacuum."};
constexpr ValidationText kReservoirPressureBelowVacuum{
    5316, "Reservoir Pressure must not be below -14.7 psi, a full vacuum."};
constexpr ValidationText kValidationTexts[] = {
    kPumpDiameterNotPositive,       kPlungerWiderThanTubing,      kUnitEfficiencyAbove100,
    kPumpEfficiencyAbove100,        kTubingPressureBelowVacuum,   kCasingPressureBelowVacuum,
    kPumpIntakePressureBelowVacuum, kReservoirPressureBelowVacuum};

/// Checks the case's inputs in a fixed order and stops at the first failure, writing its
/// message. First the four user-facing range checks (target rate in target-rate mode, pump depth,
/// sinker bar weight, stroke length), then the values the formulas cannot take (non-finite
/// numbers, non-positive stroke rate, time steps, element sizes, efficiencies...) and those no
/// well can have (kValidationTexts).
bool ValidateInputs(const CalculationCase& calculationCase, std::string& message);

/// The same, also giving the string-table identifier of the message (0 when the message has
/// none and is told in English).
bool ValidateInputs(const CalculationCase& calculationCase, std::string& message,
                    std::int32_t& textId);

/// Number of rod elements M of the case's grid: floor(L / dX maximum + 0.5), at least the
/// minimum elements and at least 2 (the boundary formulas reach two elements in). Computed in
/// double; the caller validates the case first.
double ElementCountOf(const CalculationCase& calculationCase);

/// Number of simulated strokes C for a stroke rate: floor(0.2 x SPM + 2.5), at least 3.
double CycleCountOf(double strokeRate);

}  // namespace ZelkEngine
