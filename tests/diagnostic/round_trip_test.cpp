// The round trip: the surface card the engine predicts for a design, diagnosed on the same
// design, gives back the engine's own pump card, point by point in time.
#include "diagnostic/diagnose.h"
#include "round_trip_designs.h"

#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

namespace diagnostic {
namespace {

class RoundTrip : public ::testing::TestWithParam<RoundTripDesign> {};

// Targets: the load error as a share of the pump card's load range (its peaks sit at the valve
// load jumps, which a finite series rounds), the position error as a share of the pump stroke,
// and the net stroke in inches.
TEST_P(RoundTrip, GivesBackThePredictedPumpCard) {
    const RoundTripDesign& design = GetParam();
    const ZelkEngine::CalculationCase predicted = PredictOnFineGrid(design.m_case);
    const DiagnosticResult diagnosed =
        DiagnoseCase(design.m_case, PredictedSurfaceCard(predicted), DiagnosticOptions{});
    ASSERT_EQ(diagnosed.m_pumpLoadsLb.size(), predicted.Results.PumpLoadCurve.size());
    const RoundTripError error = CompareWithPrediction(predicted, diagnosed);
    std::printf("| %s | %.2f | %.2f | %.3f | %+.3f | %.2f |\n", design.m_name.c_str(),
                error.m_rmsLoadPercent, error.m_maxLoadPercent, error.m_maxPositionPercent,
                error.m_netStrokeErrorIn, diagnosed.m_fillagePercent);
    EXPECT_LE(error.m_rmsLoadPercent, 0.5);
    EXPECT_LE(error.m_maxLoadPercent, 2.5);
    EXPECT_LE(error.m_maxPositionPercent, 0.1);
    EXPECT_LE(std::fabs(error.m_netStrokeErrorIn), 0.1);
    EXPECT_NEAR(diagnosed.m_fillagePercent, 100.0, 1.0);
    EXPECT_NEAR(diagnosed.m_fluidLoadLb, predicted.Results.FluidLoad,
                0.01 * predicted.Results.FluidLoad);
    // The engine's production rate is the pump stroke at the pump efficiency: the diagnosed net
    // stroke gives it back.
    EXPECT_NEAR(diagnosed.m_productionRateBpd / predicted.Results.ProductionRate, 1.0, 0.002);
    EXPECT_TRUE(diagnosed.m_warnings.empty()) << WarningText(diagnosed.m_warnings.front());
}

// The damping that matches the pump's work to the fluid load over the net stroke is the one
// the card was predicted with.
TEST_P(RoundTrip, AutomaticDampingFindsTheDesignsDamping) {
    const RoundTripDesign& design = GetParam();
    const ZelkEngine::CalculationCase predicted = PredictOnFineGrid(design.m_case);
    DiagnosticOptions options;
    options.m_isAutoDamping = true;
    const DiagnosticResult diagnosed =
        DiagnoseCase(design.m_case, PredictedSurfaceCard(predicted), options);
    EXPECT_TRUE(diagnosed.m_isAutoDamping);
    const double designDamping = design.m_case.Settings.DampingFactor;
    std::printf("| %s | auto damping %.5f for %.3f |\n", design.m_name.c_str(),
                diagnosed.m_dampingFactor, designDamping);
    EXPECT_NEAR(diagnosed.m_dampingFactor / designDamping, 1.0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Designs, RoundTrip, ::testing::ValuesIn(RoundTripDesigns()),
                         [](const auto& row) { return row.param.m_name; });

}  // namespace
}  // namespace diagnostic
