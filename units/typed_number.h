#pragma once

#include <string>
#include <string_view>

namespace units {

/// Whose writing habits settle a typed number that has two readings. English writes "5,000" for
/// five thousand; Spanish writes "0,5" for one half and may write "1,250" for one and a quarter.
enum class NumberLanguage { English, Spanish };

/// The language typed numbers are read in: the user-interface language. Starts as English.
NumberLanguage GetNumberLanguage();
void SetNumberLanguage(NumberLanguage language);

/// A number typed by a person, read as meant or refused (docs/number_reading.md has the table).
/// The decimal separator is a point or a comma; the other one, in whole groups of three digits,
/// separates thousands. A point alone is always the decimal point, as in every number the program
/// shows. A comma alone is the decimal comma unless exactly three digits follow it and one to
/// three digits (not starting with 0) lead it: "1,250" is 1250 in English and has two readings
/// in Spanish. No separator is ever dropped: a text that fits no reading is refused.
struct TypedNumber {
    enum class Status {
        Number,      ///< value holds the number
        Empty,       ///< nothing but blanks
        NotANumber,  ///< letters, symbols, misplaced signs or separators, bad digit groups
        Ambiguous,   ///< value holds the thousands reading, otherValue the decimal reading
        OutOfRange,  ///< beyond the range of a double, or outside the bounds asked for
        NotWhole     ///< a whole number was asked for and the text has a fraction
    };
    Status status = Status::Empty;
    double value = 0.0;
    double otherValue = 0.0;

    bool isNumber() const { return status == Status::Number; }
};

/// Reads typed text; blanks at both ends are ignored.
TypedNumber ReadTypedNumber(std::string_view text, NumberLanguage language);
/// The same in the current number language.
TypedNumber ReadTypedNumber(std::string_view text);

/// The typed number, or NaN when the text is empty or not one number (in the current language).
double TypedValue(std::string_view text);

/// A whole number between lowest and highest (inclusive) in the current number language: a
/// number with a fraction is NotWhole, one outside the bounds OutOfRange. "76.0" is 76.
TypedNumber ReadTypedInteger(std::string_view text, double lowest, double highest);

/// The texts a refusal is told with; "%s" stand for, in order: the field, the text as typed and,
/// for an ambiguous text, its thousands reading, its decimal reading, and the two again as the
/// forms to type instead. They start as the English texts of the string table (5301-5304); the
/// application puts in those of the current language.
struct TypedNumberMessages {
    std::string ambiguous = "%s: \"%s\" can be read as %s or as %s. Type %s or %s.";  // 5301
    std::string notANumber =
        "%s: \"%s\" is not a number. Type digits with a decimal point or comma, for example "
        "1250.5, 1,250.5 or 0,5.";                               // 5302
    std::string outOfRange = "%s: \"%s\" is out of range.";      // 5303
    std::string notWhole = "%s: \"%s\" is not a whole number.";  // 5304
    // A data object's own refusals: a text with other than numeric characters, and a value
    // outside its range, told as the prefix with the field, one or two limits ("%s" the limit
    // with its unit) joined, and a full stop; the box's caption by severity.
    std::string notNumeric = "The value for %s can contain only numeric characters.";  // 5640
    std::string rangePrefix = "The value for '%s' should be ";                         // 5641
    std::string greaterThan = "greater than %s";                                       // 5642
    std::string atLeast = "greater than or equal to %s";                               // 5643
    std::string lessThan = "less than %s";                                             // 5644
    std::string atMost = "less than or equal to %s";                                   // 5645
    std::string rangeJoin = " and ";                                                   // 5646
    std::string validationError = "Validation Error";                                  // 5647
    std::string validationWarning = "Validation Warning";                              // 5648
};

const TypedNumberMessages& GetTypedNumberMessages();
void SetTypedNumberMessages(TypedNumberMessages messages);

/// The message that refuses a typed text for a field (its label); empty when the text is a number
/// or empty.
std::string TypedNumberRefusal(const TypedNumber& number, const std::string& field,
                               std::string_view text);

/// The shortest text that reads back as exactly the value, with a point ("8.333333", "0.1",
/// "1250"); "nan", "inf" or "-inf" for values that are no number.
std::string ShortestNumberText(double value);

}  // namespace units
