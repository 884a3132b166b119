#include "explore/optimizer.h"

#include "engine/api_rod_numbers.h"
#include "engine/calculation_driver.h"
#include "explore/sweep.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include <gtest/gtest.h>

namespace {

using explore::ParseVary;

// A small search: three plungers, two rod strings, the stroke in whole inches from 64 to 100,
// 171 bbl/day on a 320-213-100 unit with a 20 hp motor.
explore::OptimizeRequest smallSearch(int jobs) {
    explore::OptimizeRequest request;
    request.m_fixed = [](ZelkEngine::CalculationCase& c) {
        c.Inputs.CalcSPMFromTargetRate = true;
        c.Inputs.TargetRate = 171.0;
    };
    request.m_space = {ParseVary("PumpDiameter=1.5,1.75,2"), ParseVary("RodNumber=76,86"),
                       ParseVary("StrokeLength=64:100:1")};
    EXPECT_TRUE(explore::ParseUnitRating("320-213-100", request.m_equipment));
    request.m_equipment.m_motor = 20.0;
    request.m_top = 4;
    request.m_jobs = jobs;
    return request;
}

TEST(Optimizer, TheSameRankingWithAnyNumberOfJobs) {
    const explore::OptimizeResult one = explore::Optimize(smallSearch(1));
    const explore::OptimizeResult three = explore::Optimize(smallSearch(3));
    EXPECT_EQ(one.m_combinations, 6u);
    ASSERT_EQ(one.m_ranked.size(), 4u);
    EXPECT_EQ(one.m_tried, three.m_tried);
    EXPECT_EQ(one.m_passed, three.m_passed);
    ASSERT_EQ(one.m_ranked.size(), three.m_ranked.size());
    for (std::size_t i = 0; i < one.m_ranked.size(); ++i) {
        EXPECT_EQ(one.m_ranked[i].m_values, three.m_ranked[i].m_values);
        EXPECT_EQ(one.m_ranked[i].m_evaluation.m_calculated.Results.PolishedRodPower,
                  three.m_ranked[i].m_evaluation.m_calculated.Results.PolishedRodPower);
    }
    // Each combination's search calculates a bounded number of designs.
    EXPECT_LE(one.m_tried, 6u * 37u);
    EXPECT_GE(one.m_passed, one.m_ranked.size());
}

TEST(Optimizer, RankedDesignsMeetTheLimitsAndCalculateAgainToTheSameFigures) {
    const explore::OptimizeRequest request = smallSearch(2);
    const explore::OptimizeResult result = explore::Optimize(request);
    ASSERT_FALSE(result.m_ranked.empty());
    double previousPower = 0.0;
    for (const explore::RankedDesign& design : result.m_ranked) {
        const ZelkEngine::CalculationCase& got = design.m_evaluation.m_calculated;
        EXPECT_TRUE(explore::LimitsExceeded(design.m_ratings, request.m_limits).empty());
        EXPECT_GE(got.Results.PolishedRodPower, previousPower);
        previousPower = got.Results.PolishedRodPower;
        EXPECT_NEAR(got.Results.ProductionRate, 171.0, 0.5);
        // The case as it went in, calculated plainly, gives the same figures to the last bit.
        ZelkEngine::CalculationCase again = design.m_evaluation.m_input;
        EXPECT_EQ(again.Inputs.PumpDiameter, design.m_values[0]);
        EXPECT_EQ(again.Inputs.RodNumber, design.m_values[1]);
        EXPECT_EQ(again.Inputs.StrokeLength, design.m_values[2]);
        ZelkEngine::Calculate(again);
        EXPECT_EQ(again.Results.PolishedRodPower, got.Results.PolishedRodPower);
        EXPECT_EQ(again.Results.PPRL, got.Results.PPRL);
        EXPECT_EQ(again.Inputs.StrokeRate, got.Inputs.StrokeRate);
    }
}

TEST(Optimizer, FindsTheBestDesignOfTheWholeSpace) {
    // Every design of the small space calculated: the search's best needs no more power than
    // the best of them.
    const explore::OptimizeRequest request = smallSearch(2);
    explore::SweepRequest sweep;
    sweep.m_scenarios.emplace_back();
    sweep.m_equipment = {request.m_equipment};
    sweep.m_fixed = request.m_fixed;
    sweep.m_product = explore::CaseProduct(request.m_space);
    sweep.m_jobs = 2;
    double best = std::numeric_limits<double>::infinity();
    explore::RunSweep(sweep, {}, [&](explore::SweepRow& row) {
        if (row.m_evaluation.m_succeeded && row.m_over.empty()) {
            best = std::min(best, row.m_evaluation.m_calculated.Results.PolishedRodPower);
        }
        return true;
    });
    const explore::OptimizeResult result = explore::Optimize(request);
    ASSERT_FALSE(result.m_ranked.empty());
    EXPECT_LE(result.m_ranked.front().m_evaluation.m_calculated.Results.PolishedRodPower,
              best * 1.002);
    EXPECT_LT(result.m_tried, sweep.m_product.Size());
}

TEST(Optimizer, LongListsJoinTheLocalSearch) {
    // With room for three combinations only, the plunger sizes (the longest list) become
    // ordered steps searched locally; the result is still the same on any number of jobs.
    explore::OptimizeRequest request = smallSearch(1);
    request.m_maxCombinations = 3;
    const explore::OptimizeResult one = explore::Optimize(request);
    request.m_jobs = 3;
    const explore::OptimizeResult three = explore::Optimize(request);
    EXPECT_EQ(one.m_combinations, 2u);  // the rod numbers alone
    ASSERT_FALSE(one.m_ranked.empty());
    EXPECT_EQ(one.m_tried, three.m_tried);
    EXPECT_EQ(one.m_ranked.front().m_values, three.m_ranked.front().m_values);
}

TEST(Optimizer, DefaultSpaceAndCancel) {
    ZelkEngine::CalculationCase base;
    explore::Equipment unit;
    ASSERT_TRUE(explore::ParseUnitRating("320-213-144", unit));
    const std::vector<explore::VarySpec> space = explore::DefaultSearchSpace(base, unit);
    ASSERT_EQ(space.size(), 3u);
    // Plungers that fit 2.259 in tubing, every API rod number, 72 to 144 in.
    EXPECT_EQ(space[0].m_values, (std::vector<double>{1.06, 1.25, 1.5, 1.75, 2.0, 2.25}));
    EXPECT_EQ(space[1].m_values.size(), ZelkEngine::ApiRodNumbers().size());
    EXPECT_EQ(space[2].m_values.front(), 72.0);
    EXPECT_EQ(space[2].m_values.back(), 144.0);
    EXPECT_TRUE(space[2].m_isRange);
    base.Inputs.RodType = 1;
    EXPECT_EQ(explore::DefaultSearchSpace(base, unit).size(), 2u);  // no rod numbers

    std::atomic<bool> cancel{true};
    explore::OptimizeRequest request = smallSearch(2);
    request.m_cancel = &cancel;
    const explore::OptimizeResult cancelled = explore::Optimize(request);
    EXPECT_TRUE(cancelled.m_cancelled);
    EXPECT_TRUE(cancelled.m_ranked.empty());
}

}  // namespace
