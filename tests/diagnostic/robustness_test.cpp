// A measured card is noisy and coarsely sampled, and its pump may not fill: the diagnosis holds
// up under each.
#include "diagnostic/diagnose.h"
#include "round_trip_designs.h"

#include <cmath>
#include <cstdio>
#include <random>

#include <gtest/gtest.h>

namespace diagnostic {
namespace {

// Gaussian noise of 1 % of the peak load on every load of the card, the closing point kept
// equal to the first.
SurfaceCard withNoise(SurfaceCard card, unsigned seed, double share) {
    std::mt19937 random(seed);
    const double peak = *std::max_element(card.m_loadsLb.begin(), card.m_loadsLb.end());
    std::normal_distribution<double> noise(0.0, share * peak);
    for (double& load : card.m_loadsLb) {
        load += noise(random);
    }
    card.m_loadsLb.front() = card.m_loadsLb.back();
    card.m_positionsIn.front() = card.m_positionsIn.back();
    return card;
}

// Every `every`-th point of a card sampled at `points` equal steps (no closing point).
SurfaceCard resampled(const SurfaceCard& card, std::size_t points) {
    const std::size_t steps = card.m_loadsLb.size() - 1;
    SurfaceCard out;
    out.m_strokeRate = card.m_strokeRate;
    for (std::size_t k = 0; k < points; ++k) {
        out.m_positionsIn.push_back(card.m_positionsIn[k * steps / points]);
        out.m_loadsLb.push_back(card.m_loadsLb[k * steps / points]);
    }
    return out;
}

class Robustness : public ::testing::TestWithParam<RoundTripDesign> {};

// Ten noisy copies of each predicted card: the pump card stays within 3 % RMS of the
// prediction and the fillage within 3 points of the clean card's; the automatic damping stays
// within 5 % of the design's.
TEST_P(Robustness, OnePercentNoise) {
    const RoundTripDesign& design = GetParam();
    const ZelkEngine::CalculationCase predicted = PredictOnFineGrid(design.m_case);
    const SurfaceCard clean = PredictedSurfaceCard(predicted);
    const DiagnosticResult reference = DiagnoseCase(design.m_case, clean, DiagnosticOptions{});
    double worstRms = 0.0;
    double worstFillage = 0.0;
    double worstDamping = 0.0;
    DiagnosticOptions automatic;
    automatic.m_isAutoDamping = true;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const SurfaceCard card = withNoise(clean, seed, 0.01);
        const DiagnosticResult noisy = DiagnoseCase(design.m_case, card, DiagnosticOptions{});
        const double found = DiagnoseCase(design.m_case, card, automatic).m_dampingFactor;
        worstDamping = std::max(
            worstDamping, std::fabs(found / design.m_case.Settings.DampingFactor - 1.0) * 100.0);
        const RoundTripError error = CompareWithPrediction(predicted, noisy);
        worstRms = std::max(worstRms, error.m_rmsLoadPercent);
        worstFillage =
            std::max(worstFillage, std::fabs(noisy.m_fillagePercent - reference.m_fillagePercent));
    }
    std::printf("| %s | noise: worst RMS %.2f %%, fillage moved %.2f points, damping %.1f %% |\n",
                design.m_name.c_str(), worstRms, worstFillage, worstDamping);
    EXPECT_LE(worstRms, 3.0);
    EXPECT_LT(worstFillage, 3.0);
    EXPECT_LT(worstDamping, 5.0);
}

TEST_P(Robustness, FiftyPointsGiveTheFillageOfFiveHundred) {
    const RoundTripDesign& design = GetParam();
    const SurfaceCard card = PredictedSurfaceCard(PredictOnFineGrid(design.m_case));
    const DiagnosticResult coarse = DiagnoseCase(design.m_case, resampled(card, 50), {});
    const DiagnosticResult fine = DiagnoseCase(design.m_case, resampled(card, 500), {});
    EXPECT_EQ(coarse.m_pumpLoadsLb.size(), 50u);
    std::printf("| %s | fillage %.2f at 50 points, %.2f at 500 |\n", design.m_name.c_str(),
                coarse.m_fillagePercent, fine.m_fillagePercent);
    EXPECT_NEAR(coarse.m_fillagePercent, fine.m_fillagePercent, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Designs, Robustness, ::testing::ValuesIn(RoundTripDesigns()),
                         [](const auto& row) { return row.param.m_name; });

// A pump that fills half its barrel: the diagnosis sees the pound, warns about it, and keeps
// the fillage under noise and coarse sampling.
TEST(FluidPound, FillageHoldsUnderNoiseAndSampling) {
    const ZelkEngine::CalculationCase design;
    const SurfaceCard card = FluidPoundCard(0.5);
    DiagnosticOptions manyHarmonics;
    manyHarmonics.m_harmonics = 400;
    const DiagnosticResult reference = DiagnoseCase(design, card, manyHarmonics);
    // Held up to half the full pump's plunger travel, the load keeps the rods stretched on the
    // way down: the plunger meets the liquid lower, at about 40 % of the intake stroke.
    EXPECT_GT(reference.m_fillagePercent, 30.0);
    EXPECT_LT(reference.m_fillagePercent, 50.0);
    EXPECT_TRUE(reference.HasWarning(DiagnosticWarning::kLowFillage));

    SurfaceCard closed = card;
    closed.m_positionsIn.push_back(card.m_positionsIn.front());
    closed.m_loadsLb.push_back(card.m_loadsLb.front());
    const double fillage500 = DiagnoseCase(design, resampled(closed, 500), {}).m_fillagePercent;
    const double fillage50 = DiagnoseCase(design, resampled(closed, 50), {}).m_fillagePercent;
    std::printf("| fluid pound | fillage %.2f (400 harmonics), %.2f at 500 points, %.2f at 50 |\n",
                reference.m_fillagePercent, fillage500, fillage50);
    EXPECT_NEAR(fillage500, reference.m_fillagePercent, 2.0);
    EXPECT_NEAR(fillage50, fillage500, 2.0);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const DiagnosticResult noisy = DiagnoseCase(design, withNoise(closed, seed, 0.01), {});
        EXPECT_NEAR(noisy.m_fillagePercent, reference.m_fillagePercent, 3.0) << "seed " << seed;
    }
}

}  // namespace
}  // namespace diagnostic
