#include "report/shown_results.h"

#include "base/string_table.h"
#include "base/text_format.h"
#include "engine/unit_types.h"
#include "units/display_text.h"

#include <cmath>

namespace report {

namespace {

using base::formatText;
using base::loadString;

// A value of the results in the engine's unit, shown in its category's display unit.
std::string shown(double value, const char* category, const char* engineUnit,
                  const std::string& format = std::string()) {
    return units::DisplayText(value, category, engineUnit, format);
}

// Rates and powers keep two or three significant decimals below 10 and 1 of the unit they
// are shown in.
std::string rateText(double bblPerDay) {
    return shown(bblPerDay, "FLOWRATE", "BBL_D",
                 RateFormat(units::DisplayValue(bblPerDay, "FLOWRATE", "BBL_D")));
}

std::string powerText(double hp) {
    return shown(hp, "POWER", "HP", PowerFormat(units::DisplayValue(hp, "POWER", "HP")));
}

}  // namespace

std::string RateFormat(double shownRate) {
    return shownRate >= 10.0 ? "%0.1f" : "%0.2f";
}

std::string PowerFormat(double shownPower) {
    return shownPower >= 1.0 ? "%0.2f" : "%0.3f";
}

std::string DisplacementLabel() {
    return loadString(242) + " (100% " + loadString(4000) + ")";
}

std::string ProductionLabel(double pumpEfficiencyPercent) {
    return formatText("%s (%.0f%% %s)", {loadString(242), pumpEfficiencyPercent, loadString(4000)});
}

std::string RodTaperText(const std::vector<double>& percentages) {
    std::string text;
    for (double share : percentages) {
        text += formatText("%0.1f", {share}) + ", ";
    }
    std::string marked;
    for (char c : text) {
        marked += c == ',' ? std::string("%,") : std::string(1, c);
    }
    const std::size_t last = marked.rfind(',');
    if (last != std::string::npos) {
        marked.erase(last, 1);
    }
    return marked;
}

std::string UnitRatingText(double gearboxRating, double structureRating, double strokeLength) {
    return formatText("%0.0f-%0.0f-%0.0f", {gearboxRating, structureRating, strokeLength});
}

std::string FiberglassLoadingText(double loadingPercent) {
    return std::isnan(loadingPercent) ? "0/0" : formatText("%0.1f", {loadingPercent});
}

bool IsRateRed(double pumpDisplacement) {
    return pumpDisplacement < 0.0;
}

bool IsTopRodLoadingRed(double loadingPercent) {
    return loadingPercent >= 100.0;
}

bool IsFiberglassMinimumRed(double minimum) {
    return minimum <= 0.0;
}

bool IsFiberglassLoadingRed(double loadingPercent) {
    return std::isnan(loadingPercent) || loadingPercent < 0.0 || loadingPercent >= 100.0;
}

ShownResults ShowResults(const ZelkEngine::CalculationCase& calculated) {
    const ZelkEngine::ZelkResults& r = calculated.Results;
    ShownResults s;
    std::vector<ShownValue>& list = s.list;
    const bool isRateShownRed = IsRateRed(r.PumpDisplacement);
    list.push_back({DisplacementLabel(), rateText(r.PumpDisplacement), isRateShownRed});
    list.push_back({ProductionLabel(calculated.Settings.PumpEfficiency), rateText(r.ProductionRate),
                    isRateShownRed});
    list.push_back({loadString(158), RodTaperText(r.TaperPercentages), false});
    list.push_back({loadString(159), formatText("%0.1f", {r.TopRodLoading}) + " %",
                    IsTopRodLoadingRed(r.TopRodLoading)});
    list.push_back(
        {loadString(160),
         UnitRatingText(r.MinGearboxRating, r.MinStructureRating, calculated.Inputs.StrokeLength),
         false});
    list.push_back({loadString(161), powerText(r.MotorSize), false});
    list.push_back({loadString(162), powerText(r.PolishedRodPower), false});
    list.push_back({loadString(163), shown(r.WrfPlusFo, "SMALL_WEIGHT0", "LB"), false});
    list.push_back({loadString(164), shown(r.BuoyantRodWeight, "SMALL_WEIGHT0", "LB"), false});
    if (calculated.Inputs.UnitType == ZelkEngine::kUnitAirBal) {
        list.push_back(
            {loadString(384), shown(r.AirPressure, "DIFFERENTIALPRESSURE", "PSI"), false});
    }
    if (calculated.Inputs.RodType == 1) {
        list.push_back({loadString(171), shown(r.FiberglassMaxLoad, "SMALL_WEIGHT0", "LB"), false});
        list.push_back({loadString(173), shown(r.FiberglassMinLoad, "SMALL_WEIGHT0", "LB"),
                        IsFiberglassMinimumRed(r.FiberglassMinLoad)});
        list.push_back(
            {loadString(174), shown(r.FiberglassMaxStress, "DIFFERENTIALPRESSURE0", "PSI"), false});
        list.push_back({loadString(183),
                        shown(r.FiberglassMinStress, "DIFFERENTIALPRESSURE0", "PSI"),
                        IsFiberglassMinimumRed(r.FiberglassMinStress)});
        const std::string loading = FiberglassLoadingText(r.FiberglassLoading);
        list.push_back({loadString(184), std::isnan(r.FiberglassLoading) ? loading : loading + " %",
                        IsFiberglassLoadingRed(r.FiberglassLoading)});
    }

    s.beside[kCardsLeft] = {{loadString(188), shown(r.PPRL, "SMALL_WEIGHT", "LB")},
                            {loadString(189), shown(r.PumpStroke, "SMALL_LENGTH", "IN")},
                            {loadString(190), formatText("%0.3f", {r.FoOverSKr})}};
    s.beside[kCardsMiddle] = {
        {loadString(191), shown(r.MPRL, "SMALL_WEIGHT", "LB")},
        {loadString(192), shown(r.StaticStretch, "SMALL_LENGTH", "IN")},
        {loadString(193), shown(r.RodSpringConstant, "WEIGHT_PER_LENGTH", "LB_IN")}};
    s.beside[kCardsRight] = {
        {loadString(194), shown(r.FluidLoad, "SMALL_WEIGHT", "LB")},
        {loadString(195), shown(r.Overtravel, "SMALL_LENGTH", "IN")},
        {loadString(196), shown(r.TubingSpringConstant, "WEIGHT_PER_LENGTH", "LB_IN")}};
    // The engine gives torques in in-lb; the category shows thousands of them.
    s.beside[kTorqueColumn] = {
        {loadString(197), shown(r.PeakTorque, "ZELK_KINLB", "INLB")},
        {loadString(198), shown(r.CounterbalanceMoment, "ZELK_KINLB", "INLB")},
        {loadString(199), shown(r.CounterbalanceEffect, "SMALL_WEIGHT", "LB")}};
    return s;
}

}  // namespace report
