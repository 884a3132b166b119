#include "files/file_number.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using Status = files::FileNumber::Status;

struct NumberCase {
    const char* name;
    const char* text;
    Status status;
    double value;
};

class FileNumberTable : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FileNumberTable, ReadsTheFixedFormOnly) {
    const NumberCase& c = GetParam();
    const files::FileNumber number = files::readFileNumber(c.text);
    EXPECT_EQ(number.status, c.status);
    if (c.status == Status::Number) {
        EXPECT_DOUBLE_EQ(number.value, c.value);
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, FileNumberTable, ::testing::Values(
    NumberCase{"plain",             "3400",          Status::Number,     3400.0},
    NumberCase{"written_by_f",      "5000.000000",   Status::Number,     5000.0},
    NumberCase{"negative",          "-1.000000",     Status::Number,     -1.0},
    NumberCase{"plus_sign",         "+8",            Status::Number,     8.0},
    NumberCase{"blanks_trimmed",    "  -7.25 \t",    Status::Number,     -7.25},
    NumberCase{"leading_point",     ".5",            Status::Number,     0.5},
    NumberCase{"trailing_point",    "5.",            Status::Number,     5.0},
    NumberCase{"exponent",          "1e3",           Status::Number,     1000.0},
    NumberCase{"exponent_signed",   "-2.5E-2",       Status::Number,     -0.025},
    NumberCase{"tiny",              "1e-999",        Status::Number,     0.0},
    NumberCase{"thousands",         "1,234.5",       Status::Number,     1234.5},
    NumberCase{"thousands_twice",   "12,345,678",    Status::Number,     12345678.0},
    NumberCase{"empty",             "",              Status::Empty,      0.0},
    NumberCase{"blank",             "   ",           Status::Empty,      0.0},
    NumberCase{"huge",              "1e999",         Status::OutOfRange, 0.0},
    NumberCase{"decimal_comma",     "0,5",           Status::NotANumber, 0.0},
    NumberCase{"comma_after_point", "1.234,5",       Status::NotANumber, 0.0},
    NumberCase{"bad_groups",        "1,2,3",         Status::NotANumber, 0.0},
    NumberCase{"long_first_group",  "1234,567",      Status::NotANumber, 0.0},
    NumberCase{"zero_group",        "0,123",         Status::NotANumber, 0.0},
    NumberCase{"inner_blank",       "12 34",         Status::NotANumber, 0.0},
    NumberCase{"two_points",        "1.2.3",         Status::NotANumber, 0.0},
    NumberCase{"sign_alone",        "-",             Status::NotANumber, 0.0},
    NumberCase{"double_sign",       "+-5",           Status::NotANumber, 0.0},
    NumberCase{"trailing_sign",     "5-",            Status::NotANumber, 0.0},
    NumberCase{"letter",            "12a",           Status::NotANumber, 0.0},
    NumberCase{"unit_after",        "100 in",        Status::NotANumber, 0.0},
    NumberCase{"bare_exponent",     "1e",            Status::NotANumber, 0.0},
    NumberCase{"infinity_word",     "inf",           Status::NotANumber, 0.0},
    NumberCase{"nan_word",          "nan",           Status::NotANumber, 0.0},
    NumberCase{"percent",           "95%",           Status::NotANumber, 0.0}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(FileNumber, WholeNumbersRefuseFractionsAndValuesOutsideTheirBounds) {
    struct Case {
        const char* text;
        Status status;
    };
    const Case cases[] = {{"4", Status::Number},        {"4.000000", Status::Number},
                          {"4.5", Status::NotWhole},    {"-1", Status::OutOfRange},
                          {"5000", Status::OutOfRange}, {"4x", Status::NotANumber},
                          {"", Status::Empty}};
    for (const Case& c : cases) {
        EXPECT_EQ(files::readFileWholeNumber(c.text, 0, 4096).status, c.status) << c.text;
    }
    EXPECT_EQ(files::readFileWholeNumber("4.000000", 0, 4096).value, 4.0);
}

TEST(TruncateToInt32, GivesTheHardwareResultForNaNAndOverflow) {
    EXPECT_EQ(files::truncateToInt32(-7.9), -7);
    EXPECT_EQ(files::truncateToInt32(7.9), 7);
    EXPECT_EQ(files::truncateToInt32(kNaN), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(files::truncateToInt32(1e12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(files::truncateToInt32(2147483647.5), 2147483647);
}

TEST(DecimalPrefix, IgnoresTheProcessLocale) {
    // A decimal comma locale must not change how a file's "12.5" reads.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    EXPECT_DOUBLE_EQ(files::decimalPrefix("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(files::readFileNumber("1,234.5").value, 1234.5);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(DecimalPrefix, OverflowAndUnderflowAsStrtod) {
    EXPECT_TRUE(std::isinf(files::decimalPrefix("1e999")));
    EXPECT_EQ(files::decimalPrefix("1e-999"), 0.0);
    EXPECT_DOUBLE_EQ(files::decimalPrefix("1e3"), 1000.0);
    EXPECT_EQ(files::decimalPrefix("abc"), 0.0);
}

}  // namespace
