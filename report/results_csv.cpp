#include "report/results_csv.h"

#include "base/string_table.h"
#include "engine/unit_types.h"
#include "report/shown_results.h"
#include "units/display_text.h"
#include "units/units_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace report {

namespace {

constexpr const char* kLineEnd = "\r\n";

// Enough digits for any value of the results, without the process locale's separators.
std::string number(double value) {
    if (!std::isfinite(value)) {
        return std::string();
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

struct Row {
    std::string label;
    std::string value;
    std::string unit;
};

Row quantity(int labelId, double value, const char* category, const char* engineUnit) {
    return {base::loadString(labelId), number(units::DisplayValue(value, category, engineUnit)),
            units::CategoryUnitSymbol(category)};
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string ResultsCsv(const ZelkEngine::CalculationCase& calculated) {
    const ZelkEngine::ZelkResults& r = calculated.Results;
    std::vector<Row> rows;
    rows.push_back({DisplacementLabel(),
                    number(units::DisplayValue(r.PumpDisplacement, "FLOWRATE", "BBL_D")),
                    units::CategoryUnitSymbol("FLOWRATE")});
    rows.push_back({ProductionLabel(calculated.Settings.PumpEfficiency),
                    number(units::DisplayValue(r.ProductionRate, "FLOWRATE", "BBL_D")),
                    units::CategoryUnitSymbol("FLOWRATE")});
    for (std::size_t i = 0; i < r.TaperPercentages.size(); ++i) {
        rows.push_back({base::loadString(158) + " " + std::to_string(i + 1),
                        number(r.TaperPercentages[i]), "%"});
    }
    rows.push_back({base::loadString(159), number(r.TopRodLoading), "%"});
    rows.push_back(
        {base::loadString(160),
         UnitRatingText(r.MinGearboxRating, r.MinStructureRating, calculated.Inputs.StrokeLength),
         std::string()});
    rows.push_back(quantity(161, r.MotorSize, "POWER", "HP"));
    rows.push_back(quantity(162, r.PolishedRodPower, "POWER", "HP"));
    rows.push_back(quantity(163, r.WrfPlusFo, "SMALL_WEIGHT0", "LB"));
    rows.push_back(quantity(164, r.BuoyantRodWeight, "SMALL_WEIGHT0", "LB"));
    if (calculated.Inputs.UnitType == ZelkEngine::kUnitAirBal) {
        rows.push_back(quantity(384, r.AirPressure, "DIFFERENTIALPRESSURE", "PSI"));
    }
    if (calculated.Inputs.RodType == 1) {
        rows.push_back(quantity(171, r.FiberglassMaxLoad, "SMALL_WEIGHT0", "LB"));
        rows.push_back(quantity(173, r.FiberglassMinLoad, "SMALL_WEIGHT0", "LB"));
        rows.push_back(quantity(174, r.FiberglassMaxStress, "DIFFERENTIALPRESSURE0", "PSI"));
        rows.push_back(quantity(183, r.FiberglassMinStress, "DIFFERENTIALPRESSURE0", "PSI"));
        rows.push_back({base::loadString(184), number(r.FiberglassLoading), "%"});
    }
    rows.push_back(quantity(188, r.PPRL, "SMALL_WEIGHT", "LB"));
    rows.push_back(quantity(189, r.PumpStroke, "SMALL_LENGTH", "IN"));
    rows.push_back({base::loadString(190), number(r.FoOverSKr), std::string()});
    rows.push_back(quantity(191, r.MPRL, "SMALL_WEIGHT", "LB"));
    rows.push_back(quantity(192, r.StaticStretch, "SMALL_LENGTH", "IN"));
    rows.push_back(quantity(193, r.RodSpringConstant, "WEIGHT_PER_LENGTH", "LB_IN"));
    rows.push_back(quantity(194, r.FluidLoad, "SMALL_WEIGHT", "LB"));
    rows.push_back(quantity(195, r.Overtravel, "SMALL_LENGTH", "IN"));
    rows.push_back(quantity(196, r.TubingSpringConstant, "WEIGHT_PER_LENGTH", "LB_IN"));
    rows.push_back(quantity(197, r.PeakTorque, "ZELK_KINLB", "INLB"));
    rows.push_back(quantity(198, r.CounterbalanceMoment, "ZELK_KINLB", "INLB"));
    rows.push_back(quantity(199, r.CounterbalanceEffect, "SMALL_WEIGHT", "LB"));

    std::string csv = CsvField(base::loadString(5631)) + "," + CsvField(base::loadString(5632)) +
                      "," + CsvField(base::loadString(5633)) + kLineEnd;
    for (const Row& row : rows) {
        csv += CsvField(trimmed(row.label)) + "," + CsvField(row.value) + "," + CsvField(row.unit) +
               kLineEnd;
    }
    return csv;
}

std::string CurvesCsv(const ZelkEngine::ZelkResults& r) {
    struct Column {
        int label;
        const std::vector<double>* values;
        const char* category;
        const char* engineUnit;
    };
    const Column columns[] = {
        {5634, &r.PolishedRodPositionCurve, "SMALL_LENGTH", "IN"},
        {5635, &r.PolishedRodLoadCurve, "SMALL_WEIGHT", "LB"},
        {5636, &r.PumpPositionCurve, "SMALL_LENGTH", "IN"},
        {5637, &r.PumpLoadCurve, "SMALL_WEIGHT", "LB"},
        {204, &r.PumpVelocityCurve, "SMALL_VELOCITY", "IN_S"},
        {5638, &r.CrankAngleCurve, "ANGLE", "DEGREE"},
        {5639, &r.NetTorqueCurve, "ZELK_KINLB", "INLB"},
    };
    std::string csv;
    std::size_t rows = 0;
    for (const Column& c : columns) {
        const std::string unit = units::CategoryUnitSymbol(c.category);
        const std::string label = base::loadString(c.label);
        csv +=
            (csv.empty() ? "" : ",") + CsvField(unit.empty() ? label : label + " (" + unit + ")");
        rows = std::max(rows, c.values->size());
    }
    csv += kLineEnd;
    for (std::size_t i = 0; i < rows; ++i) {
        bool first = true;
        for (const Column& c : columns) {
            if (!first) {
                csv += ",";
            }
            first = false;
            if (i < c.values->size()) {
                csv += number(units::DisplayValue((*c.values)[i], c.category, c.engineUnit));
            }
        }
        csv += kLineEnd;
    }
    return csv;
}

std::string CurvesCsvPath(const std::string& resultsPath) {
    const std::size_t slash = resultsPath.find_last_of('/');
    const std::size_t dot = resultsPath.find_last_of('.');
    const bool hasSuffix = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasSuffix ? resultsPath.substr(0, dot) : resultsPath;
    return stem + "-curves" + (hasSuffix ? resultsPath.substr(dot) : std::string(".csv"));
}

}  // namespace report
