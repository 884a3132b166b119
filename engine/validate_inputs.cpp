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

// Fails with the message unless the condition holds. Written so that a NaN fails every check.
bool require(bool condition, const char* text, std::string& message) {
    if (!condition) {
        message = text;
    }
    return condition;
}

// The same for a message the program's string table holds under an identifier in English and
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
        if (!require(std::isfinite(in.StrokeRate) && in.StrokeRate >= 0.0,
                     "Stroke Rate must be a number greater than or equal to 0 SPM.", message)) {
            return false;
        }
    } else if (!require(finitePositive(in.StrokeRate),
                        "Stroke Rate must be a number greater than 0 SPM.", message)) {
        return false;
    }
    if (!require(set.NTimeSteps >= 1 && set.NTimeSteps <= kMaxTimeSteps,
                 "Number of Time Steps must be between 1 and 100000.", message) ||
        !require(finitePositive(set.dXMax), "dx Maximum must be a number greater than 0 ft.",
                 message) ||
        !require(set.MinElements >= 1 && set.MinElements <= kMaxElements,
                 "Minimum Number of Elements must be between 1 and 100000.", message) ||
        !refusal.require(finitePositive(in.PumpDiameter), kPumpDiameterNotPositive) ||
        !require(std::isfinite(in.TubingOD) && std::isfinite(in.TubingID) && in.TubingID >= 0.0 &&
                     in.TubingOD > in.TubingID,
                 "Tubing diameters must be numbers, the outer diameter larger than the inner "
                 "diameter and the inner diameter not negative.",
                 message) ||
        !refusal.require(in.PumpDiameter <= in.TubingID, kPlungerWiderThanTubing) ||
        !require(finitePositive(set.PumpEfficiency),
                 "Pump Volumetric Efficiency must be a number greater than 0 %.", message) ||
        !refusal.require(set.PumpEfficiency <= 100.0, kPumpEfficiencyAbove100) ||
        !require(finitePositive(set.UnitEfficiency),
                 "Surface Unit Efficiency must be a number greater than 0 %.", message) ||
        !refusal.require(set.UnitEfficiency <= 100.0, kUnitEfficiencyAbove100) ||
        !require(finitePositive(set.FluidSpGrav),
                 "Fluid Specific Gravity must be a number greater than 0.", message) ||
        !require(std::isfinite(set.DampingFactor) && set.DampingFactor >= 0.0,
                 "Damping Factor must be a number greater than or equal to 0.", message) ||
        !require(std::isfinite(set.TubingPressure), "Tubing Pressure must be a number.", message) ||
        !refusal.require(aboveVacuum(set.TubingPressure), kTubingPressureBelowVacuum) ||
        !require(std::isfinite(set.CasingPressure), "Casing Pressure must be a number.", message) ||
        !refusal.require(aboveVacuum(set.CasingPressure), kCasingPressureBelowVacuum)) {
        return false;
    }
    if (set.PressureType == 1) {
        if (!require(finitePositive(set.ProductivityIndex),
                     "Productivity Index must be a number greater than 0.", message) ||
            !require(std::isfinite(set.ReservoirPressure), "Reservoir Pressure must be a number.",
                     message) ||
            !refusal.require(aboveVacuum(set.ReservoirPressure), kReservoirPressureBelowVacuum)) {
            return false;
        }
    } else if (!require(std::isfinite(set.PumpInletPressure),
                        "Pump Intake Pressure must be a number.", message) ||
               !refusal.require(aboveVacuum(set.PumpInletPressure),
                                kPumpIntakePressureBelowVacuum)) {
        return false;
    }
    if (!require(in.RodType == 0 || in.RodType == 1,
                 "Rod Type must be 0 (steel rods) or 1 (fiberglass and steel rods).", message)) {
        return false;
    }
    if (in.RodType == 1 && !require(inRange(in.FiberglassPercent, 0.0, 100.0),
                                    "Fiberglass Percent must be between 0 and 100 %.", message)) {
        return false;
    }
    const double elements = ElementCountOf(c);
    if (!require(elements <= kMaxElements,
                 "The rod string would need more than 100000 elements: raise dx Maximum.",
                 message)) {
        return false;
    }
    if (!require(set.ExtraStrokes >= 0 && set.ExtraStrokes <= kMaxExtraStrokes,
                 "Extra Strokes must be between 0 and 1000.", message)) {
        return false;
    }
    const double work = (CycleCountOf(in.StrokeRate) + set.ExtraStrokes) *
                        static_cast<double>(set.NTimeSteps) * elements;
    return require(work <= kMaxElementSteps,
                   "The calculation would need more than 2e9 element-steps: lower the Number of "
                   "Time Steps or the Stroke Rate, or raise dx Maximum.",
                   message);
}

}  // namespace

bool ValidateInputs(const CalculationCase& calculationCase, std::string& message) {
    std::int32_t textId = 0;
    return ValidateInputs(calculationCase, message, textId);
}

bool ValidateInputs(const CalculationCase& calculationCase, std::string& message,
                    std::int32_t& textId) {
    textId = 0;
    const ZelkInputs& in = calculationCase.Inputs;
    const ZelkSettings& set = calculationCase.Settings;
    if (in.CalcSPMFromTargetRate &&
        !require(inRange(in.TargetRate, 0.01, 10000.0),
                 "Target Liquid Rate must be between .01 and 10,000 BPD.", message)) {
        return false;
    }
    if (!require(inRange(in.Depth, 100.0, 20000.0), "Pump Depth must be between 100 and 20,000 ft.",
                 message)) {
        return false;
    }
    // 600 lb of sinker bars per thousand feet of pump depth.
    const double sinkerLimit = in.Depth / 1000.0 * 600.0;
    if (!inRange(set.SinkerWeight, 0.0, sinkerLimit)) {
        message = "Please enter a value for Sinker Bar Weight between 0 and " +
                  DefaultFormatNumber(sinkerLimit) +
                  ".  Deeper wells can have higher sinker bar weight. Shallow should have less.";
        return false;
    }
    if (!require(inRange(in.StrokeLength, 1.0, 500.0),
                 "Stroke Length must be between 1 and 500 inches.", message)) {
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
