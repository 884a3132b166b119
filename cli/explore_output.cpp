#include "cli/explore_output.h"

#include "cli/case_json.h"
#include "cli/result_json.h"
#include "report/results_csv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace cli {

namespace {

using ZelkEngine::ZelkResults;

struct KeyResult {
    const char* m_name;
    double (*m_value)(const ZelkEngine::CalculationCase&);
};

const std::vector<KeyResult>& keyResults() {
    static const std::vector<KeyResult> results = {
        {"StrokeRate", [](const ZelkEngine::CalculationCase& c) { return c.Inputs.StrokeRate; }},
        {"ProductionRate",
         [](const ZelkEngine::CalculationCase& c) { return c.Results.ProductionRate; }},
        {"PumpDisplacement",
         [](const ZelkEngine::CalculationCase& c) { return c.Results.PumpDisplacement; }},
        {"PPRL", [](const ZelkEngine::CalculationCase& c) { return c.Results.PPRL; }},
        {"MPRL", [](const ZelkEngine::CalculationCase& c) { return c.Results.MPRL; }},
        {"PeakTorque", [](const ZelkEngine::CalculationCase& c) { return c.Results.PeakTorque; }},
        {"PolishedRodPower",
         [](const ZelkEngine::CalculationCase& c) { return c.Results.PolishedRodPower; }},
        {"MotorSize", [](const ZelkEngine::CalculationCase& c) { return c.Results.MotorSize; }},
        {"PumpStroke", [](const ZelkEngine::CalculationCase& c) { return c.Results.PumpStroke; }},
        {"TopRodLoading",
         [](const ZelkEngine::CalculationCase& c) { return c.Results.TopRodLoading; }},
        {"MinGearboxRating",
         [](const ZelkEngine::CalculationCase& c) { return c.Results.MinGearboxRating; }},
        {"MinStructureRating",
         [](const ZelkEngine::CalculationCase& c) { return c.Results.MinStructureRating; }},
    };
    return results;
}

constexpr const char* kRatingColumns[] = {"RodLoadingPercent", "GearboxPercent", "StructurePercent",
                                          "MotorPercent", "StrokePercent"};

std::vector<double> ratingValues(const explore::Ratings& r) {
    return {r.m_rodLoading, r.m_gearbox, r.m_structure, r.m_motor, r.m_stroke};
}

std::string joined(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

nlohmann::json ratingsJson(const explore::Ratings& ratings) {
    nlohmann::json object = nlohmann::json::object();
    const std::vector<double> values = ratingValues(ratings);
    for (std::size_t i = 0; i < values.size(); ++i) {
        object[explore::kLimitNames[i]] =
            std::isfinite(values[i]) ? nlohmann::json(values[i]) : nlohmann::json(nullptr);
    }
    return object;
}

nlohmann::json valuesJson(const std::vector<explore::VarySpec>& specs,
                          const std::vector<double>& values) {
    nlohmann::json object = nlohmann::json::object();
    ZelkEngine::CalculationCase shown;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        specs[i].m_key->m_set(shown, values[i]);
    }
    const nlohmann::json all = CaseToJson(shown);
    for (const explore::VarySpec& vary : specs) {
        object[vary.m_key->m_name] = all[vary.m_key->m_name];
    }
    return object;
}

// A JSON text with members in the order given (nlohmann's objects sort their keys).
class OrderedObject {
public:
    void add(const char* key, const std::string& json) {
        m_text += m_text.empty() ? "{" : ",";
        m_text += '"';
        m_text += key;
        m_text += "\":";
        m_text += json;
    }
    std::string finish() const { return m_text.empty() ? "{}" : m_text + "}"; }

private:
    std::string m_text;
};

}  // namespace

std::string ShortNumber(double value) {
    if (!std::isfinite(value)) {
        return std::string();
    }
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const std::vector<const char*>& KeyResultNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const KeyResult& result : keyResults()) {
            list.push_back(result.m_name);
        }
        return list;
    }();
    return names;
}

std::string RowStatus(const explore::SweepRow& row) {
    if (!row.m_evaluation.m_succeeded) {
        return "fail";
    }
    return row.m_over.empty() ? "pass" : "over";
}

std::string SweepCsvHeader(const explore::SweepRequest& request, bool withDesign) {
    std::vector<std::string> columns;
    if (withDesign) {
        columns.push_back("design");
    }
    for (const explore::VarySpec& vary : request.m_product.Specs()) {
        columns.push_back(vary.m_key->m_name);
    }
    columns.insert(columns.end(), {"status", "code", "over"});
    for (const KeyResult& result : keyResults()) {
        columns.push_back(result.m_name);
    }
    columns.insert(columns.end(), std::begin(kRatingColumns), std::end(kRatingColumns));
    columns.insert(columns.end(), {"warnings", "message"});
    return joined(columns, ',');
}

std::string SweepCsvLine(const explore::SweepRow& row,
                         const std::vector<std::string>& designNames) {
    std::vector<std::string> cells;
    if (!designNames.empty()) {
        cells.push_back(report::CsvField(designNames[row.m_scenario]));
    }
    for (double value : row.m_values) {
        cells.push_back(ShortNumber(value));
    }
    const explore::Evaluation& e = row.m_evaluation;
    cells.push_back(RowStatus(row));
    cells.push_back(e.m_succeeded ? std::string() : std::to_string(e.m_code));
    cells.push_back(joined(row.m_over, ';'));
    for (const KeyResult& result : keyResults()) {
        cells.push_back(e.m_succeeded ? ShortNumber(result.m_value(e.m_calculated))
                                      : std::string());
    }
    for (double value : ratingValues(row.m_ratings)) {
        cells.push_back(e.m_succeeded ? ShortNumber(value) : std::string());
    }
    std::vector<std::string> warnings;
    for (const report::ResultWarning& warning : e.m_warnings) {
        warnings.push_back(warning.m_key);
    }
    cells.push_back(joined(warnings, ';'));
    cells.push_back(report::CsvField(e.m_message));
    return joined(cells, ',');
}

std::string SweepJsonLine(const explore::SweepRow& row, const explore::SweepRequest& request,
                          const std::vector<std::string>& designNames) {
    const explore::Evaluation& e = row.m_evaluation;
    OrderedObject line;
    line.add("index", std::to_string(row.m_index));
    if (!designNames.empty()) {
        line.add("design", nlohmann::json(designNames[row.m_scenario]).dump());
    }
    line.add("values", valuesJson(request.m_product.Specs(), row.m_values).dump());
    line.add("status", nlohmann::json(RowStatus(row)).dump());
    line.add("case", CaseToJson(e.m_input).dump());
    if (e.m_succeeded) {
        line.add("over", nlohmann::json(row.m_over).dump());
        line.add("ratings", ratingsJson(row.m_ratings).dump());
        line.add("results", ResultJsonLine(e.m_calculated, e.m_warnings, nullptr, false));
    } else {
        const nlohmann::json error = {{"code", e.m_code}, {"message", e.m_message}};
        line.add("error", error.dump());
    }
    return line.finish();
}

std::string RankedJsonLine(std::size_t rank, const explore::RankedDesign& design,
                           const std::vector<explore::VarySpec>& space) {
    const explore::Evaluation& e = design.m_evaluation;
    OrderedObject line;
    line.add("rank", std::to_string(rank));
    line.add("values", valuesJson(space, design.m_values).dump());
    line.add("ratings", ratingsJson(design.m_ratings).dump());
    line.add("case", CaseToJson(e.m_input).dump());
    line.add("results", ResultJsonLine(e.m_calculated, e.m_warnings, nullptr, false));
    return line.finish();
}

std::string OptimizeReport(const explore::OptimizeRequest& request,
                           const explore::OptimizeResult& result, double targetRate,
                           double seconds) {
    char line[512];
    std::string text;
    const explore::Equipment& eq = request.m_equipment;
    const explore::Limits& limits = request.m_limits;
    std::snprintf(line, sizeof line,
                  "Zelk optimize: target rate %s bbl/day on a %s unit with a %s hp motor\n"
                  "Limits: rod loading %s %%, gearbox %s %%, structure %s %%, motor %s %%\n",
                  ShortNumber(targetRate).c_str(), eq.UnitText().c_str(),
                  ShortNumber(eq.m_motor).c_str(), ShortNumber(limits.m_rodLoading).c_str(),
                  ShortNumber(limits.m_gearbox).c_str(), ShortNumber(limits.m_structure).c_str(),
                  ShortNumber(limits.m_motor).c_str());
    text += line;
    text += "Searched:";
    for (const explore::VarySpec& vary : request.m_space) {
        const std::vector<double>& v = vary.m_values;
        if (vary.m_isRange && v.size() > 1) {
            std::snprintf(line, sizeof line, " %s %s to %s in steps of %s;", vary.m_key->m_name,
                          ShortNumber(v.front()).c_str(), ShortNumber(v.back()).c_str(),
                          ShortNumber(v[1] - v[0]).c_str());
        } else {
            std::snprintf(line, sizeof line, " %s (%zu values);", vary.m_key->m_name, v.size());
        }
        text += line;
    }
    if (!text.empty() && text.back() == ';') {
        text.pop_back();
    }
    std::snprintf(line, sizeof line,
                  "\n%llu combinations, %llu designs tried, %llu met every limit (%.2f s)\n\n",
                  static_cast<unsigned long long>(result.m_combinations),
                  static_cast<unsigned long long>(result.m_tried),
                  static_cast<unsigned long long>(result.m_passed), seconds);
    text += line;
    if (result.m_ranked.empty()) {
        text += "No design met every limit.\n";
        return text;
    }
    // One column per searched key, then what each design needs and how much of each rating.
    std::vector<std::string> header = {"rank"};
    for (const explore::VarySpec& vary : request.m_space) {
        header.push_back(vary.m_key->m_name);
    }
    header.insert(header.end(), {"SPM", "bbl/day", "PRHP hp", "motor hp", "rods %", "gearbox %",
                                 "structure %", "motor %"});
    std::vector<std::vector<std::string>> rows = {header};
    for (std::size_t i = 0; i < result.m_ranked.size(); ++i) {
        const explore::RankedDesign& d = result.m_ranked[i];
        const ZelkEngine::CalculationCase& c = d.m_evaluation.m_calculated;
        std::vector<std::string> row = {std::to_string(i + 1)};
        for (double value : d.m_values) {
            row.push_back(ShortNumber(value));
        }
        const auto fixed = [&](double value, int decimals) {
            std::snprintf(line, sizeof line, "%.*f", decimals, value);
            return std::string(line);
        };
        row.insert(row.end(), {fixed(c.Inputs.StrokeRate, 2), fixed(c.Results.ProductionRate, 1),
                               fixed(c.Results.PolishedRodPower, 2), fixed(c.Results.MotorSize, 2),
                               fixed(d.m_ratings.m_rodLoading, 1), fixed(d.m_ratings.m_gearbox, 1),
                               fixed(d.m_ratings.m_structure, 1), fixed(d.m_ratings.m_motor, 1)});
        rows.push_back(row);
    }
    std::vector<std::size_t> widths(header.size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    for (const auto& row : rows) {
        std::string out;
        for (std::size_t i = 0; i < row.size(); ++i) {
            out += std::string(widths[i] - row[i].size() + (i == 0 ? 0 : 2), ' ') + row[i];
        }
        text += out + "\n";
    }
    bool heading = false;
    for (std::size_t i = 0; i < result.m_ranked.size(); ++i) {
        for (const report::ResultWarning& w : result.m_ranked[i].m_evaluation.m_warnings) {
            if (!heading) {
                text += "\nWarnings\n";
                heading = true;
            }
            text += "  " + std::to_string(i + 1) + ": " + report::ResultWarningText(w) + "\n";
        }
    }
    return text;
}

}  // namespace cli
