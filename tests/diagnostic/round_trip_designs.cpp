#include "round_trip_designs.h"

#include "engine/calculation_driver.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace diagnostic {

std::vector<RoundTripDesign> RoundTripDesigns() {
    std::vector<RoundTripDesign> designs;
    auto add = [&designs](const char* name, auto&& change) {
        RoundTripDesign design{name, ZelkEngine::CalculationCase()};
        change(design.m_case);
        designs.push_back(design);
    };
    add("single_taper", [](ZelkEngine::CalculationCase& c) {
        c.Inputs.RodNumber = 77;
        c.Inputs.Depth = 4000.0;
        c.Inputs.StrokeRate = 9.0;
    });
    add("three_steel_tapers", [](ZelkEngine::CalculationCase& c) {
        c.Inputs.RodNumber = 86;
        c.Inputs.Depth = 7000.0;
        c.Inputs.PumpDiameter = 1.75;
        c.Inputs.StrokeLength = 144.0;
        c.Inputs.StrokeRate = 7.0;
    });
    add("fiberglass_over_steel", [](ZelkEngine::CalculationCase& c) {
        c.Inputs.RodType = 1;
        c.Inputs.FiberglassPercent = 60.0;
        c.Inputs.FiberglassSizeIndex = 4;  // 1.0 in
        c.Inputs.SteelSizeIndex = 1;       // 0.875 in
        c.Inputs.Depth = 7000.0;
        c.Inputs.StrokeLength = 144.0;
        c.Inputs.StrokeRate = 7.0;
    });
    add("sinker_bars", [](ZelkEngine::CalculationCase& c) { c.Settings.SinkerWeight = 1500.0; });
    add("high_damping", [](ZelkEngine::CalculationCase& c) { c.Settings.DampingFactor = 0.4; });
    add("anchored_tubing", [](ZelkEngine::CalculationCase& c) {
        c.Inputs.AnchoredTubing = true;
        c.Inputs.StrokeRate = 10.0;
    });
    return designs;
}

ZelkEngine::CalculationCase PredictOnFineGrid(ZelkEngine::CalculationCase calculationCase) {
    calculationCase.Settings.NTimeSteps = 2000;
    calculationCase.Settings.dXMax = 25.0;
    // Deep and fiberglass strings still carry the start-up transient in the last of the usual
    // strokes; a periodic card needs it gone.
    calculationCase.Settings.ExtraStrokes = 3;
    ZelkEngine::Calculate(calculationCase);
    return calculationCase;
}

SurfaceCard PredictedSurfaceCard(const ZelkEngine::CalculationCase& calculated) {
    SurfaceCard card;
    card.m_positionsIn = calculated.Results.PolishedRodPositionCurve;
    card.m_loadsLb = calculated.Results.PolishedRodLoadCurve;
    card.m_strokeRate = calculated.Inputs.StrokeRate;
    return card;
}

std::vector<double> SurfaceLoadsFor(const RodModel& model, double strokeRate, double damping,
                                    const std::vector<double>& surfacePositionsIn,
                                    const std::vector<double>& pumpLoadsLb) {
    using Complex = std::complex<double>;
    const std::size_t n = surfacePositionsIn.size();
    const double pi = std::acos(-1.0);
    const double omega = 2.0 * pi * strokeRate / 60.0;
    const double c = model.DampingCoefficient(damping);
    double meanPump = 0.0;
    for (double load : pumpLoadsLb) {
        meanPump += load / static_cast<double>(n);
    }
    std::vector<double> surface(n, meanPump);  // the mean load passes the string unchanged
    for (std::size_t h = 1; 2 * h < n; ++h) {
        Complex u0(0.0, 0.0);
        Complex fp(0.0, 0.0);
        for (std::size_t k = 0; k < n; ++k) {
            const Complex e =
                std::polar(2.0 / static_cast<double>(n),
                           -2.0 * pi * static_cast<double>(h * k) / static_cast<double>(n));
            u0 += surfacePositionsIn[k] / 12.0 * e;
            fp += pumpLoadsLb[k] * e;
        }
        // The transfer matrix of the string, taper by taper, from (u, F) at the top to the pump.
        Complex m11(1.0, 0.0), m12(0.0, 0.0), m21(0.0, 0.0), m22(1.0, 0.0);
        const double w = omega * static_cast<double>(h);
        for (const Taper& taper : model.m_tapers) {
            const Complex gamma =
                std::sqrt(Complex(-w * w, c * w) * taper.m_massPerFootSlug / taper.m_stiffnessLb);
            const Complex ch = std::cosh(gamma * taper.m_lengthFt);
            const Complex sh = std::sinh(gamma * taper.m_lengthFt);
            const Complex z = taper.m_stiffnessLb * gamma;
            const Complex a11 = ch, a12 = -sh / z, a21 = -z * sh, a22 = ch;
            const Complex n11 = a11 * m11 + a12 * m21, n12 = a11 * m12 + a12 * m22;
            const Complex n21 = a21 * m11 + a22 * m21, n22 = a21 * m12 + a22 * m22;
            m11 = n11, m12 = n12, m21 = n21, m22 = n22;
        }
        const Complex f0 = (fp - m21 * u0) / m22;
        for (std::size_t k = 0; k < n; ++k) {
            surface[k] += (f0 * std::polar(1.0, 2.0 * pi * static_cast<double>(h * k) /
                                                    static_cast<double>(n)))
                              .real();
        }
    }
    return surface;
}

SurfaceCard FluidPoundCard(double poundShare) {
    const ZelkEngine::CalculationCase design;
    const ZelkEngine::CalculationCase predicted = PredictOnFineGrid(design);
    const ZelkEngine::ZelkResults& r = predicted.Results;
    const std::size_t n = r.PumpLoadCurve.size() - 1;  // point 0 repeats point n
    std::vector<double> positions(r.PolishedRodPositionCurve.begin() + 1,
                                  r.PolishedRodPositionCurve.end());
    std::vector<double> pumpLoads(r.PumpLoadCurve.begin() + 1, r.PumpLoadCurve.end());
    const std::vector<double> plunger(r.PumpPositionCurve.begin() + 1, r.PumpPositionCurve.end());
    const auto top = static_cast<std::size_t>(std::max_element(plunger.begin(), plunger.end()) -
                                              plunger.begin());
    const double poundAt = poundShare * *std::max_element(plunger.begin(), plunger.end());
    // Held at the fluid load from the top down to the pound, then falling within 1 % of the
    // stroke's time.
    const std::size_t fall = n / 100;
    std::size_t k = top;
    while (plunger[k % n] > poundAt) {
        pumpLoads[k % n] = r.FluidLoad;
        ++k;
    }
    for (std::size_t step = 0; step < fall; ++step, ++k) {
        const double share = static_cast<double>(step + 1) / static_cast<double>(fall);
        pumpLoads[k % n] = r.FluidLoad * (1.0 - share);
    }
    const RodModel model = RodModelOf(design);
    SurfaceCard card;
    card.m_positionsIn = positions;
    card.m_loadsLb = SurfaceLoadsFor(model, design.Inputs.StrokeRate, model.m_dampingFactor,
                                     positions, pumpLoads);
    for (double& load : card.m_loadsLb) {
        load += model.m_buoyantRodWeightLb + model.m_sinkerBarTermLb;
    }
    card.m_strokeRate = design.Inputs.StrokeRate;
    return card;
}

RoundTripError CompareWithPrediction(const ZelkEngine::CalculationCase& calculated,
                                     const DiagnosticResult& diagnosed) {
    const std::vector<double>& loads = calculated.Results.PumpLoadCurve;
    const std::vector<double>& positions = calculated.Results.PumpPositionCurve;
    const auto [low, high] = std::minmax_element(loads.begin(), loads.end());
    const double loadRange = *high - *low;
    const double stroke = calculated.Results.PumpStroke;
    RoundTripError error;
    double sumSquares = 0.0;
    // Point 0 repeats the last point; count each instant once.
    const std::size_t n = loads.size() - 1;
    for (std::size_t k = 1; k <= n; ++k) {
        const double load = std::fabs(diagnosed.m_pumpLoadsLb[k] - loads[k]) / loadRange * 100.0;
        const double position =
            std::fabs(diagnosed.m_pumpPositionsIn[k] - positions[k]) / stroke * 100.0;
        sumSquares += load * load;
        error.m_maxLoadPercent = std::max(error.m_maxLoadPercent, load);
        error.m_maxPositionPercent = std::max(error.m_maxPositionPercent, position);
    }
    error.m_rmsLoadPercent = std::sqrt(sumSquares / static_cast<double>(n));
    error.m_netStrokeErrorIn = diagnosed.m_netStrokeIn - stroke;
    return error;
}

}  // namespace diagnostic
