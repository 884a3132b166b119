#include "explore/vary.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using explore::CaseProduct;
using explore::ParseVary;
using explore::VarySpec;

TEST(Vary, RangesAndLists) {
    struct Row {
        const char* text;
        std::vector<double> values;
        bool isRange;
    };
    const Row rows[] = {
        {"StrokeRate=6:7:0.25", {6, 6.25, 6.5, 6.75, 7}, true},
        // Decimal steps give the decimal values, not 6.1000000000000005.
        {"StrokeRate=6:6.3:0.1", {6, 6.1, 6.2, 6.3}, true},
        // A step that does not reach TO stops before it.
        {"StrokeLength=64:100:10", {64, 74, 84, 94}, true},
        {"Depth=5000:5000:1", {5000}, true},
        {"PumpDiameter=1.5, 1.75,2", {1.5, 1.75, 2}, false},
        {"RodNumber=76,86", {76, 86}, false},
        {"AnchoredTubing=true,false,1", {1, 0, 1}, false},
        {"RodNumber=55:57:1", {55, 56, 57}, true},
    };
    for (const Row& row : rows) {
        const VarySpec vary = ParseVary(row.text);
        EXPECT_EQ(vary.m_values, row.values) << row.text;
        EXPECT_EQ(vary.m_isRange, row.isRange) << row.text;
    }
    EXPECT_STREQ(ParseVary("Depth=1000").m_key->m_name, "Depth");
}

TEST(Vary, RefusalsNameWhatIsWrong) {
    struct Row {
        const char* text;
        const char* said;
    };
    const Row rows[] = {
        {"StrokeRate", "Key=FROM:TO:STEP"},
        {"=5", "Key=FROM:TO:STEP"},
        {"Speed=5", "unknown key \"Speed\""},
        {"StrokeRate=6:7", "FROM:TO:STEP"},
        {"StrokeRate=7:6:1", "FROM <= TO"},
        {"StrokeRate=6:7:0", "STEP above 0"},
        {"StrokeRate=6:7:-1", "STEP above 0"},
        {"StrokeRate=6,x", "\"x\" is not a number"},
        {"StrokeRate=6,", "\"\" is not a number"},
        {"StrokeRate=1e999", "is not a number"},
        {"RodNumber=76.5", "whole numbers"},
        {"RodNumber=50:60:0.5", "whole numbers"},
        {"AnchoredTubing=2", "0, 1, true or false"},
        {"Depth=1:2000000:1", "more than 1000000 values"},
    };
    for (const Row& row : rows) {
        try {
            ParseVary(row.text);
            ADD_FAILURE() << row.text << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(row.said), std::string::npos)
                << row.text << ": " << e.what();
        }
    }
}

TEST(Vary, ProductVariesTheFirstKeySlowest) {
    const CaseProduct product({ParseVary("StrokeRate=6,7"), ParseVary("PumpDiameter=1.5,1.75,2")});
    ASSERT_EQ(product.Size(), 6u);
    std::vector<std::vector<double>> cases;
    std::vector<double> values;
    for (std::uint64_t i = 0; i < product.Size(); ++i) {
        product.ValuesAt(i, values);
        cases.push_back(values);
    }
    const std::vector<std::vector<double>> expected = {{6, 1.5}, {6, 1.75}, {6, 2},
                                                       {7, 1.5}, {7, 1.75}, {7, 2}};
    EXPECT_EQ(cases, expected);
    EXPECT_EQ(CaseProduct().Size(), 1u);
}

TEST(Vary, ProductRefusesARepeatedKeyAndTooManyCases) {
    EXPECT_THROW(CaseProduct({ParseVary("StrokeRate=6,7"), ParseVary("StrokeRate=8")}),
                 std::invalid_argument);
    // Four keys of a million values each: 10^24 cases.
    std::vector<VarySpec> huge;
    for (const char* key : {"Depth", "StrokeRate", "StrokeLength", "PumpDiameter"}) {
        huge.push_back(ParseVary(std::string(key) + "=1:1000000:1"));
    }
    EXPECT_THROW(CaseProduct{huge}, std::invalid_argument);
}

}  // namespace
