#include "cli/case_json.h"

#include "cli/input_error.h"
#include "explore/case_keys.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace cli {

namespace {

using ZelkEngine::CalculationCase;

[[noreturn]] void badValue(const std::string& key, const char* expected,
                           const nlohmann::json& value) {
    throw InputError("key \"" + key + "\": expected " + expected + ", got " + value.dump());
}

double realOf(const std::string& key, const nlohmann::json& value) {
    if (value.is_null()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (!value.is_number()) {
        badValue(key, "a number", value);
    }
    return value.get<double>();
}

std::int32_t integerOf(const std::string& key, const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const std::int64_t whole = value.get<std::int64_t>();
        if (whole >= std::numeric_limits<std::int32_t>::min() &&
            whole <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(whole);
        }
    } else if (value.is_number_float()) {
        const double real = value.get<double>();
        if (std::floor(real) == real && real >= std::numeric_limits<std::int32_t>::min() &&
            real <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(real);
        }
    }
    badValue(key, "a whole number", value);
}

bool flagOf(const std::string& key, const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number_integer() &&
        (value.get<std::int64_t>() == 0 || value.get<std::int64_t>() == 1)) {
        return value.get<std::int64_t>() == 1;
    }
    badValue(key, "true or false", value);
}

void setField(const explore::CaseKey& key, const nlohmann::json& value, CalculationCase& c) {
    const std::string name = key.m_name;
    switch (key.m_kind) {
        case explore::KeyKind::kReal:
            key.m_set(c, realOf(name, value));
            break;
        case explore::KeyKind::kWhole:
            key.m_set(c, integerOf(name, value));
            break;
        case explore::KeyKind::kFlag:
            key.m_set(c, flagOf(name, value) ? 1.0 : 0.0);
            break;
    }
}

}  // namespace

void ApplyCaseJson(const nlohmann::json& object, CalculationCase& calculationCase) {
    if (!object.is_object()) {
        throw InputError("a case must be a JSON object, got " + std::string(object.type_name()));
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == "id") {
            continue;
        }
        const explore::CaseKey* field = explore::FindCaseKey(it.key());
        if (field == nullptr) {
            throw InputError("unknown key \"" + it.key() + "\"");
        }
        setField(*field, it.value(), calculationCase);
    }
}

void ApplyCaseAssignment(const std::string& assignment, CalculationCase& calculationCase) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) {
        throw InputError("--set expects Key=Value, got \"" + assignment + "\"");
    }
    const std::string key = assignment.substr(0, equals);
    const explore::CaseKey* field = explore::FindCaseKey(key);
    if (field == nullptr) {
        throw InputError("--set: unknown key \"" + key + "\"");
    }
    const nlohmann::json value = ParseJsonText(assignment.substr(equals + 1), "--set " + key);
    setField(*field, value, calculationCase);
}

nlohmann::json ParseJsonText(const std::string& text, const std::string& context) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 7: ..." -> from "parse";
        // a number beyond a double ("1e999") is "[json.exception.out_of_range.406] number
        // overflow parsing '1e999'": a usage error like any other malformed input.
        std::string what = e.what();
        const std::size_t start = what.find("] ");
        if (start != std::string::npos) {
            what = what.substr(start + 2);
        }
        // A one-line text (a batch line, a --set value) needs only the column.
        const std::size_t lineOne = what.find("at line 1, column");
        if (text.find('\n') == std::string::npos && lineOne != std::string::npos) {
            what.erase(lineOne + 3, 8);
        }
        throw InputError(context + ": " + what);
    }
}

nlohmann::json CaseToJson(const CalculationCase& calculationCase) {
    nlohmann::json object = nlohmann::json::object();
    for (const explore::CaseKey& key : explore::CaseKeys()) {
        const double value = key.m_get(calculationCase);
        switch (key.m_kind) {
            case explore::KeyKind::kReal:
                object[key.m_name] = value;
                break;
            case explore::KeyKind::kWhole:
                object[key.m_name] = static_cast<std::int32_t>(value);
                break;
            case explore::KeyKind::kFlag:
                object[key.m_name] = value != 0.0;
                break;
        }
    }
    return object;
}

}  // namespace cli
