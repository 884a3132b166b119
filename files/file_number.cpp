#include "files/file_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace files {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leading blanks of any kind, then an optional sign; the sign is taken off the text.
bool takeSign(std::string_view& text) {
    while (!text.empty() &&
           (isBlank(text.front()) || text.front() == '\n' || text.front() == '\r' ||
            text.front() == '\v' || text.front() == '\f')) {
        text.remove_prefix(1);
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return negative;
}

}  // namespace

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

double decimalPrefix(std::string_view text) {
    const bool negative = takeSign(text);
    // from_chars takes no sign of its own here, so "+-5" and "--5" have no prefix, as with strtod.
    if (text.empty() || !(isDigit(text.front()) || text.front() == '.')) {
        return 0.0;
    }
    double value = 0.0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // As strtod: an overflow gives infinity, an underflow 0. Only a negative exponent can
        // underflow.
        std::string_view digits(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
        const bool hasNegativeExponent = digits.find("e-") != std::string_view::npos ||
                                         digits.find("E-") != std::string_view::npos;
        value = hasNegativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

std::int32_t integerPrefix(std::string_view text) {
    const bool negative = takeSign(text);
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (char c : text) {
        if (!isDigit(c)) {
            break;
        }
        value = value * 10 + (c - '0');
        if (value > kLimit) {
            value = kLimit;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        value = std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

FileNumber readFileNumber(std::string_view text) {
    FileNumber number;
    text = trimBlanks(text);
    if (text.empty()) {
        return number;
    }
    number.status = FileNumber::Status::NotANumber;
    std::string canonical;
    std::size_t pos = 0;
    if (text[pos] == '+' || text[pos] == '-') {
        canonical.push_back(text[pos]);
        ++pos;
    }
    // Integer digits, in whole groups of three when commas separate them.
    std::size_t integerDigits = 0;
    std::size_t groupDigits = 0;
    bool grouped = false;
    for (; pos < text.size() && (isDigit(text[pos]) || text[pos] == ','); ++pos) {
        if (text[pos] == ',') {
            if (groupDigits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3) ||
                (!grouped && canonical.back() == '0' && groupDigits == 1 && integerDigits == 1)) {
                return number;
            }
            grouped = true;
            groupDigits = 0;
            continue;
        }
        canonical.push_back(text[pos]);
        ++integerDigits;
        ++groupDigits;
    }
    if (grouped && groupDigits != 3) {
        return number;
    }
    std::size_t fractionDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        canonical.push_back('.');
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos) {
            canonical.push_back(text[pos]);
            ++fractionDigits;
        }
    }
    if (integerDigits + fractionDigits == 0) {
        return number;
    }
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        canonical.push_back('e');
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            canonical.push_back(text[pos]);
            ++pos;
        }
        std::size_t exponentDigits = 0;
        for (; pos < text.size() && isDigit(text[pos]); ++pos) {
            canonical.push_back(text[pos]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return number;
        }
    }
    if (pos != text.size()) {
        return number;
    }
    // from_chars takes no leading "+"; the sign is put back after the conversion.
    const bool negative = canonical.front() == '-';
    const std::size_t digits = (canonical.front() == '+' || negative) ? 1 : 0;
    double value = 0.0;
    const auto result =
        std::from_chars(canonical.data() + digits, canonical.data() + canonical.size(), value,
                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (!negativeExponent) {
            number.status = FileNumber::Status::OutOfRange;
            return number;
        }
        value = 0.0;  // too small to hold: nearest to 0
    } else if (result.ec != std::errc() || !std::isfinite(value)) {
        number.status = FileNumber::Status::OutOfRange;
        return number;
    }
    number.status = FileNumber::Status::Number;
    number.value = negative ? -value : value;
    return number;
}

FileNumber readFileWholeNumber(std::string_view text, double lowest, double highest) {
    FileNumber number = readFileNumber(text);
    if (!number.isNumber()) {
        return number;
    }
    if (std::floor(number.value) != number.value) {
        number.status = FileNumber::Status::NotWhole;
    } else if (number.value < lowest || number.value > highest) {
        number.status = FileNumber::Status::OutOfRange;
    }
    return number;
}

std::int32_t truncateToInt32(double value) {
    constexpr double kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (std::isnan(value) || value <= kMin - 1.0 || value >= kMax + 1.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace files
