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
/// Refusals of values the formulas cannot take, and the four user-facing range checks.
constexpr ValidationText kStrokeRateNegative{
    5650, "Stroke Rate must be a number greater than or equal to 0 SPM."};
constexpr ValidationText kStrokeRateNotPositive{5651,
                                                "Stroke Rate must be a number greater than 0 SPM."};
constexpr ValidationText kTimeStepsOutOfRange{5652,
                                              "Number of Time Steps must be between 1 and 100000."};
constexpr ValidationText kDxMaximumNotPositive{5653,
                                               "dx Maximum must be a number greater than 0 ft."};
constexpr ValidationText kMinElementsOutOfRange{
    5654, "Minimum Number of Elements must be between 1 and 100000."};
constexpr ValidationText kTubingDiameters{
    5655,
    "Tubing diameters must be numbers, the outer diameter larger than the inner diameter and the "
    "inner diameter not negative."};
constexpr ValidationText kPumpEfficiencyNotPositive{
    5656, "Pump Volumetric Efficiency must be a number greater than 0 %."};
constexpr ValidationText kUnitEfficiencyNotPositive{
    5657, "Surface Unit Efficiency must be a number greater than 0 %."};
constexpr ValidationText kFluidSpGravNotPositive{
    5658, "Fluid Specific Gravity must be a number greater than 0."};
constexpr ValidationText kDampingNegative{
    5659, "Damping Factor must be a number greater than or equal to 0."};
constexpr ValidationText kTubingPressureNotANumber{5660, "Tubing Pressure must be a number."};
constexpr ValidationText kCasingPressureNotANumber{5661, "Casing Pressure must be a number."};
constexpr ValidationText kProductivityIndexNotPositive{
    5662, "Productivity Index must be a number greater than 0."};
constexpr ValidationText kReservoirPressureNotANumber{5663, "Reservoir Pressure must be a number."};
constexpr ValidationText kPumpIntakePressureNotANumber{5664,
                                                       "Pump Intake Pressure must be a number."};
constexpr ValidationText kRodTypeUnknown{
    5665, "Rod Type must be 0 (steel rods) or 1 (fiberglass and steel rods)."};
constexpr ValidationText kFiberglassPercentOutOfRange{
    5666, "Fiberglass Percent must be between 0 and 100 %."};
constexpr ValidationText kTooManyElements{
    5667, "The rod string would need more than 100000 elements: raise dx Maximum."};
constexpr ValidationText kExtraStrokesOutOfRange{5668, "Extra Strokes must be between 0 and 1000."};
constexpr ValidationText kTooMuchWork{
    5669,
    "The calculation would need more than 2e9 element-steps: lower the Number of Time Steps or the "
    "Stroke Rate, or raise dx Maximum."};
constexpr ValidationText kTargetRateOutOfRange{
    218, "Target Liquid Rate must be between .01 and 10,000 BPD."};
constexpr ValidationText kPumpDepthOutOfRange{219, "Pump Depth must be between 100 and 20,000 ft."};
constexpr ValidationText kStrokeLengthOutOfRange{222,
                                                 "Stroke Length must be between 1 and 500 inches."};
/// The sinker bar refusal: the text before the largest weight allowed (table text 220), the
/// weight, and the text after it (table text 221). The identifier is the first text's.
constexpr std::int32_t kSinkerBarWeightTextId = 220;
constexpr std::int32_t kSinkerBarWeightTailId = 221;
constexpr const char* kSinkerBarWeightHead =
    "Please enter a value for Sinker Bar Weight between 0 and ";
constexpr const char* kSinkerBarWeightTail =
    ".  Deeper wells can have higher sinker bar weight. Shallow should have less.";

constexpr ValidationText kValidationTexts[] = {kPumpDiameterNotPositive,
                                               kPlungerWiderThanTubing,
                                               kUnitEfficiencyAbove100,
                                               kPumpEfficiencyAbove100,
                                               kTubingPressureBelowVacuum,
                                               kCasingPressureBelowVacuum,
                                               kPumpIntakePressureBelowVacuum,
                                               kReservoirPressureBelowVacuum,
                                               kStrokeRateNegative,
                                               kStrokeRateNotPositive,
                                               kTimeStepsOutOfRange,
                                               kDxMaximumNotPositive,
                                               kMinElementsOutOfRange,
                                               kTubingDiameters,
                                               kPumpEfficiencyNotPositive,
                                               kUnitEfficiencyNotPositive,
                                               kFluidSpGravNotPositive,
                                               kDampingNegative,
                                               kTubingPressureNotANumber,
                                               kCasingPressureNotANumber,
                                               kProductivityIndexNotPositive,
                                               kReservoirPressureNotANumber,
                                               kPumpIntakePressureNotANumber,
                                               kRodTypeUnknown,
                                               kFiberglassPercentOutOfRange,
                                               kTooManyElements,
                                               kExtraStrokesOutOfRange,
                                               kTooMuchWork,
                                               kTargetRateOutOfRange,
                                               kPumpDepthOutOfRange,
                                               kStrokeLengthOutOfRange};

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
