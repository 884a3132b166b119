#include "diagnostic/diagnose.h"

#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"
#include "engine/zelk_calculator_exception.h"
#include "round_trip_designs.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace diagnostic {
namespace {

using ZelkEngine::CalculationCase;

// The default design predicted at its own grid: 301 points, the first repeated at the end.
SurfaceCard defaultCard() {
    CalculationCase c;
    ZelkEngine::Calculate(c);
    return PredictedSurfaceCard(c);
}

DiagnosticError::Code errorOf(const SurfaceCard& card, const DiagnosticOptions& options = {}) {
    try {
        DiagnoseCase(CalculationCase(), card, options);
    } catch (const DiagnosticError& e) {
        return e.code();
    }
    ADD_FAILURE() << "the card was diagnosed";
    return DiagnosticError::kTooFewPoints;
}

TEST(Diagnose, RefusesCardsItCannotDiagnose) {
    const SurfaceCard good = defaultCard();
    SurfaceCard small = good;
    small.m_positionsIn.resize(19);
    small.m_loadsLb.resize(19);
    EXPECT_EQ(errorOf(small), DiagnosticError::kTooFewPoints);
    SurfaceCard noRate = good;
    noRate.m_strokeRate = 0.0;
    EXPECT_EQ(errorOf(noRate), DiagnosticError::kNoStrokeRate);
    noRate.m_strokeRate = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(errorOf(noRate), DiagnosticError::kNoStrokeRate);
    SurfaceCard negative = good;
    negative.m_strokeRate = -8.3;
    EXPECT_EQ(errorOf(negative), DiagnosticError::kBadStrokeRate);
    negative.m_strokeRate = std::numeric_limits<double>::infinity();
    EXPECT_EQ(errorOf(negative), DiagnosticError::kBadStrokeRate);
    SurfaceCard notNumber = good;
    notNumber.m_loadsLb[41] = std::numeric_limits<double>::quiet_NaN();
    try {
        DiagnoseCase(CalculationCase(), notNumber, {});
        ADD_FAILURE();
    } catch (const DiagnosticError& e) {
        EXPECT_EQ(e.code(), DiagnosticError::kPointNotNumber);
        EXPECT_EQ(e.value(), 42.0);
        EXPECT_NE(std::string(e.what()).find("Point 42"), std::string::npos);
    }
    SurfaceCard still = good;
    std::fill(still.m_positionsIn.begin(), still.m_positionsIn.end(), 12.0);
    EXPECT_EQ(errorOf(still), DiagnosticError::kNoStroke);
    SurfaceCard huge = good;
    std::fill(huge.m_loadsLb.begin(), huge.m_loadsLb.end(), 1e306);  // finite, their sum not
    EXPECT_EQ(errorOf(huge), DiagnosticError::kNotFinite);
    DiagnosticOptions badDamping;
    badDamping.m_hasDampingFactor = true;
    badDamping.m_dampingFactor = -0.1;
    EXPECT_EQ(errorOf(good, badDamping), DiagnosticError::kBadDamping);
}

TEST(Diagnose, TwentyPointsAreEnough) {
    const SurfaceCard good = defaultCard();
    SurfaceCard twenty;
    twenty.m_strokeRate = good.m_strokeRate;
    for (std::size_t k = 0; k < 20; ++k) {
        twenty.m_positionsIn.push_back(good.m_positionsIn[k * 15]);
        twenty.m_loadsLb.push_back(good.m_loadsLb[k * 15]);
    }
    const DiagnosticResult result = DiagnoseCase(CalculationCase(), twenty, {});
    EXPECT_EQ(result.m_pumpLoadsLb.size(), 20u);
    EXPECT_EQ(result.m_harmonics, 9);  // below half the points
}

// A bad design is the engine's to refuse, with its own codes.
TEST(Diagnose, BadDesignFailsWithTheEngineCode) {
    CalculationCase bad;
    bad.Inputs.Depth = 50.0;
    try {
        DiagnoseCase(bad, defaultCard(), {});
        ADD_FAILURE();
    } catch (const ZelkEngine::ZelkCalculatorException& e) {
        EXPECT_EQ(e.code(), ZelkEngine::kErrorValidation);
    }
    CalculationCase rods;
    rods.Inputs.RodNumber = 85;
    EXPECT_THROW(DiagnoseCase(rods, defaultCard(), {}), ZelkEngine::ZelkCalculatorException);
}

// The card's closing point comes back as the pump card's closing point; the pump positions
// start from their lowest point as the engine's do.
TEST(Diagnose, KeepsThePointsOfTheCard) {
    const SurfaceCard card = defaultCard();
    const DiagnosticResult result = DiagnoseCase(CalculationCase(), card, {});
    ASSERT_EQ(result.m_pumpLoadsLb.size(), card.m_loadsLb.size());
    EXPECT_EQ(result.m_pumpLoadsLb.front(), result.m_pumpLoadsLb.back());
    EXPECT_EQ(result.m_pumpPositionsIn.front(), result.m_pumpPositionsIn.back());
    EXPECT_EQ(*std::min_element(result.m_pumpPositionsIn.begin(), result.m_pumpPositionsIn.end()),
              0.0);
    EXPECT_EQ(result.m_harmonics, 35);  // 2 sqrt(300)
    EXPECT_DOUBLE_EQ(result.m_dampingFactor, 0.1);
    EXPECT_FALSE(result.m_isAutoDamping);
    EXPECT_DOUBLE_EQ(result.m_peakPumpLoadLb,
                     *std::max_element(result.m_pumpLoadsLb.begin(), result.m_pumpLoadsLb.end()));
    EXPECT_DOUBLE_EQ(result.m_minimumPumpLoadLb,
                     *std::min_element(result.m_pumpLoadsLb.begin(), result.m_pumpLoadsLb.end()));
}

// Derived values from their definitions: 0.1484 bbl/day per in^2 x in x stroke/min, the card
// areas in in-lb per stroke turned into hp (33,000 ft-lb/min).
TEST(Diagnose, RatesAndPowersFromTheirDefinitions) {
    CalculationCase design;
    ZelkEngine::Calculate(design);
    const SurfaceCard card = PredictedSurfaceCard(design);
    const DiagnosticResult r = DiagnoseCase(CalculationCase(), card, {});
    const double ap = std::acos(-1.0) / 4.0 * 1.5 * 1.5;
    EXPECT_NEAR(r.m_pumpDisplacementBpd, 0.1484 * ap * r.m_netStrokeIn * 8.3, 1e-9);
    EXPECT_NEAR(r.m_productionRateBpd, 0.95 * r.m_pumpDisplacementBpd, 1e-9);
    // The engine's power comes from the same card, with the first point counted once.
    EXPECT_NEAR(r.m_polishedRodPowerHp / design.Results.PolishedRodPower, 1.0, 1e-9);
    // The pump's work is the rod string's output: less than the polished rod's.
    EXPECT_LT(r.m_pumpPowerHp, r.m_polishedRodPowerHp);
    EXPECT_GT(r.m_pumpPowerHp, 0.5 * r.m_polishedRodPowerHp);
}

TEST(Diagnose, GivenDampingOverridesTheDesigns) {
    DiagnosticOptions options;
    options.m_hasDampingFactor = true;
    options.m_dampingFactor = 0.3;
    const SurfaceCard card = defaultCard();
    const DiagnosticResult heavy = DiagnoseCase(CalculationCase(), card, options);
    const DiagnosticResult design = DiagnoseCase(CalculationCase(), card, {});
    EXPECT_DOUBLE_EQ(heavy.m_dampingFactor, 0.3);
    // More of the surface work is lost on the way down.
    EXPECT_LT(heavy.m_pumpPowerHp, design.m_pumpPowerHp);
}

TEST(Diagnose, Warnings) {
    const SurfaceCard card = defaultCard();
    // Points in reverse order run counter-clockwise.
    SurfaceCard reversed = card;
    std::reverse(reversed.m_positionsIn.begin(), reversed.m_positionsIn.end());
    std::reverse(reversed.m_loadsLb.begin(), reversed.m_loadsLb.end());
    EXPECT_TRUE(DiagnoseCase(CalculationCase(), reversed, {})
                    .HasWarning(DiagnosticWarning::kNegativeCardArea));
    SurfaceCard faster = card;
    faster.m_strokeRate = 9.0;
    EXPECT_TRUE(DiagnoseCase(CalculationCase(), faster, {})
                    .HasWarning(DiagnosticWarning::kStrokeRateDiffers));
    // A pump intake pressure above the hydrostatic head leaves no fluid load to match.
    CalculationCase noLoad;
    noLoad.Settings.PumpInletPressure = 5000.0;
    DiagnosticOptions automatic;
    automatic.m_isAutoDamping = true;
    const DiagnosticResult r = DiagnoseCase(noLoad, card, automatic);
    EXPECT_TRUE(r.HasWarning(DiagnosticWarning::kNoFluidLoad));
    EXPECT_FALSE(r.m_isAutoDamping);
    EXPECT_DOUBLE_EQ(r.m_dampingFactor, 0.1);
    // Surface loads that hold the pump load at nothing (no fluid, parted rods): no valve works.
    const RodModel model = RodModelOf(CalculationCase());
    SurfaceCard idle = card;
    idle.m_loadsLb =
        SurfaceLoadsFor(model, card.m_strokeRate, model.m_dampingFactor, card.m_positionsIn,
                        std::vector<double>(card.m_positionsIn.size(), 0.0));
    const DiagnosticResult none = DiagnoseCase(CalculationCase(), idle, {});
    EXPECT_TRUE(none.HasWarning(DiagnosticWarning::kNoValveAction));
    EXPECT_TRUE(std::isnan(none.m_netStrokeIn));
    EXPECT_TRUE(std::isnan(none.m_productionRateBpd));
    for (const DiagnosticWarning w : none.m_warnings) {
        EXPECT_FALSE(WarningText(w).empty());
    }
}

// What the prediction subtracts before the wave equation: Wrf, and on steel strings the
// buoyant sinker bars; the tapers follow the rod string's sections.
TEST(RodModel, MatchesTheEngine) {
    CalculationCase steel;
    steel.Settings.SinkerWeight = 1000.0;
    ZelkEngine::Calculate(steel);
    const RodModel model = RodModelOf(steel);
    EXPECT_DOUBLE_EQ(model.m_buoyantRodWeightLb, steel.Results.BuoyantRodWeight);
    EXPECT_DOUBLE_EQ(model.m_sinkerBarTermLb, 872.3);
    EXPECT_DOUBLE_EQ(model.m_designFluidLoadLb, steel.Results.FluidLoad);
    ASSERT_EQ(model.m_tapers.size(), 2u);
    EXPECT_NEAR(model.m_tapers[0].m_lengthFt, 5000.0 * steel.Results.TaperPercentages[0] / 100.0,
                1e-9);
    EXPECT_DOUBLE_EQ(model.m_tapers[0].m_stiffnessLb, 30750000.0 * 0.6013);
    EXPECT_DOUBLE_EQ(model.m_tapers[1].m_massPerFootSlug, 1.634 / 32.17);
    // Kt = At E / (12 L) from the stretch per pound: 1 / (12 Kt) ft/lb.
    EXPECT_NEAR(model.m_tubingStretchFtPerLb * 12.0 * steel.Results.TubingSpringConstant, 1.0,
                1e-12);

    CalculationCase fiberglass;
    fiberglass.Inputs.RodType = 1;
    fiberglass.Settings.SinkerWeight = 1000.0;
    const RodModel glass = RodModelOf(fiberglass);
    EXPECT_EQ(glass.m_sinkerBarTermLb, 0.0);
    ASSERT_EQ(glass.m_tapers.size(), 2u);
    EXPECT_DOUBLE_EQ(glass.m_tapers[0].m_stiffnessLb, 7200000.0 * 0.7698);
    EXPECT_DOUBLE_EQ(glass.m_tapers[0].m_lengthFt, 2000.0);
    // One wave speed for every taper: c = D x 16,500 pi / (2 L).
    EXPECT_NEAR(glass.DampingCoefficient(0.1), 0.1 * 16500.0 * std::acos(-1.0) / 10000.0, 1e-12);
}

}  // namespace
}  // namespace diagnostic
