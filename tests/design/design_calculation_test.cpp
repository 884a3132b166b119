#include "design/design_calculation.h"

#include "base/language.h"
#include "base/text_format.h"
#include "calculators/patterson_slippage.h"
#include "calculators/sinker_bar_sizing.h"
#include "design/case_builder.h"
#include "engine/calculation_driver.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ZelkEngine::CalculationCase;
using ZelkEngine::DesignCase;

DesignCase newDesign() {
    return design::WithOptionDefaults(DesignCase(), base::ZelkOptions());
}

// A request that counts the engine runs and keeps the cases they ran.
struct CountingRequest {
    design::CalculationRequest request;
    std::vector<CalculationCase> runs;

    explicit CountingRequest(const DesignCase& d) {
        request.m_design = d;
        request.m_engine = [this](CalculationCase& c) {
            ZelkEngine::Calculate(c);
            runs.push_back(c);
        };
    }
};

// The slippage efficiency of a design, worked by hand: the engine's displacement of the design
// as it stands, then the Patterson slippage, written with two decimals.
double efficiencyByHand(const DesignCase& d) {
    CalculationCase run = design::BuildCalculationCase(d, base::ZelkOptions());
    ZelkEngine::Calculate(run);
    const calc::SlippageResult r = calc::PattersonSlippage(design::SlippageCaseFromDesign(
        d, run.Settings.PumpInletPressure, run.Results.PumpDisplacement));
    return std::stod(base::formatText("%0.2f", {r.m_efficiency}));
}

TEST(DesignCalculation, DefaultDesignIsOnePassOfTheEngine) {
    CountingRequest counting(newDesign());
    const design::CalculationOutcome outcome = design::CalculateDesign(counting.request);
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.m_passes, 1);
    EXPECT_EQ(counting.runs.size(), 1u);
    CalculationCase engine;
    ZelkEngine::Calculate(engine);
    EXPECT_EQ(outcome.m_calculation.Results.PPRL, engine.Results.PPRL);
    EXPECT_EQ(outcome.m_calculation.Results.PeakTorque, engine.Results.PeakTorque);
    EXPECT_TRUE(outcome.m_warnings.empty());
    // Stroke-rate mode shows the production rate as the target rate.
    EXPECT_EQ(outcome.m_design.m_targetRate, engine.Results.ProductionRate);
}

TEST(DesignCalculation, CheckFailsBeforeAnyEngineRun) {
    base::setCurrentLanguage(base::kEnglish);
    DesignCase d = newDesign();
    d.m_pumpDepth = 50.0;
    d.m_dampingFactor = 0.0;
    CountingRequest counting(d);
    const design::CalculationOutcome outcome = design::CalculateDesign(counting.request);
    EXPECT_EQ(outcome.m_failure, design::CalculationFailure::kCheck);
    EXPECT_TRUE(counting.runs.empty());
    EXPECT_EQ(outcome.m_message.rfind("The following are invalid:", 0), 0u) << outcome.m_message;
    EXPECT_NE(outcome.m_message.find("Damping Factor"), std::string::npos);
    EXPECT_NE(outcome.m_message.find("Pump Depth"), std::string::npos);
}

// Stale links: each Calculate recomputes every linked value from what it depends on now.
TEST(DesignCalculation, EveryLinkFollowsTheDesignAsItStands) {
    DesignCase d = newDesign();
    d.m_useFluidSpGravCalculator = true;
    d.m_useSinkerBarCalculator = true;
    d.m_useSlippageCalculator = true;
    d.m_fluidSpecificGravity = 0.5;  // stale
    d.m_sinkerBarWeight = 1.0;       // stale
    d.m_pumpEfficiency = 95.0;       // stale
    d.m_pumpDepth = 6000.0;
    CountingRequest counting(d);
    const design::CalculationOutcome outcome = design::CalculateDesign(counting.request);
    ASSERT_TRUE(outcome.Succeeded());

    DesignCase byHand = d;
    byHand.m_fluidSpecificGravity = 141.5 / (30.0 + 131.5) * (1.0 - 0.89) + 0.9999 * 0.89;
    byHand.m_sinkerBarWeight =
        calc::SinkerBarSizing({1.5, 6000.0, byHand.m_fluidSpecificGravity, 1.5})
            .m_recommendedWeight;
    byHand.m_pumpEfficiency = efficiencyByHand(byHand);
    EXPECT_NEAR(outcome.m_design.m_fluidSpecificGravity, byHand.m_fluidSpecificGravity, 1e-12);
    EXPECT_NEAR(outcome.m_design.m_sinkerBarWeight, byHand.m_sinkerBarWeight, 1e-9);
    EXPECT_EQ(outcome.m_design.m_pumpEfficiency, byHand.m_pumpEfficiency);
    EXPECT_NE(outcome.m_design.m_pumpEfficiency, 95.0);
    // One slippage run, then the pass with the efficiency it gave.
    ASSERT_EQ(counting.runs.size(), 2u);
    EXPECT_EQ(outcome.m_calculation.Settings.PumpEfficiency, byHand.m_pumpEfficiency);
    EXPECT_NEAR(outcome.m_calculation.Settings.SinkerWeight, byHand.m_sinkerBarWeight, 1e-9);
}

TEST(DesignCalculation, FivePassesFeedBackTheStrokeRateAndTheEfficiency) {
    DesignCase d = newDesign();
    d.m_useSlippageCalculator = true;
    d.m_calculationType = 1;
    d.m_targetRate = 150.0;
    CountingRequest counting(d);
    const design::CalculationOutcome outcome = design::CalculateDesign(counting.request);
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.m_passes, 5);
    EXPECT_EQ(counting.runs.size(), 10u);  // a slippage run before every pass

    DesignCase byHand = d;
    CalculationCase last;
    for (int pass = 0; pass < 5; ++pass) {
        byHand.m_pumpEfficiency = efficiencyByHand(byHand);
        last = design::BuildCalculationCase(byHand, base::ZelkOptions());
        ZelkEngine::Calculate(last);
        byHand.m_strokeRate = std::stod(base::formatText("%.2f", {last.Inputs.StrokeRate}));
    }
    EXPECT_EQ(outcome.m_design.m_strokeRate, byHand.m_strokeRate);
    EXPECT_EQ(outcome.m_design.m_pumpEfficiency, byHand.m_pumpEfficiency);
    EXPECT_EQ(outcome.m_calculation.Inputs.StrokeRate, last.Inputs.StrokeRate);
    EXPECT_EQ(outcome.m_calculation.Results.ProductionRate, last.Results.ProductionRate);
}

TEST(DesignCalculation, AdjustmentReachesEveryEngineCase) {
    DesignCase d = newDesign();
    d.m_useSlippageCalculator = true;
    d.m_pumpIntakePressureEntered = false;
    CountingRequest counting(d);
    counting.request.m_adjust = [](CalculationCase& c) { c.Settings.DampingFactor = 0.2; };
    ASSERT_TRUE(design::CalculateDesign(counting.request).Succeeded());
    ASSERT_EQ(counting.runs.size(), 10u);
    for (const CalculationCase& run : counting.runs) {
        EXPECT_EQ(run.Settings.DampingFactor, 0.2);
    }
}

design::CalculationOutcome calculate(const DesignCase& d) {
    design::CalculationRequest request;
    request.m_design = d;
    return design::CalculateDesign(request);
}

TEST(DesignCalculation, FailuresSayWhereTheyStopped) {
    // A worn pump: the slippage exceeds the displacement.
    DesignCase worn = newDesign();
    worn.m_useSlippageCalculator = true;
    worn.m_clearance = 0.05;
    design::CalculationOutcome outcome = calculate(worn);
    EXPECT_EQ(outcome.m_failure, design::CalculationFailure::kUnusableEfficiency);
    EXPECT_LT(outcome.m_design.m_pumpEfficiency, 0.0);
    EXPECT_EQ(outcome.m_message, design::PumpEfficiencyText(outcome.m_design.m_pumpEfficiency));

    // Rods that do not fall fast enough: the engine refuses the pass (code 9), and the slippage
    // run before it already.
    DesignCase fast = newDesign();
    fast.m_strokeRate = 30.0;
    outcome = calculate(fast);
    EXPECT_EQ(outcome.m_failure, design::CalculationFailure::kEngine);
    ASSERT_TRUE(outcome.m_engineError.has_value());
    EXPECT_EQ(outcome.m_engineError->code(), 9);
    fast.m_useSlippageCalculator = true;
    outcome = calculate(fast);
    EXPECT_EQ(outcome.m_failure, design::CalculationFailure::kSlippageEngine);
    EXPECT_EQ(outcome.m_engineError->code(), 9);
}

// The window's progress over a whole Calculate: ten engine runs (five passes, a slippage run
// before each) estimated together, their work added up as they go, and the results those of
// the plain engine runs.
TEST(DesignCalculation, OneProgressCoversEveryEngineRun) {
    DesignCase d = newDesign();
    d.m_useSlippageCalculator = true;
    d.m_calculationType = 1;
    d.m_targetRate = 150.0;
    design::CalculationRequest request;
    request.m_design = d;
    const double oneRun =
        ZelkEngine::EstimateWork(design::BuildCalculationCase(d, request.m_options)).ElementSteps();
    const double estimated = design::EstimateCalculationWork(request);
    EXPECT_EQ(estimated, 10 * oneRun);
    DesignCase plain = newDesign();
    request.m_design = plain;
    EXPECT_EQ(design::EstimateCalculationWork(request),
              ZelkEngine::EstimateWork(design::BuildCalculationCase(plain, request.m_options))
                  .ElementSteps());

    request.m_design = d;
    std::vector<ZelkEngine::CalculationProgress> seen;
    int runs = 0;
    double workOfRuns = 0.0;
    request.m_engine = design::RunWithOverallProgress(
        [&](CalculationCase& c, const ZelkEngine::ProgressFunction& progress) {
            ++runs;
            double last = 0.0;
            ZelkEngine::Calculate(c, [&](const ZelkEngine::CalculationProgress& p) {
                last = p.done;
                return progress(p);
            });
            workOfRuns += last;
        },
        [&](const ZelkEngine::CalculationProgress& whole) {
            seen.push_back(whole);
            return true;
        },
        estimated);
    const design::CalculationOutcome outcome = design::CalculateDesign(request);
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(runs, 10);
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].done, seen[i - 1].done);
        EXPECT_GE(seen[i].estimated, estimated);
        EXPECT_GE(seen[i].estimated, seen[i].done);
    }
    EXPECT_EQ(seen.back().done, workOfRuns);

    CountingRequest plainRuns(d);
    const design::CalculationOutcome unwatched = design::CalculateDesign(plainRuns.request);
    EXPECT_EQ(outcome.m_calculation.Results.PPRL, unwatched.m_calculation.Results.PPRL);
    EXPECT_EQ(outcome.m_design.m_strokeRate, unwatched.m_design.m_strokeRate);
}

}  // namespace
