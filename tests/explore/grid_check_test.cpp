#include "explore/grid_check.h"

#include "base/language.h"
#include "engine/calculation_driver.h"
#include "units/dcl_manager.h"
#include "units/unit_system.h"
#include "units/units_manager.h"
#include "units/units_saver.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using explore::Grid;
using explore::GridCheck;
using ZelkEngine::CalculationCase;

CalculationCase onGrid(CalculationCase c, double dx, int minElements, int steps) {
    c.Settings.dXMax = dx;
    c.Settings.MinElements = minElements;
    c.Settings.NTimeSteps = steps;
    ZelkEngine::Calculate(c);
    return c;
}

double percentOff(double value, double reference) {
    return std::fabs(value - reference) / std::fabs(reference) * 100.0;
}

// The unit catalogue in US units, as the programs build it before calculating: the warnings
// write the grid's element length in its display unit.
units::CUnitsManager& usCatalogue() {
    units::StartUnitsLibrary("OILFIELD");
    units::CUnitsManager& catalogue = *units::UnitsManager();
    units::ApplyUnitSystem(units::kUnitSystemUs, units::CUnitsSaver(), catalogue);
    return catalogue;
}

GridCheck check(const CalculationCase& base) {
    explore::Scenario scenario;
    scenario.m_baseCase = base;
    const explore::Evaluation chosen = explore::Evaluate(scenario, {});
    EXPECT_TRUE(chosen.m_succeeded) << chosen.m_message;
    return explore::CheckGrid(scenario, {}, chosen);
}

TEST(GridCheck, TheDefaultGridIsCoarseForTheDefaultDesign) {
    const CalculationCase base;  // 5 elements of 1000 ft, 300 steps
    const GridCheck result = check(base);
    ASSERT_EQ(result.m_status, GridCheck::Status::kCoarse);
    // The finest grid is 4 times finer: 250 ft, 16 elements, 1200 steps.
    const CalculationCase chosen = onGrid(base, 1000.0, 4, 300);
    const CalculationCase fine = onGrid(base, 250.0, 16, 1200);
    const CalculationCase twice = onGrid(base, 500.0, 8, 600);
    EXPECT_DOUBLE_EQ(result.m_differences[0], percentOff(chosen.Results.PPRL, fine.Results.PPRL));
    EXPECT_DOUBLE_EQ(result.m_differences[1], percentOff(chosen.Results.MPRL, fine.Results.MPRL));
    EXPECT_DOUBLE_EQ(result.m_differences[2],
                     percentOff(chosen.Results.PeakTorque, fine.Results.PeakTorque));
    EXPECT_DOUBLE_EQ(result.m_differences[3],
                     percentOff(chosen.Results.PumpStroke, fine.Results.PumpStroke));
    EXPECT_DOUBLE_EQ(result.m_differences[4],
                     percentOff(chosen.Results.PolishedRodPower, fine.Results.PolishedRodPower));
    // The MPRL moves by more than 5 % and the peak torque by about 4 %.
    EXPECT_GT(result.m_differences[1], 5.0);
    EXPECT_GT(result.m_differences[2], 3.5);
    // Twice as fine is still more than 2 % from four times as fine: the finer grid is named.
    ASSERT_GT(percentOff(twice.Results.MPRL, fine.Results.MPRL), 2.0);
    EXPECT_EQ(result.m_accurate.m_dxMax, 250.0);
    EXPECT_EQ(result.m_accurate.m_minElements, 16);
    EXPECT_EQ(result.m_accurate.m_timeSteps, 1200);
}

TEST(GridCheck, AFineGridPasses) {
    CalculationCase base;
    base.Settings.dXMax = 250.0;
    base.Settings.MinElements = 16;
    base.Settings.NTimeSteps = 1200;
    const GridCheck result = check(base);
    EXPECT_EQ(result.m_status, GridCheck::Status::kAccurate);
    EXPECT_FALSE(result.Warning().has_value());
    for (double difference : result.m_differences) {
        EXPECT_LE(difference, explore::kGridTolerancePercent);
    }
}

TEST(GridCheck, NamesTheTwiceFinerGridWhenItAgreesWithTheFinest) {
    // At 800 ft and 400 steps the doubled grid (400 ft, 800 steps) is within 2 % of the
    // fourfold one on every key result while the chosen grid is not.
    CalculationCase base;
    base.Settings.dXMax = 800.0;
    base.Settings.NTimeSteps = 400;
    const GridCheck result = check(base);
    const CalculationCase twice = onGrid(base, 400.0, 8, 800);
    const CalculationCase fine = onGrid(base, 200.0, 16, 1600);
    const auto a = explore::GridCheckedResults(twice.Results);
    const auto b = explore::GridCheckedResults(fine.Results);
    bool twiceAgrees = true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        twiceAgrees = twiceAgrees && percentOff(a[i], b[i]) <= 2.0;
    }
    ASSERT_EQ(result.m_status, GridCheck::Status::kCoarse);
    EXPECT_EQ(result.m_accurate.m_dxMax, twiceAgrees ? 400.0 : 200.0);
    EXPECT_EQ(result.m_accurate.m_timeSteps, twiceAgrees ? 800 : 1600);
}

TEST(GridCheck, AGridTooLargeToRefineIsNotChecked) {
    CalculationCase base;
    base.Settings.NTimeSteps = 40000;  // 4 times: 160,000 steps, beyond the engine
    const GridCheck result = check(base);
    EXPECT_EQ(result.m_status, GridCheck::Status::kTooLarge);
    EXPECT_FALSE(result.Warning().has_value());
}

TEST(GridCheck, WarningTextsInBothLanguagesAndUnits) {
    const GridCheck result = check(CalculationCase());
    const auto warning = result.Warning();
    ASSERT_TRUE(warning.has_value());
    EXPECT_STREQ(warning->m_key, "CoarseGrid");
    units::CUnitsManager& catalogue = usCatalogue();
    const units::CUnitsSaver noUserUnits;
    char mprl[64];
    std::snprintf(mprl, sizeof mprl, "MPRL differs by %.1f %%", result.m_differences[1]);
    const std::string english = report::ResultWarningText(*warning);
    EXPECT_NE(english.find(mprl), std::string::npos) << english;
    EXPECT_EQ(english.find("PPRL differs"), std::string::npos) << english;  // within 2 %
    EXPECT_NE(english.find("dX maximum 250 ft, 16 minimum elements and 1200 time steps"),
              std::string::npos)
        << english;
    // 250 ft is 76.2 m, shown as the metric depth format shows it, to the metre.
    char metres[64];
    std::snprintf(metres, sizeof metres, "dX máximo %.0f m, 16 elementos mínimos y 1200 pasos",
                  250.0 * 0.3048);
    units::ApplyUnitSystem(units::kUnitSystemSi, noUserUnits, catalogue);
    base::setCurrentLanguage(base::kSpanish);
    const std::string spanish = report::ResultWarningText(*warning);
    base::setCurrentLanguage(base::kEnglish);
    units::ApplyUnitSystem(units::kUnitSystemUs, noUserUnits, catalogue);
    EXPECT_NE(spanish.find(metres), std::string::npos) << spanish;
    EXPECT_NE(spanish.find("hay diferencias: Carga Mínima "), std::string::npos) << spanish;
}

TEST(GridCheck, ADesignThatFailsOnTheFinerGridIsTold) {
    // Fiberglass over steel at 17.3 SPM: the chosen grid's minimum polished rod load is about
    // 356 lb, the finer grid's below the 200 lb the fiberglass needs.
    CalculationCase base;
    base.Inputs.RodType = 1;
    base.Inputs.StrokeRate = 17.3;
    CalculationCase fine = base;
    fine.Settings.dXMax = 250.0;
    fine.Settings.MinElements = 16;
    fine.Settings.NTimeSteps = 1200;
    EXPECT_THROW(ZelkEngine::Calculate(fine), ZelkEngine::ZelkCalculatorException);
    const GridCheck result = check(base);
    ASSERT_EQ(result.m_status, GridCheck::Status::kFails);
    EXPECT_EQ(result.m_code, 6);
    const auto warning = result.Warning();
    ASSERT_TRUE(warning.has_value());
    EXPECT_STREQ(warning->m_key, "FailsOnFinerGrid");
    usCatalogue();
    const std::string text = report::ResultWarningText(*warning);
    EXPECT_NE(text.find("The calculation fails on a finer grid: The calculated Minimum Polished "
                        "Rod Load is less than 200 lbs"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("(dX maximum 250 ft, 16 minimum elements, 1200 time steps per stroke)"),
              std::string::npos)
        << text;
}

}  // namespace
