#include "files/zelk_parser_v3.h"

#include "design_test_support.h"
#include "files/design_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

using files::CZelkParserV3;
using ZelkEngine::DesignCase;

std::string written(const DesignCase& design, const base::ZelkOptions& options) {
    std::ostringstream out;
    out << files::VersionLine() << '\n';
    CZelkParserV3().Write(out, design, options);
    return out.str();
}

struct Read {
    DesignCase design;
    base::ZelkOptions options;
};

// Reads a file's text the way Open does: the options passed in are the stored ones.
Read read(const std::string& text, const base::ZelkOptions& stored = base::ZelkOptions()) {
    Read result;
    result.options = stored;
    std::istringstream in(text);
    CZelkParserV3 parser;
    EXPECT_TRUE(parser.Parse(in, result.design, result.options));
    EXPECT_FALSE(parser.Problem().has_value());
    return result;
}

// The problem of a file the parser refuses; none when it reads.
std::optional<files::KeyedFileProblem> problemOf(const std::string& text) {
    DesignCase design;
    base::ZelkOptions options;
    std::istringstream in(text);
    CZelkParserV3 parser;
    const bool read = parser.Parse(in, design, options);
    EXPECT_EQ(read, !parser.Problem().has_value());
    return parser.Problem();
}

TEST(ZelkParserV3, EveryFieldSurvivesWriteAndRead) {
    const DesignCase design = files_test::unusualDesign();
    const base::ZelkOptions options = files_test::unusualOptions();
    const Read back = read(written(design, options));
    files_test::expectSameDesign(back.design, design);
    EXPECT_EQ(back.options, options);
}

TEST(ZelkParserV3, WritesTheKeysInOrderWithTheirKinds) {
    DesignCase design;
    design.m_tubingAnchorCatcherState = {1.5, 2.0};
    const std::string text = written(design, base::ZelkOptions());
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 67u);  // version, 63 single keys, two anchor values, the count
    EXPECT_EQ(lines[0], "Version:Zelk3.1.0.0");
    EXPECT_EQ(lines[1], "Title:");
    EXPECT_EQ(lines[2], "Unit:CWConv");
    EXPECT_EQ(lines[3], "PumpDepth:5000.000000");
    EXPECT_EQ(lines[9], "UseAnchoredTubing:0");
    EXPECT_EQ(lines[11], "RodNumber:76");
    EXPECT_EQ(lines[16], "TotalSinkerBarWeight:-1.000000");
    EXPECT_EQ(lines[23], "PumpIntakeTypeSelected:1");
    EXPECT_EQ(lines[40], "DepthUnits:FT");
    EXPECT_EQ(lines[46], "H20GravityUnits:DCLU_SGH2O");
    EXPECT_EQ(lines[56], "MinimumNumberOfElements:4.000000");
    EXPECT_EQ(lines[64], "TubingAnchorData0:1.500000");
    EXPECT_EQ(lines[65], "TubingAnchorData1:2.000000");
    EXPECT_EQ(lines[66], "NumTubingAnchorData:2");
}

TEST(ZelkParserV3, MissingKeysTakeDefaultsAndTheRestIsRead) {
    base::ZelkOptions stored = files_test::unusualOptions();
    const Read r = read("Version:Zelk3.1.0.0\nTitle:Old\nPumpDepth:6000\nRodGrade:K\n", stored);
    DesignCase expected;
    expected.m_version = "3.1.0.0";
    expected.m_title = "Old";
    expected.m_pumpDepth = 6000;
    expected.m_rodGrade = "K";
    // The settings a file lacks come from the options' defaults for new tests.
    expected.m_sinkerBarWeight = stored.defaultTotalSinkerBarWeight;
    expected.m_fluidSpecificGravity = stored.defaultFluidSpecificGravity;
    expected.m_tubingPressure = stored.defaultTubingPressure;
    expected.m_casingPressure = stored.defaultCasingPressure;
    expected.m_dampingFactor = stored.defaultDampingFactor;
    expected.m_unitEfficiency = stored.defaultUnitEfficiency;
    expected.m_pumpEfficiency = stored.defaultPumpEfficiency;
    files_test::expectSameDesign(r.design, expected);
    EXPECT_EQ(r.options, stored);
}

struct ValueCase {
    const char* name;
    const char* lines;  // after the version line
    double DesignCase::*real;
    double expectedReal;
    std::int32_t DesignCase::*integer;
    std::int32_t expectedInteger;
};

class KeyedValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(KeyedValue, Reads) {
    const ValueCase& c = GetParam();
    const Read r = read(std::string("Version:Zelk3.1.0.0\n") + c.lines);
    if (c.real) {
        EXPECT_EQ(r.design.*c.real, c.expectedReal);
    }
    if (c.integer) {
        EXPECT_EQ(r.design.*c.integer, c.expectedInteger);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, KeyedValue, ::testing::Values(
    ValueCase{"exponent", "PumpDepth:1e3\n", &DesignCase::m_pumpDepth, 1000, nullptr, 0},
    ValueCase{"blanks_trimmed", "PumpDepth:  4500.5  \n", &DesignCase::m_pumpDepth, 4500.5, nullptr, 0},
    ValueCase{"empty_is_default", "PumpDepth:\n", &DesignCase::m_pumpDepth, 5000, nullptr, 0},
    ValueCase{"crlf", "PumpDepth:4000\r\n", &DesignCase::m_pumpDepth, 4000, nullptr, 0},
    ValueCase{"minus_one_is_default", "RodNumber:-1\n", nullptr, 0, &DesignCase::m_rodNumber, 76},
    ValueCase{"whole_written_as_real", "RodNumber:86.000000\n", nullptr, 0,
              &DesignCase::m_rodNumber, 86},
    ValueCase{"blanks_around_key_and_colon", "  PumpDepth :\t4000 \n", &DesignCase::m_pumpDepth,
              4000, nullptr, 0},
    ValueCase{"cr_only", "PumpDepth:4000\rRodNumber:86\r", &DesignCase::m_pumpDepth, 4000,
              &DesignCase::m_rodNumber, 86},
    ValueCase{"mixed_line_ends", "PumpDepth:4000\r\nRodNumber:86\rTitle:x\n",
              &DesignCase::m_pumpDepth, 4000, &DesignCase::m_rodNumber, 86},
    ValueCase{"stroke_rate_first", "StrokeRate:9.5\nStrokeRateIncrement:0.3\n",
              &DesignCase::m_strokeRate, 9.5, nullptr, 0},
    ValueCase{"stroke_rate_after_increment", "StrokeRateIncrement:0.3\nStrokeRate:9.5\n",
              &DesignCase::m_strokeRate, 9.5, nullptr, 0},
    ValueCase{"first_line_of_a_key_wins", "PumpDepth:4000\nPumpDepth:3000\n",
              &DesignCase::m_pumpDepth, 4000, nullptr, 0},
    ValueCase{"key_in_title_is_not_the_key", "Title:PumpDepth:9 Unit:AirBal\nPumpDepth:4000\n",
              &DesignCase::m_pumpDepth, 4000, nullptr, 0},
    ValueCase{"tubing_pressure_not_default_key", "DefaultTubingPressure:99\nTubingPressure:70\n",
              &DesignCase::m_tubingPressure, 70, nullptr, 0}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct RefusalCase {
    const char* name;
    const char* lines;  // after the version line, which is line 1
    files::KeyedFileProblem::Kind kind;
    int line;
    const char* key;
    const char* value;
};

class KeyedRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(KeyedRefusal, NamesTheLineKeyAndValue) {
    const RefusalCase& c = GetParam();
    const std::optional<files::KeyedFileProblem> problem =
        problemOf(std::string("Version:Zelk3.1.0.0\nTitle:t\n") + c.lines);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->kind, c.kind);
    EXPECT_EQ(problem->line, c.line);
    EXPECT_EQ(problem->key, c.key);
    EXPECT_EQ(problem->value, c.value);
}

using Kind = files::KeyedFileProblem::Kind;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, KeyedRefusal, ::testing::Values(
    RefusalCase{"letters", "PumpDepth:abc\n", Kind::NotANumber, 3, "PumpDepth", "abc"},
    RefusalCase{"unit_after_number", "PumpDepth:5000 ft\n", Kind::NotANumber, 3, "PumpDepth",
                "5000 ft"},
    RefusalCase{"decimal_comma", "RodNumber:76\nPumpDepth: 5000,5\n", Kind::NotANumber, 4,
                "PumpDepth", "5000,5"},
    RefusalCase{"overflow", "TargetRate:1e999\n", Kind::OutOfRange, 3, "TargetRate", "1e999"},
    RefusalCase{"leading_digits", "RodNumber:87abc\n", Kind::NotANumber, 3, "RodNumber",
                "87abc"},
    RefusalCase{"fraction", "RodNumber:76.5\n", Kind::NotInRange, 3, "RodNumber", "76.5"},
    RefusalCase{"negative", "RodNumber:-5\n", Kind::NotInRange, 3, "RodNumber", "-5"},
    RefusalCase{"would_wrap_to_76", "RodNumber:4294967372\n", Kind::NotInRange, 3, "RodNumber",
                "4294967372"},
    RefusalCase{"rod_type", "RodTypeSelected:2\n", Kind::NotInRange, 3, "RodTypeSelected", "2"},
    RefusalCase{"calculation_type", "CalculateTypeSelectedIndex:0.5\n", Kind::NotInRange, 3,
                "CalculateTypeSelectedIndex", "0.5"},
    RefusalCase{"negative_count", "TubingAnchorData0:5\nNumTubingAnchorData:-3\n",
                Kind::NotInRange, 4, "NumTubingAnchorData", "-3"},
    RefusalCase{"absurd_count", "NumTubingAnchorData:2000000000\n", Kind::NotInRange, 3,
                "NumTubingAnchorData", "2000000000"},
    RefusalCase{"fractional_count", "NumTubingAnchorData:2.5\n", Kind::NotInRange, 3,
                "NumTubingAnchorData", "2.5"},
    RefusalCase{"elements_fraction", "MinimumNumberOfElements:4.5\n", Kind::NotInRange, 3,
                "MinimumNumberOfElements", "4.5"},
    RefusalCase{"no_elements", "MinimumNumberOfElements:0\n", Kind::NotInRange, 3,
                "MinimumNumberOfElements", "0"},
    RefusalCase{"time_steps", "NumberOfTimeSteps:-300.000000\n", Kind::NotInRange, 3,
                "NumberOfTimeSteps", "-300.000000"},
    RefusalCase{"anchor_value", "TubingAnchorData0:x\nNumTubingAnchorData:1\n",
                Kind::NotANumber, 3, "TubingAnchorData0", "x"},
    RefusalCase{"unit_of_another_kind", "SmallLengthUnits:PSI\n", Kind::NotAUnit, 3,
                "SmallLengthUnits", "PSI"},
    RefusalCase{"no_such_unit", "DepthUnits: FEET \n", Kind::NotAUnit, 3, "DepthUnits",
                "FEET"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(ZelkParserV3, AUnitNameSaysWhichNamesTheKeyTakes) {
    const std::optional<files::KeyedFileProblem> problem =
        problemOf("Version:Zelk3.1.0.0\nSmallLengthUnits:PSI\n");
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->accepted, "FT, IN, M, CM, MM, YD, MILE, KM");
    // Any length reads, shown or not; so do the names earlier releases wrote for the oilfield
    // units of three categories.
    const Read r = read(
        "Version:Zelk3.1.0.0\nSmallLengthUnits:M\nH20GravityUnits:DCLU_SGH2O\n"
        "OilGravityUnits:DCLU_DEGAPI\nPressureGradientUnits:PSI_FEET\n");
    EXPECT_EQ(r.design.displayUnit("SMALL_LENGTH"), "M");
    EXPECT_EQ(r.design.displayUnit("H2O_GRAVITY"), "DCLU_SGH2O");
}

TEST(ZelkParserV3, AByteOrderMarkIsNoPartOfTheVersion) {
    const Read r = read("\xEF\xBB\xBFVersion:Zelk3.1.0.0\r\nPumpDepth:4000\r\n");
    EXPECT_EQ(r.design.m_version, "3.1.0.0");
    EXPECT_EQ(r.design.m_pumpDepth, 4000.0);
}

TEST(ZelkParserV3, MissingNumberKeysAreListed) {
    std::istringstream in("Version:Zelk3.1.0.0\nPumpDepth:4000\nSurfaceStrokeLength:\n");
    DesignCase design;
    base::ZelkOptions options;
    CZelkParserV3 parser;
    ASSERT_TRUE(parser.Parse(in, design, options));
    const std::vector<std::string>& missing = parser.MissingKeys();
    const auto listed = [&](const char* key) {
        return std::find(missing.begin(), missing.end(), key) != missing.end();
    };
    EXPECT_FALSE(listed("PumpDepth"));
    EXPECT_TRUE(listed("SurfaceStrokeLength"));  // empty counts as missing
    EXPECT_TRUE(listed("TubingPressure"));
    EXPECT_TRUE(listed("PlungerLength"));
}

TEST(ZelkParserV3, KeyNamesInsideATitleDoNotLeak) {
    const Read r = read("Version:Zelk3.1.0.0\nTitle:Unit PumpDepth test\nUnit:MarkII\n");
    EXPECT_EQ(r.design.m_title, "Unit PumpDepth test");
    EXPECT_EQ(r.design.m_unitTypeName, "MarkII");
    EXPECT_EQ(r.design.m_pumpDepth, 5000.0);
}

TEST(ZelkParserV3, TextsKeepBlanksAndReadBothCodePages) {
    EXPECT_EQ(read("Version:Zelk3.1.0.0\nTitle: padded \n").design.m_title, " padded ");
    EXPECT_EQ(read("Version:Zelk3.1.0.0\nTitle:\xD1"
                   "and\xFA\n")
                  .design.m_title,
              "\xC3\x91"
              "and\xC3\xBA");
    EXPECT_EQ(read("Version:Zelk3.1.0.0\nTitle:\xCE\xA9\n").design.m_title, "\xCE\xA9");
}

TEST(ZelkParserV3, ATitleWithALineBreakStaysOnItsLine) {
    DesignCase design;
    design.m_title = "two\nPumpDepth:1";
    const Read r = read(written(design, base::ZelkOptions()));
    EXPECT_EQ(r.design.m_title, "two PumpDepth:1");
    EXPECT_EQ(r.design.m_pumpDepth, 5000.0);
}

TEST(ZelkParserV3, FlagsAndOptionIntegers) {
    const Read r = read(
        "Version:Zelk3.1.0.0\nUseAnchoredTubing:1\nUseSlippageCalculator:2\n"
        "PumpIntakeTypeSelected:0\nMinimumNumberOfElements:7.000000\n");
    EXPECT_TRUE(r.design.m_anchoredTubing);
    EXPECT_FALSE(r.design.m_useSlippageCalculator);  // 2 is not a flag: the default
    EXPECT_FALSE(r.design.m_pumpIntakePressureEntered);
    EXPECT_EQ(r.options.minimumNumberOfElements, 7);
}

TEST(ZelkParserV3, VersionIsStoredWithoutItsName) {
    EXPECT_EQ(read("Version:Zelk3.0.10\n").design.m_version, "3.0.10");
    EXPECT_EQ(read("Version:ZELK3.1.0.0\n").design.m_version, "3.1.0.0");
}

TEST(ZelkParserV3, TubingAnchorCounts) {
    struct Row {
        const char* name;
        const char* lines;
        std::vector<double> expected;
    };
    const Row rows[] = {
        {"none", "", {}},
        {"zero", "NumTubingAnchorData:0\n", {}},
        {"minus_one_is_none", "TubingAnchorData0:5\nNumTubingAnchorData:-1\n", {}},
        {"missing_values_are_zero", "TubingAnchorData0:5.5\nNumTubingAnchorData:3\n", {5.5, 0, 0}},
        {"count_before_values",
         "NumTubingAnchorData:2\nTubingAnchorData1:2\nTubingAnchorData0:1\n",
         {1, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(read(std::string("Version:Zelk3.1.0.0\n") + row.lines)
                      .design.m_tubingAnchorCatcherState,
                  row.expected);
    }
}

TEST(ZelkParserV3, TwoHundredAnchorDepthsSurvive) {
    DesignCase design;
    for (int i = 0; i < 231; ++i) {
        design.m_tubingAnchorCatcherState.push_back(i * 25.5);
    }
    EXPECT_EQ(read(written(design, base::ZelkOptions())).design.m_tubingAnchorCatcherState,
              design.m_tubingAnchorCatcherState);
}

TEST(RodSizeVersionRule, FromThreeZeroEleven) {
    struct Row {
        const char* version;
        bool converted;
    };
    const Row rows[] = {{"", false},      {"3.0.10", false},  {"3.0.10.9", false}, {"2.9", false},
                        {"3.0.11", true}, {"3.0.11.0", true}, {"3.1.0.0", true},   {"3.0.12", true},
                        {"4", true},      {"3.0.11x", true},  {"garbage", false},  {"10.0", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.version);
        EXPECT_EQ(files::StoresRodSizesInDisplayUnits(row.version), row.converted);
    }
}

}  // namespace

namespace {

// Inputs that once made a fuzzer fail or stall: each must read, write and read back quickly.
TEST(ZelkParserV3, ReplaysFuzzFindings) {
    const std::filesystem::path dir = files_test::dataDir() + "/fuzz/design";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().string());
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        // A damaged file is either refused, or read and written back to the same values.
        if (problemOf(bytes.str())) {
            ++count;
            continue;
        }
        const Read first = read(bytes.str());
        const Read again = read(written(first.design, first.options));
        EXPECT_EQ(again.design.m_tubingAnchorCatcherState, first.design.m_tubingAnchorCatcherState);
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
