#include "engine/validate_inputs.h"

#include "engine/calculation_case.h"
#include "engine/number_text.h"

#include <cmath>

namespace ZelkEngine {

namespace {

// Gauge pressures are measured against an atmosphere of 14.7 psi, as the unit catalogue has it.
constexpr double kAtmosphericPressure = 14.7;

bool inRange(double value, double low, double high) {
    return value >= low && value <= high;
}

bool finitePositive(double value) {
    return std::isfinite(value) && value > 0.0;
}

// Fails with the message unless the condition holds (written so that a NaN fails every check).
// Every message is one the program's string table holds under an identifier in English and
// Spanish, so that the window can tell it in the user's language.
struct Refusal {
    std::string& message;
    std::int32_t& textId;

    bool require(bool condition, const ValidationText& text) {
        if (!condition) {
            message = text.english;
            textId = text.id;
        }
        return condition;
    }
};

// A gauge pressure below a full vacuum (-14.7 psi) no well can have.
bool aboveVacuum(double pressure) {
    return pressure >= -kAtmosphericPressure;
}

// Values a user can enter outside the range the formulas can take: divisions by them, square
// roots, grid and time-step counts; and values no well can have. Checked after the four
// user-facing range checks.
bool checkComputable(const CalculationCase& c, std::string& message, std::int32_t& textId) {
    Refusal refusal{message, textId};
    const ZelkInputs& in = c.Inputs;
    const ZelkSettings& set = c.Settings;
    if (in.CalcSPMFromTargetRate) {
        // The first solve runs at the entered rate; 0 is a quasi-static start of the search.
        if (!refusal.require(std::isfinite(in.StrokeRate) && in.StrokeRate >= 0.0,
                             kStrokeRateNegative)) {
            return false;
        }
    } else if (!refusal.require(finitePositive(in.StrokeRate), kStrokeRateNotPositive)) {
        return false;
    }
    if (!refusal.require(set.NTimeSteps >= 1 && set.NTimeSteps <= kMaxTimeSteps,
                         kTimeStepsOutOfRange) ||
        !refusal.require(finitePositive(set.dXMax), kDxMaximumNotPositive) ||
        !refusal.require(set.MinElements >= 1 && set.MinElements <= kMaxElements,
                         kMinElementsOutOfRange) ||
        !refusal.require(finitePositive(in.PumpDiameter), kPumpDiameterNotPositive) ||
        !refusal.require(std::isfinite(in.TubingOD) && std::isfinite(in.TubingID) &&
                             in.TubingID >= 0.0 && in.TubingOD > in.TubingID,
                         kTubingDiameters) ||
        !refusal.require(in.PumpDiameter <= in.TubingID, kPlungerWiderThanTubing) ||
        !refusal.require(finitePositive(set.PumpEfficiency), kPumpEfficiencyNotPositive) ||
        !refusal.require(set.PumpEfficiency <= 100.0, kPumpEfficiencyAbove100) ||
        !refusal.require(finitePositive(set.UnitEfficiency), kUnitEfficiencyNotPositive) ||
        !refusal.require(set.UnitEfficiency <= 100.0, kUnitEfficiencyAbove100) ||
        !refusal.require(finitePositive(set.FluidSpGrav), kFluidSpGravNotPositive) ||
        !refusal.require(std::isfinite(set.DampingFactor) && set.DampingFactor >= 0.0,
                         kDampingNegative) ||
        !refusal.require(std::isfinite(set.TubingPressure), kTubingPressureNotANumber) ||
        !refusal.require(aboveVacuum(set.TubingPressure), kTubingPressureBelowVacuum) ||
        !refusal.require(std::isfinite(set.CasingPressure), kCasingPressureNotANumber) ||
        !refusal.require(aboveVacuum(set.CasingPressure), kCasingPressureBelowVacuum)) {
        return false;
    }
    if (set.PressureType == 1) {
        if (!refusal.require(finitePositive(set.ProductivityIndex),
                             kProductivityIndexNotPositive) ||
            !refusal.require(std::isfinite(set.ReservoirPressure), kReservoirPressureNotANumber) ||
            !refusal.require(aboveVacuum(set.ReservoirPressure), kReservoirPressureBelowVacuum)) {
            return false;
        }
    } else if (!refusal.require(std::isfinite(set.PumpInletPressure),
                                kPumpIntakePressureNotANumber) ||
               !refusal.require(aboveVacuum(set.PumpInletPressure),
                                kPumpIntakePressureBelowVacuum)) {
        return false;
    }
    if (!refusal.require(in.RodType == 0 || in.RodType == 1, kRodTypeUnknown)) {
        return false;
    }
    if (in.RodType == 1 &&
        !refusal.require(inRange(in.FiberglassPercent, 0.0, 100.0), kFiberglassPercentOutOfRange)) {
        return false;
    }
    const double elements = ElementCountOf(c);
    if (!refusal.require(elements <= kMaxElements, kTooManyElements)) {
        return false;
    }
    if (!refusal.require(set.ExtraStrokes >= 0 && set.ExtraStrokes <= kMaxExtraStrokes,
                         kExtraStrokesOutOfRange)) {
        return false;
    }
    const double work = (CycleCountOf(in.StrokeRate) + set.ExtraStrokes) *
                        static_cast<double>(set.NTimeSteps) * elements;
    return refusal.require(work <= kMaxElementSteps, kTooMuchWork);
}

}  // namespace

bool ValidateInputs(const CalculationCase& calculationCase, std::string& message) {
    std::int32_t textId = 0;
    return ValidateInputs(calculationCase, message, textId);
}

bool ValidateInputs(const CalculationCase& calculationCase, std::string& message,
                    std::int32_t& textId) {
    textId = 0;
    Refusal refusal{message, textId};
    const ZelkInputs& in = calculationCase.Inputs;
    const ZelkSettings& set = calculationCase.Settings;
    if (in.CalcSPMFromTargetRate &&
        !refusal.require(inRange(in.TargetRate, 0.01, 10000.0), kTargetRateOutOfRange)) {
        return false;
    }
    if (!refusal.require(inRange(in.Depth, 100.0, 20000.0), kPumpDepthOutOfRange)) {
        return false;
    }
    // 600 lb of sinker bars per thousand feet of pump depth.
    const double sinkerLimit = in.Depth / 1000.0 * 600.0;
    if (!inRange(set.SinkerWeight, 0.0, sinkerLimit)) {
        message = kSinkerBarWeightHead + DefaultFormatNumber(sinkerLimit) + kSinkerBarWeightTail;
        textId = kSinkerBarWeightTextId;
        return false;
    }
    if (!refusal.require(inRange(in.StrokeLength, 1.0, 500.0), kStrokeLengthOutOfRange)) {
        return false;
    }
    return checkComputable(calculationCase, message, textId);
}

double ElementCountOf(const CalculationCase& calculationCase) {
    double elements =
        std::floor(calculationCase.Inputs.Depth / calculationCase.Settings.dXMax + 0.5);
    if (elements < calculationCase.Settings.MinElements) {
        elements = calculationCase.Settings.MinElements;
    }
    // The polished rod load and the pump load are three-point formulas two elements deep.
    if (elements < 2.0) {
        elements = 2.0;
    }
    return elements;
}

double CycleCountOf(double strokeRate) {
    const double cycles = std::floor(0.2 * strokeRate + 2.5);
    return cycles < 3.0 ? 3.0 : cycles;
}

}  // namespace ZelkEngine
