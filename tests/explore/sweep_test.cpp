#include "explore/sweep.h"

#include "engine/calculation_driver.h"

#include <gtest/gtest.h>

namespace {

using explore::ParseVary;

TEST(Sweep, RowsInOrderWithTheirResultsAndRatings) {
    explore::SweepRequest request;
    request.m_scenarios.emplace_back();
    explore::Equipment unit;
    ASSERT_TRUE(explore::ParseUnitRating("320-213-100", unit));
    unit.m_motor = 20.0;
    request.m_equipment = {unit};
    request.m_fixed = [](ZelkEngine::CalculationCase& c) { c.Inputs.Depth = 4500.0; };
    request.m_product =
        explore::CaseProduct({ParseVary("StrokeRate=8,30"), ParseVary("PumpDiameter=1.5,1.75")});
    for (int jobs : {1, 3}) {
        request.m_jobs = jobs;
        std::vector<explore::SweepRow> rows;
        const explore::RunEnd end = explore::RunSweep(
            request, [](explore::SweepRow& row) { row.m_text = "formatted"; },
            [&](explore::SweepRow& row) {
                rows.push_back(row);
                return true;
            });
        EXPECT_EQ(end, explore::RunEnd::kCompleted);
        ASSERT_EQ(rows.size(), 4u);
        const double expected[4][2] = {{8, 1.5}, {8, 1.75}, {30, 1.5}, {30, 1.75}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const explore::SweepRow& row = rows[i];
            EXPECT_EQ(row.m_index, i);
            EXPECT_EQ(row.m_values, (std::vector<double>{expected[i][0], expected[i][1]}));
            EXPECT_EQ(row.m_text, "formatted");
            ZelkEngine::CalculationCase plain;
            plain.Inputs.Depth = 4500.0;
            plain.Inputs.StrokeRate = expected[i][0];
            plain.Inputs.PumpDiameter = expected[i][1];
            if (expected[i][0] == 30) {
                // The rods cannot fall that fast: the engine's code 9.
                EXPECT_FALSE(row.m_evaluation.m_succeeded);
                EXPECT_EQ(row.m_evaluation.m_code, 9);
                EXPECT_THROW(ZelkEngine::Calculate(plain), ZelkEngine::ZelkCalculatorException);
                continue;
            }
            ASSERT_TRUE(row.m_evaluation.m_succeeded);
            ZelkEngine::Calculate(plain);
            const ZelkEngine::CalculationCase& got = row.m_evaluation.m_calculated;
            EXPECT_EQ(got.Results.PPRL, plain.Results.PPRL);
            EXPECT_EQ(got.Results.PolishedRodPower, plain.Results.PolishedRodPower);
            EXPECT_TRUE(got.Results.PolishedRodLoadCurve.empty());  // scalars only
            EXPECT_DOUBLE_EQ(row.m_ratings.m_gearbox, plain.Results.PeakTorque / 320000.0 * 100.0);
            EXPECT_DOUBLE_EQ(row.m_ratings.m_structure, plain.Results.PPRL / 21300.0 * 100.0);
            EXPECT_TRUE(row.m_over.empty());
            // The case as it went in gives the same results again.
            ZelkEngine::CalculationCase again = row.m_evaluation.m_input;
            ZelkEngine::Calculate(again);
            EXPECT_EQ(again.Results.MPRL, got.Results.MPRL);
        }
    }
}

}  // namespace
