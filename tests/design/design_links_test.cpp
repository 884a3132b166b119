#include "design/design_links.h"

#include "design/case_builder.h"
#include "engine/calculation_driver.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(DesignLinks, FluidSpecificGravityOfTheDefaultDesign) {
    const ZelkEngine::DesignCase design;
    EXPECT_NEAR(design::FluidSpecificGravityFromDesign(design), 0.986289, 5e-7);
}

TEST(DesignLinks, SinkerBarUpdateWarnsAndStillRecomputes) {
    const calc::DisplayUnit unit{"SG", {}};
    ZelkEngine::DesignCase design;
    design.m_fluidSpecificGravity = 2.5;
    design.m_useSinkerBarCalculator = true;
    auto update = design::ComputeSinkerBarUpdate(design, unit);
    ASSERT_TRUE(update.m_warning.has_value());
    EXPECT_EQ(update.m_warning->rfind("Can't Perfom Sinker Bar recalculation:\n", 0), 0u);
    ASSERT_TRUE(update.m_sinkerBarWeight.has_value());
    EXPECT_DOUBLE_EQ(*update.m_sinkerBarWeight,
                     calc::SinkerBarSizing({1.5, 5000.0, 2.5, 1.5}).m_recommendedWeight);

    // With the link off only the warning remains; with a valid gravity nothing is shown.
    design.m_useSinkerBarCalculator = false;
    update = design::ComputeSinkerBarUpdate(design, unit);
    EXPECT_TRUE(update.m_warning.has_value());
    EXPECT_FALSE(update.m_sinkerBarWeight.has_value());
    design.m_fluidSpecificGravity = 1.0;
    design.m_useSinkerBarCalculator = true;
    update = design::ComputeSinkerBarUpdate(design, unit);
    EXPECT_FALSE(update.m_warning.has_value());
    EXPECT_NEAR(*update.m_sinkerBarWeight, 918.17, 0.005);
}

TEST(DesignLinks, SlippageFromTheDesign) {
    ZelkEngine::DesignCase design;
    design.m_tubingPressure = 100.0;
    const calc::SlippageCase pump = design::SlippageCaseFromDesign(design, 50.0, 200.0);
    design.m_fluidSpecificGravity = 1.0;
    const auto r = calc::PattersonSlippage(design::SlippageCaseFromDesign(design, 50.0, 200.0));
    EXPECT_EQ(pump.m_clearance, 0.006);
    EXPECT_EQ(pump.m_plungerLength, 48.0);
    EXPECT_NEAR(r.m_slippage, 37.45, 0.01);
    EXPECT_EQ(design::PumpEfficiencyText(r.m_efficiency), "81.27");
    EXPECT_EQ(design::PumpEfficiencyText(100.0), "100.00");
}

TEST(DesignLinks, FivePassesOnlyWhenTheEfficiencyFollowsAComputedValue) {
    EXPECT_EQ(design::CalculationPassCount(true, true, false), 5);
    EXPECT_EQ(design::CalculationPassCount(true, false, true), 5);
    EXPECT_EQ(design::CalculationPassCount(true, false, false), 1);
    EXPECT_EQ(design::CalculationPassCount(false, true, true), 1);
}

TEST(DesignLinks, SlippageUpdateRunsTheEngineForTheDisplacement) {
    ZelkEngine::DesignCase d = design::WithOptionDefaults({}, base::ZelkOptions());
    const auto update = design::RunSlippageUpdate(d, base::ZelkOptions());
    ASSERT_FALSE(update.m_error.has_value());
    ZelkEngine::CalculationCase calculation;  // the default design's engine case
    ZelkEngine::Calculate(calculation);
    const double displacement = calculation.Results.PumpDisplacement;
    ASSERT_GT(displacement, 0.0);
    const auto expected =
        calc::PattersonSlippage(design::SlippageCaseFromDesign(d, 50.0, displacement));
    EXPECT_DOUBLE_EQ(update.m_result.m_efficiency, expected.m_efficiency);
    EXPECT_TRUE(update.Succeeded());

    // A case the engine rejects reports its exception and fails the update.
    d.m_pumpDepth = 50.0;
    const auto failed = design::RunSlippageUpdate(d, base::ZelkOptions());
    ASSERT_TRUE(failed.m_error.has_value());
    EXPECT_EQ(failed.m_error->code(), 1);
    EXPECT_FALSE(failed.Succeeded());

    // An efficiency outside (0, 100] fails the update too.
    d.m_clearance = 0.05;
    d.m_pumpDepth = 5000.0;
    EXPECT_FALSE(design::RunSlippageUpdate(d, base::ZelkOptions()).Succeeded());
}

TEST(DesignLinks, LinkedValuesFollowWhatTheyDependOn) {
    ZelkEngine::DesignCase d;
    d.m_fluidSpecificGravity = 0.7;
    d.m_sinkerBarWeight = 10.0;
    EXPECT_EQ(design::WithLinkedValues(d).m_fluidSpecificGravity, 0.7);
    EXPECT_EQ(design::WithLinkedValues(d).m_sinkerBarWeight, 10.0);
    d.m_useFluidSpGravCalculator = true;
    d.m_useSinkerBarCalculator = true;
    d.m_pumpDepth = 7000.0;
    const ZelkEngine::DesignCase linked = design::WithLinkedValues(d);
    EXPECT_NEAR(linked.m_fluidSpecificGravity, 0.986289, 5e-7);
    // The bars are sized at the new depth in the new fluid.
    EXPECT_DOUBLE_EQ(linked.m_sinkerBarWeight,
                     calc::SinkerBarSizing({1.5, 7000.0, linked.m_fluidSpecificGravity, 1.5})
                         .m_recommendedWeight);
}

}  // namespace
