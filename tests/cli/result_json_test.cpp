#include "cli/result_json.h"

#include "cli/results_report.h"
#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"
#include "units/dcl_manager.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace cli {
namespace {

using ZelkEngine::CalculationCase;

TEST(JsonNumber, SeventeenSignificantDigitsAndNullForNonNumbers) {
    EXPECT_EQ(JsonNumber(0.1), "0.10000000000000001");
    EXPECT_EQ(JsonNumber(8.3), "8.3000000000000007");
    EXPECT_EQ(JsonNumber(320.0), "320");
    EXPECT_EQ(JsonNumber(-1.5e-7), "-1.4999999999999999e-07");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
    for (double v : {1.0 / 3.0, 14952.30256018818, 1e300, -2.5e-300}) {
        EXPECT_EQ(std::stod(JsonNumber(v)), v);
    }
}

TEST(ResultJson, AllKeysInOrderWithTheCaseAfterCalculation) {
    CalculationCase c;
    c.Inputs.CalcSPMFromTargetRate = true;
    ZelkEngine::Calculate(c);
    const std::string line = ResultJsonLine(c, {}, "w1");
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const nlohmann::json parsed = nlohmann::json::parse(line);
    const std::vector<std::string> keys = {"id",
                                           "StaticStretch",
                                           "Overtravel",
                                           "TaperPercentages",
                                           "PumpDisplacement",
                                           "ProductionRate",
                                           "PPRL",
                                           "MPRL",
                                           "TopRodLoading",
                                           "PeakTorque",
                                           "MotorSize",
                                           "FluidLevelAbovePump",
                                           "MinGearboxRating",
                                           "MinStructureRating",
                                           "PumpStroke",
                                           "FluidLoad",
                                           "TubingSpringConstant",
                                           "BuoyantRodWeight",
                                           "FiberglassMaxLoad",
                                           "FiberglassMinLoad",
                                           "FiberglassMaxStress",
                                           "FiberglassMinStress",
                                           "FiberglassLoading",
                                           "CounterbalanceMoment",
                                           "CounterbalanceEffect",
                                           "AirPressure",
                                           "PolishedRodPower",
                                           "RodSpringConstant",
                                           "FoOverSKr",
                                           "SpOverS",
                                           "WrfPlusFo",
                                           "PolishedRodLoadCurve",
                                           "PolishedRodPositionCurve",
                                           "PumpLoadCurve",
                                           "PumpPositionCurve",
                                           "PumpVelocityCurve",
                                           "CrankAngleCurve",
                                           "NetTorqueCurve",
                                           "StrokeRate",
                                           "PumpInletPressure",
                                           "warnings",
                                           "units"};
    EXPECT_EQ(parsed.size(), keys.size());
    std::size_t position = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(parsed.contains(key));
        const std::size_t at = line.find("\"" + key + "\":");
        EXPECT_GE(at, position);
        position = at;
    }
    // Values come back bit for bit.
    EXPECT_EQ(parsed["id"], "w1");
    EXPECT_EQ(parsed["PPRL"].get<double>(), c.Results.PPRL);
    EXPECT_EQ(parsed["StrokeRate"].get<double>(), c.Inputs.StrokeRate);
    EXPECT_EQ(parsed["NetTorqueCurve"].get<std::vector<double>>(), c.Results.NetTorqueCurve);
    EXPECT_EQ(parsed["TaperPercentages"].get<std::vector<double>>(), c.Results.TaperPercentages);
    EXPECT_EQ(parsed["PumpVelocityCurve"].size(), 301u);
    // Every number is named with the engine's unit it is in.
    EXPECT_TRUE(parsed["warnings"].empty());
    const nlohmann::json& units = parsed["units"];
    EXPECT_EQ(units.size(), keys.size() - 3);  // not id, warnings, units
    EXPECT_EQ(units["PeakTorque"], "in-lb");
    EXPECT_EQ(units["PPRL"], "lb");
    EXPECT_EQ(units["RodSpringConstant"], "lb/in");
    EXPECT_EQ(units["ProductionRate"], "bbl/day");
    EXPECT_EQ(units["PumpInletPressure"], "psi");
    EXPECT_EQ(units["FoOverSKr"], "");
}

TEST(ResultJson, NotANumberIsNullAndErrorsCarryCodeAndMessage) {
    CalculationCase c;
    c.Results.FiberglassLoading = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(nlohmann::json::parse(ResultJsonLine(c, {}))["FiberglassLoading"].is_null());
    EXPECT_FALSE(nlohmann::json::parse(ResultJsonLine(c, {})).contains("id"));
    EXPECT_EQ(ErrorJsonLine(9, "Say \"no\"."), R"({"error":{"code":9,"message":"Say \"no\"."}})");
    EXPECT_EQ(ErrorJsonLine(1, "x", 7), R"({"id":7,"error":{"code":1,"message":"x"}})");
}

class ResultsReportTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyOutputUnits("us", nullptr); }
    void TearDown() override { units::ShutdownUnitsLibrary(); }
};

TEST_F(ResultsReportTest, LinesFollowUnitTypeAndRodType) {
    CalculationCase steel;
    ZelkEngine::Calculate(steel);
    const std::string text = ResultsReport(steel, {});
    char pprl[64];
    std::snprintf(pprl, sizeof pprl, "%.1f lb", steel.Results.PPRL);
    std::string withSeparator = pprl;
    withSeparator.insert(withSeparator.find('.') - 3, ",");
    for (const std::string& expected :
         {std::string("Rate (100% pump volumetric eff.)"), std::string("182.5 BBL/D"),
          std::string("Rate (95% pump volumetric eff.)"), std::string("173.4 BBL/D"),
          std::string("34.0%, 66.0%"), std::string("Min API Unit Rating"),
          std::string("320-173-100"), std::string("Min NEMA D Motor Size"), std::string(" HP"),
          std::string("PPRL"), withSeparator, std::string("Kt"),
          std::string("Counter Balance Effect"), std::string("5,000 ft pump depth")}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(text.find("Accumulator Pressure"), std::string::npos);
    EXPECT_EQ(text.find("Fiberglass"), std::string::npos);

    CalculationCase air;
    air.Inputs.UnitType = 3;
    air.Inputs.RodType = 1;
    ZelkEngine::Calculate(air);
    air.Results.FiberglassLoading = std::numeric_limits<double>::quiet_NaN();
    air.Results.PumpDisplacement = 9.876;
    const std::string airText = ResultsReport(air, {});
    EXPECT_NE(airText.find("Accumulator Pressure"), std::string::npos);
    EXPECT_NE(airText.find("Max Fiberglass Stress"), std::string::npos);
    EXPECT_NE(airText.find("0/0"), std::string::npos);
    EXPECT_NE(airText.find("9.88 BBL/D"), std::string::npos);  // two decimals below 10
}

// In SI the same values, converted from SI definitions: 1 lb = 0.45359237 kg, 1 in-lb =
// 0.0254 m x 0.45359237 kg x 9.80665 m/s2, 1 bbl = 0.158987294928 m3.
TEST_F(ResultsReportTest, SiShowsTheEnginesValuesConverted) {
    CalculationCase c;
    ZelkEngine::Calculate(c);
    ApplyOutputUnits("si", nullptr);
    const std::string text = ResultsReport(c, {});
    auto expect = [&text](const char* format, double value) {
        char expected[64];
        std::snprintf(expected, sizeof expected, format, value);
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    };
    expect("%.1f m^3/D", c.Results.ProductionRate * 0.158987294928);
    expect("%.0f kNm", c.Results.PeakTorque * 0.0254 * 0.45359237 * 9.80665 / 1000.0);
    EXPECT_NE(text.find("1,524 m pump depth"), std::string::npos);  // 5000 x 0.3048
    expect("%.2f cm", c.Results.PumpStroke * 2.54);
}

TEST_F(ResultsReportTest, WarningsForNegativeRateAndFiberglassLoad) {
    CalculationCase c;
    c.Inputs.RodType = 1;
    c.Results.PumpDisplacement = -3.0;
    c.Results.FiberglassMinLoad = -10.0;
    c.Results.TaperPercentages = {40.0, 60.0};
    const std::string text = ResultsReport(c, report::ResultWarnings(c));
    EXPECT_NE(text.find("Warning: Pump rate is negative. Pump is not moving fluid."),
              std::string::npos);
    EXPECT_NE(text.find("Warning: Fiberglass load is negative. The rod string will likely fail."),
              std::string::npos);
    const nlohmann::json json = nlohmann::json::parse(ResultJsonLine(c, report::ResultWarnings(c)));
    ASSERT_EQ(json["warnings"].size(), 2u);
    EXPECT_EQ(json["warnings"][0]["key"], "NegativePumpRate");
    EXPECT_EQ(json["warnings"][1]["message"],
              "Fiberglass load is negative. The rod string will likely fail.");
}

}  // namespace
}  // namespace cli
