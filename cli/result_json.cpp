#include "cli/result_json.h"

#include "explore/grid_check.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace cli {

namespace {

// A real as JSON into the buffer (17 significant digits, "null" when not finite); its length.
std::size_t JsonNumberText(double value, char (&buffer)[32]);

class LineWriter {
public:
    explicit LineWriter(const nlohmann::json& id) {
        m_text.reserve(2048);  // a line of scalars in one allocation
        m_text = "{";
        if (!id.is_null()) {
            m_text += "\"id\":" + id.dump();
            m_first = false;
        }
    }

    void number(const char* key, double value) {
        std::string& text = keyed(key);
        char buffer[32];
        text.append(buffer, JsonNumberText(value, buffer));
    }

    void list(const char* key, const std::vector<double>& values) {
        std::string& text = keyed(key);
        text += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            char buffer[32];
            text.append(buffer, JsonNumberText(values[i], buffer));
        }
        text += ']';
    }

    void raw(const char* key, const std::string& json) { keyed(key) += json; }

    std::string finish() { return m_text + "}"; }

private:
    std::string& keyed(const char* key) {
        if (!m_first) {
            m_text += ',';
        }
        m_first = false;
        m_text += '"';
        m_text += key;
        m_text += "\":";
        return m_text;
    }

    std::string m_text;
    bool m_first = true;
};

}  // namespace

namespace {

std::size_t JsonNumberText(double value, char (&buffer)[32]) {
    if (!std::isfinite(value)) {
        std::memcpy(buffer, "null", 4);
        return 4;
    }
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return static_cast<std::size_t>(result.ptr - buffer);
}

}  // namespace

std::string JsonNumber(double value) {
    char buffer[32];
    return std::string(buffer, JsonNumberText(value, buffer));
}

namespace {

using ZelkEngine::CalculationCase;

// Every value of a result line: its key, how to read it from the calculated case and the
// engine's unit it is in ("" for a pure number).
struct Field {
    const char* key;
    const char* unit;
    double (*scalar)(const CalculationCase&);
    const std::vector<double>& (*list)(const CalculationCase&);
};

#define ZELK_RESULT(name, unit)                                                       \
    Field {                                                                           \
#name, unit, [](const CalculationCase& c) { return c.Results.name; }, nullptr \
    }
#define ZELK_CURVE(name, unit)                                                      \
    Field {                                                                         \
#name, unit, nullptr,                                                       \
            [](const CalculationCase& c) -> const std::vector <                     \
                                                double>& { return c.Results.name; } \
    }

const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        ZELK_RESULT(StaticStretch, "in"),
        ZELK_RESULT(Overtravel, "in"),
        ZELK_CURVE(TaperPercentages, "%"),
        ZELK_RESULT(PumpDisplacement, "bbl/day"),
        ZELK_RESULT(ProductionRate, "bbl/day"),
        ZELK_RESULT(PPRL, "lb"),
        ZELK_RESULT(MPRL, "lb"),
        ZELK_RESULT(TopRodLoading, "%"),
        ZELK_RESULT(PeakTorque, "in-lb"),
        ZELK_RESULT(MotorSize, "hp"),
        ZELK_RESULT(FluidLevelAbovePump, "ft"),
        ZELK_RESULT(MinGearboxRating, "thousand in-lb"),
        ZELK_RESULT(MinStructureRating, "hundred lb"),
        ZELK_RESULT(PumpStroke, "in"),
        ZELK_RESULT(FluidLoad, "lb"),
        ZELK_RESULT(TubingSpringConstant, "lb/in"),
        ZELK_RESULT(BuoyantRodWeight, "lb"),
        ZELK_RESULT(FiberglassMaxLoad, "lb"),
        ZELK_RESULT(FiberglassMinLoad, "lb"),
        ZELK_RESULT(FiberglassMaxStress, "psi"),
        ZELK_RESULT(FiberglassMinStress, "psi"),
        ZELK_RESULT(FiberglassLoading, "%"),
        ZELK_RESULT(CounterbalanceMoment, "in-lb"),
        ZELK_RESULT(CounterbalanceEffect, "lb"),
        ZELK_RESULT(AirPressure, "psi"),
        ZELK_RESULT(PolishedRodPower, "hp"),
        ZELK_RESULT(RodSpringConstant, "lb/in"),
        ZELK_RESULT(FoOverSKr, ""),
        ZELK_RESULT(SpOverS, ""),
        ZELK_RESULT(WrfPlusFo, "lb"),
        ZELK_CURVE(PolishedRodLoadCurve, "lb"),
        ZELK_CURVE(PolishedRodPositionCurve, "in"),
        ZELK_CURVE(PumpLoadCurve, "lb"),
        ZELK_CURVE(PumpPositionCurve, "in"),
        ZELK_CURVE(PumpVelocityCurve, "in/s"),
        ZELK_CURVE(CrankAngleCurve, "degree"),
        ZELK_CURVE(NetTorqueCurve, "in-lb"),
        Field{"StrokeRate", "SPM", [](const CalculationCase& c) { return c.Inputs.StrokeRate; },
              nullptr},
        Field{"PumpInletPressure", "psi",
              [](const CalculationCase& c) { return c.Settings.PumpInletPressure; }, nullptr},
    };
    return fields;
}

#undef ZELK_RESULT
#undef ZELK_CURVE

}  // namespace

namespace {

// The "units" member of a result line, built once: every line of a batch holds the same.
const std::string& unitsJson(bool withCurves) {
    static const std::array<std::string, 2> texts = [] {
        nlohmann::json all = nlohmann::json::object();
        nlohmann::json scalars = nlohmann::json::object();
        for (const Field& field : Fields()) {
            all[field.key] = field.unit;
            if (field.list == nullptr || std::string(field.key) == "TaperPercentages") {
                scalars[field.key] = field.unit;
            }
        }
        return std::array<std::string, 2>{scalars.dump(), all.dump()};
    }();
    return texts[withCurves ? 1 : 0];
}

bool isCurve(const Field& field) {
    return field.list != nullptr && std::string(field.key) != "TaperPercentages";
}

// A warning for programs: its key and text; a grid check's also with its grid (as the case keys
// that set it) and, for a coarse grid, each key result's difference in percent.
nlohmann::json warningJson(const report::ResultWarning& warning) {
    nlohmann::json shown = {{"key", warning.m_key},
                            {"message", report::ResultWarningText(warning)}};
    if (const auto grid = explore::GridOfWarning(warning)) {
        shown["grid"] = {{"dXMax", grid->m_dxMax},
                         {"MinElements", grid->m_minElements},
                         {"NTimeSteps", grid->m_timeSteps}};
    }
    if (const auto differences = explore::DifferencesOfWarning(warning)) {
        nlohmann::json percent = nlohmann::json::object();
        for (std::size_t i = 0; i < differences->size(); ++i) {
            percent[explore::kGridCheckedNames[i]] = (*differences)[i];
        }
        shown["differencesPercent"] = percent;
    }
    return shown;
}

}  // namespace

std::string ResultJsonLine(const CalculationCase& calculationCase,
                           const std::vector<report::ResultWarning>& warnings,
                           const nlohmann::json& id, bool withCurves) {
    LineWriter w(id);
    for (const Field& field : Fields()) {
        if (field.scalar != nullptr) {
            w.number(field.key, field.scalar(calculationCase));
        } else if (withCurves || !isCurve(field)) {
            w.list(field.key, field.list(calculationCase));
        }
    }
    nlohmann::json shown = nlohmann::json::array();
    for (const report::ResultWarning& warning : warnings) {
        shown.push_back(warningJson(warning));
    }
    w.raw("warnings", warnings.empty() ? std::string("[]") : shown.dump());
    // The numbers stay in the engine's own units, whatever the text output shows.
    w.raw("units", unitsJson(withCurves));
    return w.finish();
}

std::string ErrorJsonLine(int code, const std::string& message, const nlohmann::json& id) {
    LineWriter w(id);
    const nlohmann::json error = {{"code", code}, {"message", message}};
    w.raw("error", error.dump());
    return w.finish();
}

}  // namespace cli
