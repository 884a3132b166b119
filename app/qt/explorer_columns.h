#pragma once

#include "engine/calculation_case.h"
#include "explore/equipment.h"
#include "explore/vary.h"

#include <array>
#include <string>
#include <vector>

namespace app {

/// A design value the Design Explorer may vary: its case key, its label and the unit category
/// it is typed and shown in (none: a plain number).
struct ExplorerVariable {
    const char* m_key;
    int m_labelId;
    const char* m_category;
    const char* m_unit;  ///< the unit the design and the engine hold it in
};

/// A display unit as a value typed in it is read: held value = (typed - offset) / scale.
struct TypedUnit {
    double m_scale = 1.0;
    double m_offset = 0.0;
    std::string m_symbol;  ///< empty for a plain number

    double Held(double typed) const { return (typed - m_offset) / m_scale; }
};
/// The category's display unit now, for values held in `unit` (a plain number without a
/// category).
TypedUnit TypedUnitOf(const char* category, const char* unit);

/// The values offered for variation, in the order the dialog lists them.
const std::vector<ExplorerVariable>& ExplorerVariables();

/// The variable's label with its display unit: "Pump Depth (ft)".
std::string VariableHeading(const ExplorerVariable& variable);
/// The label with the unit its values are typed in.
std::string VariableHeading(const ExplorerVariable& variable, const TypedUnit& typedIn);

/// Reads the values typed for a variable in the unit `typedIn`: "FROM:TO:STEP" (TO included when a
/// whole number of steps reaches it) or "A,B,C" ("A;B;C" where the comma is the decimal sign);
/// numbers as the inputs read them. Throws std::invalid_argument (with the dialog's message) when
/// the text cannot be read.
explore::VarySpec ReadVariableValues(const ExplorerVariable& variable, const std::string& text,
                                     const TypedUnit& typedIn);

/// A value of the variable (in the design's unit) as shown: in the display unit, without the
/// symbol.
std::string VariableText(const ExplorerVariable& variable, double value);

/// The results and ratings the explorer keeps of each case.
enum ExplorerResult : std::size_t {
    kProductionRate,
    kPprl,
    kMprl,
    kPeakTorque,
    kPolishedRodPower,
    kMotorSize,
    kRodLoading,
    kGearboxUse,
    kStructureUse,
    kMotorUse,
    kExplorerResultCount
};
using ExplorerFigures = std::array<double, kExplorerResultCount>;

/// The figures of a calculated case rated against the equipment.
ExplorerFigures FiguresOf(const ZelkEngine::CalculationCase& calculated,
                          const explore::Ratings& ratings);
/// A result's heading with its display unit: "PPRL (lb)".
std::string ResultHeading(ExplorerResult result);
/// A result as the main window shows it, in the display units, without the symbol.
std::string ResultText(ExplorerResult result, double value);

/// A variable's or result's value in its category's internal unit, as the plots take them,
/// and the category's row (the plain-number row when it has none).
struct PlotValue {
    double m_value;
    int m_categoryRow;
};
PlotValue VariablePlotValue(const ExplorerVariable& variable, double value);
PlotValue ResultPlotValue(ExplorerResult result, double value);
/// The label of a result without its unit (the plot's axis names the unit itself).
std::string ResultLabel(ExplorerResult result);

}  // namespace app
