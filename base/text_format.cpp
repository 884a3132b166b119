#include "base/text_format.h"

#include "base/printf_format.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace base {

namespace {

constexpr int kMaxWidth = 64;
constexpr int kMaxPrecision = 20;

// One number through the program's one number formatter.
std::string formatNumber(const std::string& placeholder, char conversion, double value) {
    const std::string full = placeholder + conversion;
    if (std::strchr("di", conversion) != nullptr) {
        std::int64_t whole = 0;
        if (std::isfinite(value)) {
            // Inside the range of 64-bit integers (whose maximum is not exactly representable).
            const double limit = 9.0e18;
            whole =
                static_cast<std::int64_t>(std::fmax(-limit, std::fmin(limit, std::trunc(value))));
        }
        return PrintfFormat::Parse(full, PrintfFormat::Kind::Integer).FormatInteger(whole);
    }
    return PrintfFormat::Parse(full, PrintfFormat::Kind::Floating).FormatDouble(value);
}

// Reads up to `limit` digits and returns the number, capped at `cap`.
int readNumber(const std::string& pattern, std::size_t& i, int cap) {
    int value = 0;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
        value = value * 10 + (pattern[i] - '0');
        if (value > cap) {
            value = cap;
        }
        ++i;
    }
    return value;
}

}  // namespace

std::string formatText(const std::string& pattern, std::initializer_list<FormatArg> args) {
    return formatText(pattern, std::vector<FormatArg>(args));
}

std::string formatText(const std::string& pattern, const std::vector<std::string>& args) {
    return formatText(pattern, std::vector<FormatArg>(args.begin(), args.end()));
}

std::string formatText(const std::string& pattern, const std::vector<FormatArg>& values) {
    std::size_t next = 0;
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t start = i++;
        if (i < pattern.size() && pattern[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::string placeholder = "%";
        while (i < pattern.size() && std::strchr("-+#0", pattern[i]) != nullptr) {
            placeholder += pattern[i++];
        }
        const bool hasWidth = i < pattern.size() && pattern[i] >= '1' && pattern[i] <= '9';
        const int width = hasWidth ? readNumber(pattern, i, kMaxWidth) : 0;
        if (hasWidth) {
            placeholder += std::to_string(width);
        }
        if (i < pattern.size() && pattern[i] == '.') {
            ++i;
            placeholder += '.' + std::to_string(readNumber(pattern, i, kMaxPrecision));
        }
        while (i < pattern.size() && std::strchr("hlLqjzt", pattern[i]) != nullptr) {
            ++i;  // length modifiers: the argument's own type decides
        }
        if (i >= pattern.size() || std::strchr("sdifFeEgG", pattern[i]) == nullptr) {
            out += pattern.substr(start, i - start);  // not a placeholder: keep it as written
            continue;
        }
        if (placeholder.find('#') != std::string::npos) {
            ++i;  // an alternative form no text of the program asks for: keep it as written
            out += pattern.substr(start, i - start);
            continue;
        }
        const char conversion = pattern[i++];
        if (next >= values.size()) {
            continue;
        }
        const FormatArg& arg = values[next++];
        if (conversion == 's') {
            std::string text = arg.isText() ? arg.text() : formatNumber("%", 'g', arg.number());
            if (static_cast<int>(text.size()) < width) {
                const std::string pad(static_cast<std::size_t>(width) - text.size(), ' ');
                text = placeholder.find('-') != std::string::npos ? text + pad : pad + text;
            }
            out += text;
        } else {
            const double number =
                arg.isText() ? std::strtod(arg.text().c_str(), nullptr) : arg.number();
            out += formatNumber(placeholder, conversion, number);
        }
    }
    return out;
}

}  // namespace base
