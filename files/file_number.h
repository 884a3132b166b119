#pragma once

#include <cstdint>
#include <string_view>

namespace files {

/// A number as a file holds it, read strictly (docs/number_reading.md has the table): blanks at
/// both ends, an optional sign, digits with a point as the decimal separator, an optional
/// exponent ("1e3", "2.5E-2"). Commas may separate thousands in whole groups of three before the
/// point ("12,345.5"), as some card recorders write loads. Anything else is refused: files have
/// a fixed form, so a decimal comma, a unit after the number or a second point is damage, not a
/// habit. Never depends on the process locale.
struct FileNumber {
    enum class Status {
        Number,      ///< value holds the number
        Empty,       ///< nothing but blanks
        NotANumber,  ///< anything outside the form above
        OutOfRange,  ///< beyond the range of a double, or outside the bounds asked for
        NotWhole     ///< a whole number was asked for and the text has a fraction
    };
    Status status = Status::Empty;
    double value = 0.0;

    bool isNumber() const { return status == Status::Number; }
};

FileNumber readFileNumber(std::string_view text);

/// A whole number between lowest and highest (inclusive); "4.000000" is 4.
FileNumber readFileWholeNumber(std::string_view text, double lowest, double highest);

/// The value truncated toward zero as a 32-bit integer. NaN and values outside the range give
/// the smallest 32-bit integer, which is what the hardware conversion yields for them.
std::int32_t truncateToInt32(double value);

/// Locale-free decimal conversion of the longest valid prefix (after leading blanks), as the C
/// library's text-to-real conversion does in the "C" locale; 0 when there is no prefix. For the
/// older binary design files, whose numbers are texts of another program.
double decimalPrefix(std::string_view text);

/// Locale-free decimal integer prefix (after leading blanks, optional sign); 0 when none.
/// Clamped to the 32-bit range.
std::int32_t integerPrefix(std::string_view text);

/// Removes blanks (spaces and tabs) at both ends.
std::string_view trimBlanks(std::string_view text);

}  // namespace files
