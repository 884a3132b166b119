#include "base/zelk_options.h"

#include "base/text_format.h"
#include "units/preferences_store.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace base {

const char* const kZelkOptionsKeys[12] = {
    "TargetRateIncrement",     "SPMIncrement",         "NumberOfTimeSteps",    "dxMaximum",
    "MinimumNumberOfElements", "TotalSinkerBarWeight", "FluidSpecificGravity", "TubingPressure",
    "CasingPressure",          "DampingFactor",        "UnitEfficiency",       "PumpEfficiency"};

namespace {

// The stored texts are written by this program with a point, whatever the user's locale, so
// they are read without the locale too, and whole: a text that is not one number is none.
std::optional<double> storedNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The range a stored value must lie in to be taken; outside it the built-in default stands.
struct StoredRange {
    double lowest;
    double highest;
    bool isWhole;
};

constexpr double kAny = std::numeric_limits<double>::max();
constexpr double kMaxCount = 100000.0;  // time steps and rod elements the engine takes

// By field, in the order of kZelkOptionsKeys: the increments may be anything (a negative step
// is the user's choice), the counts are whole, dX maximum is a length, the defaults for new
// tests are what the Settings dialog accepts; the efficiencies have their own rule below.
constexpr StoredRange kStoredRanges[12] = {
    {-kAny, kAny, false},   {-kAny, kAny, false},
    {1.0, kMaxCount, true}, {std::numeric_limits<double>::min(), kAny, false},
    {1.0, kMaxCount, true}, {0.0, kAny, false},
    {0.0, 2.0, false},      {0.0, kAny, false},
    {0.0, kAny, false},     {0.0, kAny, false},
    {-kAny, kAny, false},   {-kAny, kAny, false}};

// The stored texts are written by the program's number formatter, with a point whatever the
// process locale.
std::string formatted(const char* format, double value) {
    return formatText(format, {value});
}

void readInto(const units::PreferencesStore& store, int index, double& field) {
    const std::optional<std::string> text = store.stringValue(kZelkOptionsKeys[index]);
    const std::optional<double> value = text ? storedNumber(*text) : std::nullopt;
    const StoredRange& range = kStoredRanges[index];
    if (value && *value >= range.lowest && *value <= range.highest &&
        (!range.isWhole || std::floor(*value) == *value)) {
        field = *value;
    }
}

double efficiencyOr95(double value) {
    return (value < 1.0 || value > 100.0) ? 95.0 : value;
}

}  // namespace

ZelkOptions ZelkOptions::Load(const units::PreferencesStore& store) {
    ZelkOptions options;
    readInto(store, 0, options.targetRateIncrement);
    readInto(store, 1, options.spmIncrement);
    readInto(store, 2, options.numberOfTimeSteps);
    readInto(store, 3, options.dxMaximum);
    double elements = options.minimumNumberOfElements;
    readInto(store, 4, elements);
    options.minimumNumberOfElements = static_cast<std::int32_t>(elements);
    readInto(store, 5, options.defaultTotalSinkerBarWeight);
    readInto(store, 6, options.defaultFluidSpecificGravity);
    readInto(store, 7, options.defaultTubingPressure);
    readInto(store, 8, options.defaultCasingPressure);
    readInto(store, 9, options.defaultDampingFactor);
    readInto(store, 10, options.defaultUnitEfficiency);
    readInto(store, 11, options.defaultPumpEfficiency);
    options.defaultUnitEfficiency = efficiencyOr95(options.defaultUnitEfficiency);
    options.defaultPumpEfficiency = efficiencyOr95(options.defaultPumpEfficiency);
    return options;
}

void ZelkOptions::Store(units::PreferencesStore& store) const {
    const double values[12] = {targetRateIncrement,
                               spmIncrement,
                               numberOfTimeSteps,
                               dxMaximum,
                               static_cast<double>(minimumNumberOfElements),
                               defaultTotalSinkerBarWeight,
                               defaultFluidSpecificGravity,
                               defaultTubingPressure,
                               defaultCasingPressure,
                               defaultDampingFactor,
                               defaultUnitEfficiency,
                               defaultPumpEfficiency};
    for (int i = 0; i < 12; ++i) {
        store.setString(kZelkOptionsKeys[i], formatted("%0.3f", values[i]));
    }
}

void ZelkOptions::ResetCalculationSettings() {
    const ZelkOptions defaults;
    targetRateIncrement = defaults.targetRateIncrement;
    spmIncrement = defaults.spmIncrement;
    numberOfTimeSteps = defaults.numberOfTimeSteps;
    dxMaximum = defaults.dxMaximum;
    minimumNumberOfElements = defaults.minimumNumberOfElements;
}

void ZelkOptions::ResetNewTestDefaults() {
    const ZelkOptions defaults;
    defaultTotalSinkerBarWeight = defaults.defaultTotalSinkerBarWeight;
    defaultFluidSpecificGravity = defaults.defaultFluidSpecificGravity;
    defaultTubingPressure = defaults.defaultTubingPressure;
    defaultCasingPressure = defaults.defaultCasingPressure;
    defaultDampingFactor = defaults.defaultDampingFactor;
    defaultUnitEfficiency = defaults.defaultUnitEfficiency;
    defaultPumpEfficiency = defaults.defaultPumpEfficiency;
}

ZelkOptions ZelkOptions::RoundedForRun() const {
    const auto twoDecimals = [](double value) {
        return storedNumber(formatted("%0.2f", value)).value_or(value);
    };
    ZelkOptions rounded;
    rounded.targetRateIncrement = twoDecimals(targetRateIncrement);
    rounded.spmIncrement = twoDecimals(spmIncrement);
    rounded.numberOfTimeSteps = twoDecimals(numberOfTimeSteps);
    rounded.dxMaximum = twoDecimals(dxMaximum);
    rounded.minimumNumberOfElements = minimumNumberOfElements;
    rounded.defaultTotalSinkerBarWeight = twoDecimals(defaultTotalSinkerBarWeight);
    rounded.defaultFluidSpecificGravity = twoDecimals(defaultFluidSpecificGravity);
    rounded.defaultTubingPressure = twoDecimals(defaultTubingPressure);
    rounded.defaultCasingPressure = twoDecimals(defaultCasingPressure);
    rounded.defaultDampingFactor = twoDecimals(defaultDampingFactor);
    rounded.defaultUnitEfficiency = twoDecimals(defaultUnitEfficiency);
    rounded.defaultPumpEfficiency = twoDecimals(defaultPumpEfficiency);
    return rounded;
}

bool ZelkOptions::operator==(const ZelkOptions& other) const {
    return targetRateIncrement == other.targetRateIncrement && spmIncrement == other.spmIncrement &&
           numberOfTimeSteps == other.numberOfTimeSteps && dxMaximum == other.dxMaximum &&
           minimumNumberOfElements == other.minimumNumberOfElements &&
           defaultTotalSinkerBarWeight == other.defaultTotalSinkerBarWeight &&
           defaultFluidSpecificGravity == other.defaultFluidSpecificGravity &&
           defaultTubingPressure == other.defaultTubingPressure &&
           defaultCasingPressure == other.defaultCasingPressure &&
           defaultDampingFactor == other.defaultDampingFactor &&
           defaultUnitEfficiency == other.defaultUnitEfficiency &&
           defaultPumpEfficiency == other.defaultPumpEfficiency;
}

}  // namespace base
