#include "units/typed_number.h"

#include "base/text_format.h"
#include "units/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace units {

namespace {

// Only the user-interface thread types numbers or changes the language.
NumberLanguage g_language = NumberLanguage::English;

TypedNumberMessages& messages() {
    static TypedNumberMessages texts;
    return texts;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSeparator(char c) {
    return c == ',' || c == '.';
}

TypedNumber refused(TypedNumber::Status status) {
    TypedNumber number;
    number.status = status;
    return number;
}

// Digits between separators: the runs of "1,234.5" are "1", "234" and "5".
struct Mantissa {
    std::vector<std::string_view> runs;
    std::vector<char> separators;  // separators[i] stands between runs[i] and runs[i + 1]
};

// Thousands groups: a leading group of one to three digits that does not start with 0 (unless it
// is the only digit), then groups of exactly three.
bool isGrouped(const std::vector<std::string_view>& runs, std::size_t count) {
    if (count == 0 || runs[0].empty() || runs[0].size() > 3 || (runs[0][0] == '0' && count > 1)) {
        return false;
    }
    for (std::size_t i = 1; i < count; ++i) {
        if (runs[i].size() != 3) {
            return false;
        }
    }
    return true;
}

std::string joined(const std::vector<std::string_view>& runs, std::size_t first, std::size_t last) {
    std::string digits;
    for (std::size_t i = first; i < last; ++i) {
        digits.append(runs[i]);
    }
    return digits;
}

enum class Reading { Invalid, Whole, Decimal };

// The digits of a mantissa with the separators resolved: integer digits and fraction digits.
struct Resolved {
    Reading reading = Reading::Invalid;
    std::string integer;
    std::string fraction;
};

Resolved resolveAs(const Mantissa& m, char decimal) {
    Resolved result;
    const std::size_t count = m.separators.size();
    // The decimal separator, when there is one, is the last separator and stands once.
    std::size_t decimalAt = count;
    if (decimal != 0) {
        if (count == 0 || m.separators.back() != decimal) {
            return result;
        }
        decimalAt = count - 1;
    }
    for (std::size_t i = 0; i < decimalAt; ++i) {
        if (m.separators[i] == decimal) {
            return result;
        }
    }
    const std::size_t integerRuns = decimalAt + 1;
    if (decimalAt > 0) {
        // Thousands separators: all of one kind, in whole groups.
        for (std::size_t i = 1; i < decimalAt; ++i) {
            if (m.separators[i] != m.separators[0]) {
                return result;
            }
        }
        if (!isGrouped(m.runs, integerRuns)) {
            return result;
        }
    }
    result.integer = joined(m.runs, 0, integerRuns);
    if (decimal != 0) {
        result.fraction = std::string(m.runs.back());
        // "5." and ".5" are numbers; "." is not.
        if (result.integer.empty() && result.fraction.empty()) {
            return result;
        }
        result.reading = Reading::Decimal;
    } else {
        if (result.integer.empty()) {
            return result;
        }
        result.reading = Reading::Whole;
    }
    return result;
}

TypedNumber valueOf(const Resolved& r, bool negative, std::string_view exponent) {
    std::string text = r.integer.empty() ? std::string("0") : r.integer;
    if (!r.fraction.empty()) {
        text += '.';
        text += r.fraction;
    }
    text.append(exponent);
    double value = 0.0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Only a negative exponent can make a number too small to hold; it is nearest to 0.
        const bool tiny = exponent.find('-') != std::string_view::npos;
        if (!tiny) {
            return refused(TypedNumber::Status::OutOfRange);
        }
        value = 0.0;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return refused(TypedNumber::Status::NotANumber);
    }
    if (!std::isfinite(value)) {
        return refused(TypedNumber::Status::OutOfRange);
    }
    TypedNumber number;
    number.status = TypedNumber::Status::Number;
    number.value = negative ? -value : value;
    return number;
}

}  // namespace

NumberLanguage GetNumberLanguage() {
    return g_language;
}

void SetNumberLanguage(NumberLanguage language) {
    g_language = language;
}

TypedNumber ReadTypedNumber(std::string_view text, NumberLanguage language) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return refused(TypedNumber::Status::Empty);
    }
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Mantissa: digits and separators, each separator between two runs of digits.
    Mantissa m;
    std::size_t pos = 0;
    std::size_t runStart = 0;
    for (; pos < text.size() && (isDigit(text[pos]) || isSeparator(text[pos])); ++pos) {
        if (isSeparator(text[pos])) {
            m.runs.push_back(text.substr(runStart, pos - runStart));
            m.separators.push_back(text[pos]);
            runStart = pos + 1;
        }
    }
    m.runs.push_back(text.substr(runStart, pos - runStart));
    // Exponent: "e" or "E", an optional sign, at least one digit, then the end of the text.
    std::string_view exponent = text.substr(pos);
    if (!exponent.empty()) {
        std::size_t e = 1;
        if (exponent[0] != 'e' && exponent[0] != 'E') {
            return refused(TypedNumber::Status::NotANumber);
        }
        if (e < exponent.size() && (exponent[e] == '+' || exponent[e] == '-')) {
            ++e;
        }
        if (e == exponent.size()) {
            return refused(TypedNumber::Status::NotANumber);
        }
        for (; e < exponent.size(); ++e) {
            if (!isDigit(exponent[e])) {
                return refused(TypedNumber::Status::NotANumber);
            }
        }
    }
    // Inner runs may not be empty: "1,,5", "1.,5" and "1,.5" are refused.
    for (std::size_t i = 1; i + 1 < m.runs.size(); ++i) {
        if (m.runs[i].empty()) {
            return refused(TypedNumber::Status::NotANumber);
        }
    }

    const std::size_t count = m.separators.size();
    const char last = count > 0 ? m.separators.back() : 0;
    bool allSame = true;
    for (char c : m.separators) {
        allSame = allSame && c == last;
    }
    Resolved resolved;
    if (count == 0) {
        resolved = resolveAs(m, 0);
    } else if (!allSame || count >= 2) {
        // Mixed separators: the last one is the decimal separator. One kind repeated: only
        // thousands separators (a decimal separator stands once).
        resolved = allSame ? resolveAs(m, 0) : resolveAs(m, last);
    } else if (last == '.') {
        resolved = resolveAs(m, '.');
    } else {
        // One comma: thousands when it can be, in English; both readings remain in Spanish.
        const Resolved asThousands = resolveAs(m, 0);
        const Resolved asDecimal = resolveAs(m, ',');
        const bool couldBeThousands =
            asThousands.reading == Reading::Whole && m.runs.back().size() == 3;
        if (!couldBeThousands) {
            resolved = asDecimal;
        } else if (language == NumberLanguage::English) {
            resolved = asThousands;
        } else {
            TypedNumber thousands = valueOf(asThousands, negative, exponent);
            const TypedNumber decimal = valueOf(asDecimal, negative, exponent);
            if (!thousands.isNumber()) {
                return thousands;
            }
            thousands.status = TypedNumber::Status::Ambiguous;
            thousands.otherValue = decimal.value;
            return thousands;
        }
    }
    if (resolved.reading == Reading::Invalid) {
        return refused(TypedNumber::Status::NotANumber);
    }
    return valueOf(resolved, negative, exponent);
}

TypedNumber ReadTypedNumber(std::string_view text) {
    return ReadTypedNumber(text, g_language);
}

double TypedValue(std::string_view text) {
    const TypedNumber number = ReadTypedNumber(text);
    return number.isNumber() ? number.value : std::numeric_limits<double>::quiet_NaN();
}

TypedNumber ReadTypedInteger(std::string_view text, double lowest, double highest) {
    TypedNumber number = ReadTypedNumber(text);
    if (number.status == TypedNumber::Status::Ambiguous) {
        // "1,250" cannot be one and a quarter where only whole numbers are read.
        number.status = TypedNumber::Status::Number;
    }
    if (!number.isNumber()) {
        return number;
    }
    if (std::floor(number.value) != number.value) {
        return refused(TypedNumber::Status::NotWhole);
    }
    if (number.value < lowest || number.value > highest) {
        return refused(TypedNumber::Status::OutOfRange);
    }
    return number;
}

const TypedNumberMessages& GetTypedNumberMessages() {
    return messages();
}

void SetTypedNumberMessages(TypedNumberMessages texts) {
    messages() = std::move(texts);
}

std::string TypedNumberRefusal(const TypedNumber& number, const std::string& field,
                               std::string_view text) {
    const std::string typed(text);
    switch (number.status) {
        case TypedNumber::Status::Ambiguous: {
            const std::string thousands = ShortestNumberText(number.value);
            const std::string decimal = ShortestNumberText(number.otherValue);
            return base::formatText(messages().ambiguous,
                                    {field, typed, thousands, decimal, thousands, decimal});
        }
        case TypedNumber::Status::NotANumber:
            return base::formatText(messages().notANumber, {field, typed});
        case TypedNumber::Status::OutOfRange:
            return base::formatText(messages().outOfRange, {field, typed});
        case TypedNumber::Status::NotWhole:
            return base::formatText(messages().notWhole, {field, typed});
        case TypedNumber::Status::Number:
        case TypedNumber::Status::Empty:
            break;
    }
    return std::string();
}

std::string ShortestNumberText(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // Plain digits for the values people type; the exponent form only for very large or very
    // small magnitudes, where plain digits would run long.
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e15);
    char buffer[64];
    const auto result =
        plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace units
