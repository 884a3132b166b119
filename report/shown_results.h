#pragma once

#include "engine/calculation_case.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace report {

/// Precision of the results list, by the value as shown: rates one decimal from 10 up, two below
/// (negative rates included).
std::string RateFormat(double shownRate);
/// Two decimals from 1 up, three below (motor size, polished rod power).
std::string PowerFormat(double shownPower);

/// Label of the pump displacement: "Rate (100% pump volumetric eff.)".
std::string DisplacementLabel();
/// Label of the production rate with the pump efficiency: "Rate (85% pump volumetric eff.)".
std::string ProductionLabel(double pumpEfficiencyPercent);

/// The share of each rod section, top first: "34.0%, 66.0% " (each entry followed by "%" and,
/// between entries, a comma; the text ends in one blank).
std::string RodTaperText(const std::vector<double>& percentages);
/// Minimum API unit rating: gearbox (thousand in-lb), structure (hundred lb), stroke (in).
std::string UnitRatingText(double gearboxRating, double structureRating, double strokeLength);
/// Fiberglass loading in percent, "0/0" when it is not a number.
std::string FiberglassLoadingText(double loadingPercent);

/// Whether a value of the results list is drawn in red.
bool IsRateRed(double pumpDisplacement);
bool IsTopRodLoadingRed(double loadingPercent);
bool IsFiberglassMinimumRed(double minimum);
bool IsFiberglassLoadingRed(double loadingPercent);

/// One result as it is shown: its label, its value text (with the unit symbol of the current
/// display unit) and whether the value is drawn in red.
struct ShownValue {
    std::string label;
    std::string value;
    bool isRed = false;
};

/// The results of a calculation as the main window shows them, in the current language and
/// display units. The sucker rod report and the command line's text report show the same texts.
struct ShownResults {
    /// The results list: rates, rod taper, loading, unit rating, motor, power, valve loads, then
    /// the accumulator pressure (AirBal units) and the five fiberglass lines (fiberglass rods).
    std::vector<ShownValue> list;
    /// Beside the plots: three columns below the card plot (left, middle, right), then the
    /// column below the torque plot.
    std::array<std::vector<ShownValue>, 4> beside;
};

enum BesideColumn { kCardsLeft = 0, kCardsMiddle = 1, kCardsRight = 2, kTorqueColumn = 3 };

ShownResults ShowResults(const ZelkEngine::CalculationCase& calculated);

}  // namespace report
