#include "design/pre_calculation_check.h"

#include "base/language.h"
#include "units/typed_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

design::PreCalculationInputs goodInputs() {
    design::PreCalculationInputs in;
    in.dampingFactor = 0.1;
    in.unitEfficiency = 90.0;
    in.pumpEfficiency = 85.0;
    in.fluidSpecificGravity = 1.0;
    in.strokeRate = 8.3;
    in.pumpDepth = 5000.0;
    in.targetRate = 171.0;
    in.strokeLength = 100.0;
    in.sinkerBarWeight = 0.0;
    return in;
}

// Oilfield display units: the internal value and its symbol.
design::DisplayBound oilfield(const std::string& category, double value) {
    if (category == "DEPTH") {
        return {value, "ft"};
    }
    if (category == "FLOWRATE") {
        return {value, "bbl/day"};
    }
    if (category == "SMALL_LENGTH") {
        return {value, "in"};
    }
    if (category == "SMALL_WEIGHT") {
        return {value, "lb"};
    }
    return {value, "SG"};
}

class PreCalculationCheck : public ::testing::Test {
protected:
    void SetUp() override { base::setCurrentLanguage(base::kEnglish); }
    void TearDown() override { base::setCurrentLanguage(base::kEnglish); }
};

TEST_F(PreCalculationCheck, GoodDesignPassesAndBoundsAreInclusiveWhereTheyShouldBe) {
    EXPECT_EQ(design::preCalculationMessage(goodInputs(), oilfield), "");
    design::PreCalculationInputs edge = goodInputs();
    edge.unitEfficiency = 100.0;
    edge.pumpEfficiency = 100.0;
    edge.fluidSpecificGravity = 2.0;
    edge.pumpDepth = 20000.0;
    edge.strokeLength = 500.0;
    edge.sinkerBarWeight = 12000.0;  // 600 lb per 1000 ft at 20000 ft
    EXPECT_EQ(design::preCalculationMessage(edge, oilfield), "");
    edge.pumpDepth = 100.0;
    edge.strokeLength = 1.0;
    edge.sinkerBarWeight = 60.0;
    EXPECT_EQ(design::preCalculationMessage(edge, oilfield), "");
}

TEST_F(PreCalculationCheck, ListsEveryBadFieldInOrder) {
    design::PreCalculationInputs in = goodInputs();
    in.dampingFactor = std::numeric_limits<double>::quiet_NaN();  // not a number
    in.pumpEfficiency = 0.0;
    in.strokeRate = -1.0;
    in.pumpDepth = 99.9;
    in.strokeLength = 501.0;
    in.sinkerBarWeight = 3000.5;
    EXPECT_EQ(design::preCalculationMessage(in, oilfield),
              "The following are invalid:\n\n"
              "Damping Factor must be a number greater than 0.000 .\n"
              "Pump Volumetric Efficiency must be a number between 0.000 and 100.000 %, "
              "inclusive.\n"
              "Stroke Rate (SPM) must be a number greater than 0.000 SPM.\n"
              "Pump Depth must be a number between 100.000 and 20000.000 ft.\n"
              "Stroke Length must be a number between 1.000 and 500.000 in.\n"
              "Total Sinker Bar Weight must be a number between 0.000 and 59.940 lb.\n");
}

TEST_F(PreCalculationCheck, ModeDecidesWhichRateIsChecked) {
    design::PreCalculationInputs in = goodInputs();
    in.strokeRate = 0.0;
    in.targetRate = -5.0;  // "<<" can make it negative; only target-rate mode cares
    in.isTargetRateMode = true;
    EXPECT_EQ(design::preCalculationMessage(in, oilfield),
              "The following are invalid:\n\n"
              "Target Rate must be a number between 0.010 and 10000.000 bbl/day.\n");
    in.isTargetRateMode = false;
    EXPECT_NE(design::preCalculationMessage(in, oilfield).find("Stroke Rate"), std::string::npos);
    EXPECT_EQ(design::preCalculationMessage(in, oilfield).find("Target Rate"), std::string::npos);
}

TEST_F(PreCalculationCheck, AnEmptyDepthLeavesTheSinkerBarLineWithRealBounds) {
    struct Case {
        double depth;
        double weight;
        const char* sinkerLine;  // "" when the weight is not named
    };
    const double empty = -1.797693134862315e308;  // a field without value
    const Case cases[] = {
        {empty, 100.0, ""},
        {empty, -5.0,
         "Total Sinker Bar Weight must be a number greater than or equal to 0.000 lb."},
        {std::numeric_limits<double>::quiet_NaN(), 100.0, ""},
        {-50.0, 10.0, ""},
        {5000.0, 3000.5, "Total Sinker Bar Weight must be a number between 0.000 and 3000.000 lb."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        design::PreCalculationInputs in = goodInputs();
        in.pumpDepth = c.depth;
        in.sinkerBarWeight = c.weight;
        const std::string message = design::preCalculationMessage(in, oilfield);
        EXPECT_EQ(message.find("inf"), std::string::npos) << message;
        const std::size_t line = message.find("Total Sinker Bar Weight");
        if (*c.sinkerLine == '\0') {
            EXPECT_EQ(line, std::string::npos) << message;
        } else {
            EXPECT_NE(message.find(c.sinkerLine), std::string::npos) << message;
        }
    }
}

TEST_F(PreCalculationCheck, TypedTextsThatAreNoNumberAreNamedInsteadOfTheirRange) {
    struct Case {
        int language;
        design::TypedText typed;
        const char* line;  // "" when the text passes
    };
    const Case cases[] = {
        {base::kEnglish, {130, "0,5"}, ""},
        {base::kSpanish, {130, "0,5"}, ""},
        {base::kEnglish, {131, "95,000"}, "Surface Unit Efficiency must be a number between"},
        {base::kSpanish,
         {131, "95,000"},
         "Eficiencia de la Unidad de Bombeo: \"95,000\" puede leerse como 95000 o como 95."},
        {base::kEnglish, {130, "0.1.2"}, "Damping Factor: \"0.1.2\" is not a number."},
        {base::kEnglish, {126, "8,3x"}, "Stroke Rate (SPM): \"8,3x\" is not a number."},
        {base::kEnglish, {165, "76.5", true}, "API Rod Number: \"76.5\" is not a whole number."},
        {base::kEnglish, {115, "4O"}, "Percent Fibreglass: \"4O\" is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.text);
        base::setCurrentLanguage(c.language);
        design::PreCalculationInputs in = goodInputs();
        in.typedTexts = {c.typed};
        if (c.typed.labelId == 131) {
            in.unitEfficiency = units::TypedValue(c.typed.text);
        }
        const std::string message = design::preCalculationMessage(in, oilfield);
        if (*c.line == '\0') {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_NE(message.find(c.line), std::string::npos) << message;
            // One line for the field, not a refusal and a range line both.
            EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 3) << message;
        }
    }
}

TEST_F(PreCalculationCheck, BoundsAreShownInTheDisplayUnitAndLanguage) {
    base::setCurrentLanguage(base::kSpanish);
    design::PreCalculationInputs in = goodInputs();
    in.pumpDepth = 25000.0;
    in.sinkerBarWeight = 0.0;
    auto metric = [](const std::string& category, double value) {
        return category == "DEPTH" ? design::DisplayBound{value * 0.3048, "m"}
                                   : oilfield(category, value);
    };
    EXPECT_EQ(design::preCalculationMessage(in, metric),
              "Los siguientes valores no son válidos:\n\n"
              "Profundidad de la Bomba debe ser un número entre 30.480 y 6096.000 m.\n");
}

}  // namespace
