// Diagnosing a measured card: a 200-point card on a three-taper steel string (rod number 86),
// with the design's damping and with the damping found automatically.
#include "diagnostic/diagnose.h"
#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"

#include <benchmark/benchmark.h>

namespace {

ZelkEngine::CalculationCase threeTaperDesign() {
    ZelkEngine::CalculationCase design;
    design.Inputs.RodNumber = 86;
    design.Inputs.Depth = 7000.0;
    design.Inputs.PumpDiameter = 1.75;
    design.Inputs.StrokeLength = 144.0;
    design.Inputs.StrokeRate = 7.0;
    return design;
}

// The design's own predicted surface card at 200 time steps: 200 points in time and the first
// repeated at the end, as a recorded card may close its loop.
diagnostic::SurfaceCard card200(const ZelkEngine::CalculationCase& design) {
    ZelkEngine::CalculationCase predicted = design;
    predicted.Settings.NTimeSteps = 200;
    ZelkEngine::Calculate(predicted);
    diagnostic::SurfaceCard card;
    card.m_positionsIn = predicted.Results.PolishedRodPositionCurve;
    card.m_loadsLb = predicted.Results.PolishedRodLoadCurve;
    card.m_strokeRate = predicted.Inputs.StrokeRate;
    return card;
}

void runDiagnosis(benchmark::State& state, bool automatic, bool fromCase) {
    const ZelkEngine::CalculationCase design = threeTaperDesign();
    const diagnostic::SurfaceCard card = card200(design);
    const diagnostic::RodModel model = diagnostic::RodModelOf(design);
    diagnostic::DiagnosticOptions options;
    options.m_isAutoDamping = automatic;
    for (auto _ : state) {
        diagnostic::DiagnosticResult result = fromCase
                                                  ? diagnostic::DiagnoseCase(design, card, options)
                                                  : diagnostic::Diagnose(model, card, options);
        benchmark::DoNotOptimize(result.m_fillagePercent);
    }
}

void BM_Diagnose200Points(benchmark::State& state) {
    runDiagnosis(state, false, false);
}
BENCHMARK(BM_Diagnose200Points)->Unit(benchmark::kMicrosecond);

// The rod model built from the design inside the loop as well (the engine's validation and
// rod string lookups).
void BM_DiagnoseCase200Points(benchmark::State& state) {
    runDiagnosis(state, false, true);
}
BENCHMARK(BM_DiagnoseCase200Points)->Unit(benchmark::kMicrosecond);

void BM_Diagnose200PointsAutoDamping(benchmark::State& state) {
    runDiagnosis(state, true, false);
}
BENCHMARK(BM_Diagnose200PointsAutoDamping)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
