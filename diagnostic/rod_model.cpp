#include "diagnostic/rod_model.h"

#include "engine/api_rod_numbers.h"
#include "engine/calculation_case.h"
#include "engine/engine_constants.h"
#include "engine/rod_string.h"
#include "engine/taper_codes.h"
#include "engine/validate_inputs.h"
#include "engine/zelk_calculator_exception.h"

#include <cstdint>
#include <string>

namespace diagnostic {

namespace {

// The engine's damping scale: pi x 16,500 ft/s, one wave speed for steel and fiberglass alike.
constexpr double kDampingScale = 51836.27878423159;

}  // namespace

double RodModel::DampingCoefficient(double dampingFactor) const {
    return dampingFactor * kDampingScale * 0.5 / m_depthFt;
}

RodModel RodModelOf(const ZelkEngine::CalculationCase& calculationCase) {
    using namespace ZelkEngine;
    std::string message;
    if (!ValidateInputs(calculationCase, message)) {
        throw ZelkCalculatorException(kErrorValidation, message);
    }
    const ZelkInputs& in = calculationCase.Inputs;
    const ZelkSettings& set = calculationCase.Settings;
    const double ap = kPi / 4.0 * in.PumpDiameter * in.PumpDiameter;

    // The engine's own string builders give Wrf exactly as the prediction subtracts it.
    CalculationCase scratch = calculationCase;
    const bool fiberglass = in.RodType == 1;
    const RodString rods =
        fiberglass ? BuildFiberglassRodString(scratch) : BuildApiRodString(scratch, ap);
    const std::int32_t topCode = fiberglass ? kTaperFiberglass : ApiRodTopCode(in.RodNumber);
    const std::int32_t codeStep = fiberglass ? 1 : -1;

    RodModel model;
    model.m_depthFt = in.Depth;
    for (std::size_t h = 0; h < rods.m_fractions.size(); ++h) {
        const double fraction = rods.m_fractions[h];
        if (!(fraction > 0.0)) {
            continue;  // a 0 % fiberglass share leaves a section of no length
        }
        const std::int32_t code = topCode + codeStep * static_cast<std::int32_t>(h);
        const double area = TaperArea(code, calculationCase);
        Taper taper;
        taper.m_lengthFt = fraction * in.Depth;
        taper.m_stiffnessLb = TaperModulus(code) * area;
        taper.m_massPerFootSlug = TaperWeight(code, calculationCase) / kGravity;
        model.m_tapers.push_back(taper);
    }
    model.m_buoyantRodWeightLb = scratch.Results.BuoyantRodWeight;
    // Sinker bars load the steel string's top without joining the wave equation; fiberglass
    // strings carry no such term in the prediction.
    model.m_sinkerBarTermLb = fiberglass ? 0.0 : kSinkerBarBuoyancy * set.SinkerWeight;

    double pip = set.PumpInletPressure;
    if (set.PressureType == 1) {
        pip = set.ReservoirPressure - ap * (set.PumpEfficiency / 100.0 * kRateFactor) *
                                          in.StrokeLength * in.StrokeRate / set.ProductivityIndex;
        if (pip < set.CasingPressure) {
            pip = set.CasingPressure;
        }
    }
    const double fo = ap * (set.FluidSpGrav * kWaterGradient * in.Depth - pip + set.TubingPressure);
    model.m_designFluidLoadLb = fo > 0.0 ? fo : 0.0;

    const double tubingArea = kPi / 4.0 * (in.TubingOD * in.TubingOD - in.TubingID * in.TubingID);
    model.m_isAnchored = in.AnchoredTubing;
    model.m_hasTubingArea = tubingArea > 0.0;
    model.m_tubingStretchFtPerLb =
        in.AnchoredTubing || !model.m_hasTubingArea ? 0.0 : in.Depth / tubingArea / kTubingModulus;
    model.m_plungerAreaIn2 = ap;
    model.m_pumpEfficiency = set.PumpEfficiency / 100.0;
    model.m_dampingFactor = set.DampingFactor;
    model.m_designStrokeRate = in.StrokeRate;
    return model;
}

}  // namespace diagnostic
