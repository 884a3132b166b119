// The typed number reader: every form of the table in docs/number_reading.md, in both languages.
#include "units/typed_number.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using units::NumberLanguage;
using units::ReadTypedNumber;
using units::TypedNumber;
using Status = TypedNumber::Status;

struct TypedCase {
    const char* text;
    Status english;
    double englishValue;
    Status spanish;
    double spanishValue;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TypedNumberTable : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumberTable, ReadsInBothLanguages) {
    const TypedCase& c = GetParam();
    const TypedNumber english = ReadTypedNumber(c.text, NumberLanguage::English);
    EXPECT_EQ(english.status, c.english);
    if (c.english == Status::Number || c.english == Status::Ambiguous) {
        EXPECT_DOUBLE_EQ(english.value, c.englishValue);
    }
    const TypedNumber spanish = ReadTypedNumber(c.text, NumberLanguage::Spanish);
    EXPECT_EQ(spanish.status, c.spanish);
    if (c.spanish == Status::Number || c.spanish == Status::Ambiguous) {
        EXPECT_DOUBLE_EQ(spanish.value, c.spanishValue);
    }
}

constexpr Status N = Status::Number;
constexpr Status X = Status::NotANumber;
constexpr Status A = Status::Ambiguous;

INSTANTIATE_TEST_SUITE_P(
    Forms, TypedNumberTable,
    ::testing::Values(
        // Plain numbers, signs, blanks at the ends, the exponent form.
        TypedCase{"5000", N, 5000, N, 5000}, TypedCase{"  -12.5 ", N, -12.5, N, -12.5},
        TypedCase{"+3", N, 3, N, 3}, TypedCase{".5", N, 0.5, N, 0.5}, TypedCase{"5.", N, 5, N, 5},
        TypedCase{"1e3", N, 1000, N, 1000}, TypedCase{"2.5E-2", N, 0.025, N, 0.025},
        TypedCase{"1e-999", N, 0, N, 0},
        // A decimal comma that cannot separate thousands.
        TypedCase{"0,5", N, 0.5, N, 0.5}, TypedCase{"12,75", N, 12.75, N, 12.75},
        TypedCase{"1,2345", N, 1.2345, N, 1.2345}, TypedCase{"0,250", N, 0.25, N, 0.25},
        TypedCase{"-0,5", N, -0.5, N, -0.5}, TypedCase{"2,5e3", N, 2500, N, 2500},
        // A point alone is the decimal point, as the program writes every number.
        TypedCase{"1.250", N, 1.25, N, 1.25}, TypedCase{"0.006", N, 0.006, N, 0.006},
        // Both separators: the last one is the decimal separator, the other groups thousands.
        TypedCase{"1,234.5", N, 1234.5, N, 1234.5}, TypedCase{"1.234,5", N, 1234.5, N, 1234.5},
        TypedCase{"12,345,678.25", N, 12345678.25, N, 12345678.25},
        // One kind of separator more than once: thousands only.
        TypedCase{"1,234,567", N, 1234567, N, 1234567},
        TypedCase{"1.234.567", N, 1234567, N, 1234567},
        // One comma before three digits: thousands in English, two readings in Spanish.
        TypedCase{"5,000", N, 5000, A, 5000}, TypedCase{"1,250", N, 1250, A, 1250},
        TypedCase{"-20,000", N, -20000, A, -20000},
        // Refused: letters, symbols, misplaced signs, separators or digit groups.
        TypedCase{"12a", X, 0, X, 0}, TypedCase{"--5", X, 0, X, 0}, TypedCase{"5-", X, 0, X, 0},
        TypedCase{"1 000", X, 0, X, 0}, TypedCase{"1,,5", X, 0, X, 0},
        TypedCase{"1.,5", X, 0, X, 0}, TypedCase{"1,23.5", X, 0, X, 0},
        TypedCase{"1.2.3", X, 0, X, 0}, TypedCase{"1,234.5.6", X, 0, X, 0},
        TypedCase{"0,123,456", X, 0, X, 0}, TypedCase{".", X, 0, X, 0}, TypedCase{",", X, 0, X, 0},
        TypedCase{"-", X, 0, X, 0}, TypedCase{"1e", X, 0, X, 0}, TypedCase{"e5", X, 0, X, 0},
        TypedCase{"inf", X, 0, X, 0}, TypedCase{"nan", X, 0, X, 0}, TypedCase{"0x10", X, 0, X, 0}));

TEST(TypedNumber, EmptyAndOutOfRangeAreTheirOwnKinds) {
    EXPECT_EQ(ReadTypedNumber("  ", NumberLanguage::English).status, Status::Empty);
    EXPECT_EQ(ReadTypedNumber("1e999", NumberLanguage::English).status, Status::OutOfRange);
    EXPECT_EQ(ReadTypedNumber("-1e400", NumberLanguage::Spanish).status, Status::OutOfRange);
}

TEST(TypedNumber, AmbiguousTextCarriesBothReadings) {
    const TypedNumber number = ReadTypedNumber("1,250", NumberLanguage::Spanish);
    EXPECT_EQ(number.status, Status::Ambiguous);
    EXPECT_DOUBLE_EQ(number.value, 1250.0);
    EXPECT_DOUBLE_EQ(number.otherValue, 1.25);
}

TEST(TypedNumber, RefusalsNameTheFieldAndTheText) {
    const std::string ambiguous = units::TypedNumberRefusal(
        ReadTypedNumber("1,250", NumberLanguage::Spanish), "Stroke Length", "1,250");
    EXPECT_EQ(ambiguous,
              "Stroke Length: \"1,250\" can be read as 1250 or as 1.25. Type 1250 or 1.25.");
    const std::string notANumber = units::TypedNumberRefusal(
        ReadTypedNumber("12a", NumberLanguage::English), "Damping Factor", "12a");
    EXPECT_EQ(notANumber.rfind("Damping Factor: \"12a\" is not a number.", 0), 0u);
    EXPECT_EQ(units::TypedNumberRefusal(ReadTypedNumber("1e999"), "Pump Depth", "1e999"),
              "Pump Depth: \"1e999\" is out of range.");
    EXPECT_EQ(units::TypedNumberRefusal(ReadTypedNumber("5"), "Pump Depth", "5"), "");
}

TEST(TypedNumber, ShortestTextReadsBackExactly) {
    for (double value : {8.333333, 0.1, 1250.0, -0.025, 1e-9, 6.02e23, 1.0 / 3.0}) {
        const std::string text = units::ShortestNumberText(value);
        const TypedNumber back = ReadTypedNumber(text, NumberLanguage::English);
        ASSERT_TRUE(back.isNumber()) << text;
        EXPECT_EQ(back.value, value) << text;
    }
    EXPECT_EQ(units::ShortestNumberText(8.333333), "8.333333");
    EXPECT_EQ(units::ShortestNumberText(100000.0), "100000");
}

}  // namespace

TEST(TypedNumber, WholeNumbersRefuseFractionsAndValuesOutsideTheirBounds) {
    struct Case {
        const char* text;
        Status status;
        double value;
    };
    const Case cases[] = {{"76", Status::Number, 76},      {"76.0", Status::Number, 76},
                          {"1,076", Status::Number, 1076}, {"76.5", Status::NotWhole, 0},
                          {"0,5", Status::NotWhole, 0},    {"-1", Status::OutOfRange, 0},
                          {"1e10", Status::OutOfRange, 0}, {"7x", Status::NotANumber, 0}};
    for (NumberLanguage language : {NumberLanguage::English, NumberLanguage::Spanish}) {
        units::SetNumberLanguage(language);
        for (const Case& c : cases) {
            const TypedNumber number = units::ReadTypedInteger(c.text, 0, 2147483647.0);
            EXPECT_EQ(number.status, c.status) << c.text;
            if (c.status == Status::Number) {
                EXPECT_EQ(number.value, c.value) << c.text;
            }
        }
    }
    units::SetNumberLanguage(NumberLanguage::English);
    EXPECT_EQ(
        units::TypedNumberRefusal(units::ReadTypedInteger("76.5", 0, 1000), "Rod Number", "76.5"),
        "Rod Number: \"76.5\" is not a whole number.");
}
