#include "explore/vary.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace explore {

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

[[noreturn]] void refuse(const std::string& message) {
    throw std::invalid_argument(message);
}

// A number as written, with the count of its decimals (for rounding a range's values).
struct Written {
    double value;
    int decimals;
};

Written numberOf(const std::string& text, const std::string& context) {
    const std::string t = trimmed(text);
    double value = 0.0;
    const char* end = t.data() + t.size();
    const std::from_chars_result read = std::from_chars(t.data(), end, value);
    if (t.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) {
        refuse(context + ": \"" + t + "\" is not a number");
    }
    int decimals = 0;
    const std::size_t point = t.find('.');
    if (point != std::string::npos) {
        std::size_t digit = point + 1;
        while (digit < t.size() && t[digit] >= '0' && t[digit] <= '9') {
            ++digit;
        }
        decimals = static_cast<int>(digit - point - 1);
        if (t.find_first_of("eE") != std::string::npos) {
            decimals = 15;  // an exponent moves the point; keep every digit
        }
    }
    return {value, decimals};
}

double valueFor(const CaseKey& key, const std::string& text, const std::string& context) {
    const std::string t = trimmed(text);
    if (key.m_kind == KeyKind::kFlag && (t == "true" || t == "false")) {
        return t == "true" ? 1.0 : 0.0;
    }
    const double value = numberOf(t, context).value;
    if (!FitsKey(key, value)) {
        refuse(context + ": " + std::string(key.m_name) +
               (key.m_kind == KeyKind::kFlag ? " takes 0, 1, true or false, not "
                                             : " takes whole numbers, not ") +
               t);
    }
    return value;
}

}  // namespace

std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + 1;
    }
}

VarySpec ParseVary(const std::string& text) {
    const std::string context = "--vary " + text;
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        refuse("--vary expects Key=FROM:TO:STEP or Key=A,B,C, got \"" + text + "\"");
    }
    VarySpec vary;
    const std::string name = trimmed(text.substr(0, equals));
    vary.m_key = FindCaseKey(name);
    if (vary.m_key == nullptr) {
        refuse("--vary: unknown key \"" + name + "\"");
    }
    const std::string values = text.substr(equals + 1);
    if (values.find(':') != std::string::npos) {
        const std::vector<std::string> parts = SplitText(values, ':');
        if (parts.size() != 3) {
            refuse(context + ": a range is FROM:TO:STEP");
        }
        const Written from = numberOf(parts[0], context);
        const Written to = numberOf(parts[1], context);
        const Written step = numberOf(parts[2], context);
        if (!(step.value > 0.0) || to.value < from.value) {
            refuse(context + ": a range needs FROM <= TO and a STEP above 0");
        }
        // A whole number of steps, with a margin for the binary form of decimal steps (0.1).
        const double steps = std::floor((to.value - from.value) / step.value + 1e-9);
        if (steps + 1.0 > static_cast<double>(kMaxValuesPerKey)) {
            refuse(context + ": more than " + std::to_string(kMaxValuesPerKey) + " values");
        }
        const int decimals = std::max(from.decimals, step.decimals);
        const double scale = std::pow(10.0, std::min(decimals, 15));
        vary.m_isRange = true;
        for (long i = 0; i <= static_cast<long>(steps); ++i) {
            double value = from.value + static_cast<double>(i) * step.value;
            if (decimals < 15) {
                value = std::round(value * scale) / scale;
            }
            if (!FitsKey(*vary.m_key, value)) {
                refuse(context + ": " + name + " takes whole numbers; give a whole FROM and STEP");
            }
            vary.m_values.push_back(value);
        }
        return vary;
    }
    for (const std::string& part : SplitText(values, ',')) {
        if (vary.m_values.size() == kMaxValuesPerKey) {
            refuse(context + ": more than " + std::to_string(kMaxValuesPerKey) + " values");
        }
        vary.m_values.push_back(valueFor(*vary.m_key, part, context));
    }
    return vary;
}

CaseProduct::CaseProduct(std::vector<VarySpec> specs) : m_specs(std::move(specs)) {
    constexpr double kMaxCases = 9007199254740992.0;  // 2^53
    double size = 1.0;
    for (std::size_t i = 0; i < m_specs.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (m_specs[j].m_key == m_specs[i].m_key) {
                refuse(std::string("--vary: ") + m_specs[i].m_key->m_name + " is varied twice");
            }
        }
        size *= static_cast<double>(m_specs[i].m_values.size());
        if (size > kMaxCases) {
            refuse("--vary: the sweep holds more than 2^53 cases");
        }
    }
    m_size = static_cast<std::uint64_t>(size);
}

void CaseProduct::ValuesAt(std::uint64_t index, std::vector<double>& values) const {
    values.resize(m_specs.size());
    for (std::size_t i = m_specs.size(); i-- > 0;) {
        const std::uint64_t count = m_specs[i].m_values.size();
        values[i] = m_specs[i].m_values[static_cast<std::size_t>(index % count)];
        index /= count;
    }
}

}  // namespace explore
