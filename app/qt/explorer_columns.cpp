/*
 * Describes the Design Explorer's varied inputs and result columns, and converts their values
 * between units and text. ExplorerVariables lists the inputs that can be varied.
 * ReadVariableValues turns a typed range or list into held values, and the heading and text
 * functions turn held values back into display text. Results come from a fixed ten-entry table
 * indexed by ExplorerResult, and the plot-value functions convert a value to its category's
 * internal unit for plotting. Unreadable typed values raise std::invalid_argument with a message
 * built from string 5529.
 */
#include "app/qt/explorer_columns.h"

#include "base/string_table.h"
#include "base/text_format.h"
#include "explore/case_keys.h"
#include "report/shown_results.h"
#include "units/category_table.h"
#include "units/display_text.h"
#include "units/typed_number.h"
#include "units/units_manager.h"

#include <cmath>
#include <stdexcept>

namespace app {

namespace {

// One entry per result column: the label's string id, the unit category and the unit the engine's
// value is held in; a null category marks a percent rating, which is never converted.
struct ResultColumn {
    int m_labelId;
    const char* m_category;  ///< none: a percent
    const char* m_unit;
};

// Labels as the main window shows them; the ratings in percent of the unit and motor given.
constexpr ResultColumn kResultColumns[kExplorerResultCount] = {
    {5413, "FLOWRATE", "BBL_D"}, {188, "SMALL_WEIGHT", "LB"}, {191, "SMALL_WEIGHT", "LB"},
    {197, "ZELK_KINLB", "INLB"}, {162, "POWER", "HP"},        {161, "POWER", "HP"},
    {5515, nullptr, nullptr},    {5516, nullptr, nullptr},    {5517, nullptr, nullptr},
    {5518, nullptr, nullptr},
};

std::string withUnit(const std::string& label, const char* category) {
    if (category == nullptr) {
        return label;
    }
    const std::string symbol = units::CategoryUnitSymbol(std::string(category));
    // A category with no symbol leaves the label bare; otherwise the result reads "label
    // (symbol)".
    return symbol.empty() ? label : label + " (" + symbol + ")";
}

double readNumber(const std::string& text, const ExplorerVariable& variable,
                  const std::string& whole) {
    // Any text TypedValue cannot make a finite number from fails, and the message names the
    // variable and the whole typed text rather than the single item.
    const double value = units::TypedValue(text);
    if (!std::isfinite(value)) {
        throw std::invalid_argument(base::formatText(
            base::loadString(5529), {base::loadString(variable.m_labelId), whole}));
    }
    return value;
}

// With a null category the value is returned unchanged with kNoneCategoryRow; otherwise it is
// converted from the given unit to the category's internal unit, or returned unconverted when
// there is no units catalogue.
PlotValue plotValue(double value, const char* category, const char* unit) {
    if (category == nullptr) {
        return {value, units::kNoneCategoryRow};
    }
    const int row = units::CUnitsManager::CategoryIndexOf(category);
    const units::CUnitsManager* catalogue = units::UnitsManager();
    if (catalogue == nullptr) {
        return {value, row};
    }
    return {catalogue->Convert(value, unit, units::CUnitsManager::InternalUnitAt(row)), row};
}

}  // namespace

PlotValue VariablePlotValue(const ExplorerVariable& variable, double value) {
    return plotValue(value, variable.m_category, variable.m_unit);
}

PlotValue ResultPlotValue(ExplorerResult result, double value) {
    return plotValue(value, kResultColumns[result].m_category, kResultColumns[result].m_unit);
}

std::string ResultLabel(ExplorerResult result) {
    return base::loadString(kResultColumns[result].m_labelId);
}

TypedUnit TypedUnitOf(const char* category, const char* unit) {
    TypedUnit typed;
    if (category != nullptr) {
        // Display value = scale x held value + offset, for the category's display unit now.
        typed.m_offset = units::DisplayValue(0.0, category, unit);
        // For example, if 0 shows as 32 and 1 as 33.8, the offset is 32 and the scale 1.8.
        typed.m_scale = units::DisplayValue(1.0, category, unit) - typed.m_offset;
        typed.m_symbol = units::CategoryUnitSymbol(std::string(category));
    }
    return typed;
}

const std::vector<ExplorerVariable>& ExplorerVariables() {
    // Built once, on the first call; stroke rate and rod number have no category and are read as
    // plain numbers.
    static const std::vector<ExplorerVariable> variables = {
        {"StrokeRate", 126, nullptr, nullptr},
        {"StrokeLength", 106, "SMALL_LENGTH", "IN"},
        {"PumpDiameter", 107, "SMALL_LENGTH_2", "IN"},
        {"RodNumber", 165, nullptr, nullptr},
        {"Depth", 136, "DEPTH", "FT"},
        {"TargetRate", 127, "FLOWRATE", "BBL_D"},
    };
    return variables;
}

std::string VariableHeading(const ExplorerVariable& variable) {
    return withUnit(base::loadString(variable.m_labelId), variable.m_category);
}

// The symbol comes from typedIn, fixed when the values began to be typed, not from the display
// unit now in force.
std::string VariableHeading(const ExplorerVariable& variable, const TypedUnit& typedIn) {
    const std::string label = base::loadString(variable.m_labelId);
    return typedIn.m_symbol.empty() ? label : label + " (" + typedIn.m_symbol + ")";
}

explore::VarySpec ReadVariableValues(const ExplorerVariable& variable, const std::string& text,
                                     const TypedUnit& typedIn) {
    explore::VarySpec vary;
    vary.m_key = explore::FindCaseKey(variable.m_key);
    // Three colon-separated parts are from:to:step, one part is a list, and any other count is an
    // error.
    const std::vector<std::string> range = explore::SplitText(text, ':');
    std::vector<double> shown;
    if (range.size() == 3) {
        const double from = readNumber(range[0], variable, text);
        const double to = readNumber(range[1], variable, text);
        const double step = readNumber(range[2], variable, text);
        // Rejects a step that is zero, negative or NaN, a range that runs backward, and more steps
        // than kMaxValuesPerKey.
        if (!(step > 0.0) || to < from || (to - from) / step > explore::kMaxValuesPerKey) {
            throw std::invalid_argument(base::formatText(
                base::loadString(5529), {base::loadString(variable.m_labelId), text}));
        }
        // Each value from the first and the step, so that no rounding adds up along the range.
        const auto count = static_cast<std::size_t>(std::floor((to - from) / step + 1e-9)) + 1;
        for (std::size_t i = 0; i < count; ++i) {
            // Rounding to nine decimals removes float residue, so 0.1 + 2 × 0.1 =
            // 0.30000000000000004 is stored as 0.3.
            shown.push_back(std::round((from + static_cast<double>(i) * step) * 1e9) / 1e9);
        }
        vary.m_isRange = true;
    } else if (range.size() == 1) {
        // A list is written with commas, or with semicolons where the comma is the decimal sign.
        const char separator = text.find(';') != std::string::npos ? ';' : ',';
        for (const std::string& item : explore::SplitText(text, separator)) {
            shown.push_back(readNumber(item, variable, text));
        }
    } else {
        throw std::invalid_argument(
            base::formatText(base::loadString(5529), {base::loadString(variable.m_labelId), text}));
    }
    for (double value : shown) {
        // Each shown value is converted to the held unit through typedIn and checked with FitsKey;
        // one value out of range rejects the whole text.
        const double held = typedIn.Held(value);
        if (!explore::FitsKey(*vary.m_key, held)) {
            throw std::invalid_argument(base::formatText(
                base::loadString(5529), {base::loadString(variable.m_labelId), text}));
        }
        vary.m_values.push_back(held);
    }
    return vary;
}

// Plain variables print with %g; the others are converted to the display unit and printed with six
// significant digits.
std::string VariableText(const ExplorerVariable& variable, double value) {
    if (variable.m_category == nullptr) {
        return base::formatText("%g", {value});
    }
    return base::formatText("%.6g",
                            {units::DisplayValue(value, variable.m_category, variable.m_unit)});
}

// Six engine results followed by four ratings, matching the six unit columns and then the four
// percent columns of kResultColumns.
ExplorerFigures FiguresOf(const ZelkEngine::CalculationCase& calculated,
                          const explore::Ratings& ratings) {
    const ZelkEngine::ZelkResults& r = calculated.Results;
    return {r.ProductionRate,
            r.PPRL,
            r.MPRL,
            r.PeakTorque,
            r.PolishedRodPower,
            r.MotorSize,
            ratings.m_rodLoading,
            ratings.m_gearbox,
            ratings.m_structure,
            ratings.m_motor};
}

std::string ResultHeading(ExplorerResult result) {
    const ResultColumn& column = kResultColumns[result];
    const std::string label = base::loadString(column.m_labelId);
    return column.m_category == nullptr ? label + " %" : withUnit(label, column.m_category);
}

std::string ResultText(ExplorerResult result, double value) {
    const ResultColumn& column = kResultColumns[result];
    if (column.m_category == nullptr) {
        // Percent ratings are shown with one decimal and no conversion.
        return base::formatText("%0.1f", {value});
    }
    const double shown = units::DisplayValue(value, column.m_category, column.m_unit);
    std::string format;
    // Only the production rate and the two power columns get a format chosen from the shown value.
    if (result == kProductionRate) {
        format = report::RateFormat(shown);
    } else if (result == kPolishedRodPower || result == kMotorSize) {
        format = report::PowerFormat(shown);
    }
    // The symbol is in the heading.
    std::string text = units::DisplayText(value, column.m_category, column.m_unit, format);
    const std::string symbol = units::CategoryUnitSymbol(std::string(column.m_category));
    // Cuts a trailing separator and symbol, so "12.5 X" with symbol "X" becomes "12.5"; the length
    // check requires at least one character before the separator.
    if (!symbol.empty() && text.size() > symbol.size() + 1 &&
        text.compare(text.size() - symbol.size(), symbol.size(), symbol) == 0) {
        text.resize(text.size() - symbol.size() - 1);
    }
    return text;
}

}  // namespace app
