#pragma once

#include <string>

namespace units {

/// A value held in the unit `valueUnitKey` (the category's internal unit when empty) converted to
/// the current display unit of the category. Unchanged before the catalogue is built or for a
/// category or unit it does not know.
double DisplayValue(double value, const std::string& categoryKey,
                    const std::string& valueUnitKey = std::string());

/// The value as every window, report and text output shows it: `DisplayValue` formatted with
/// `format` (the category's own format for its display unit when empty), then a blank and the
/// unit symbol when the unit has one.
std::string DisplayText(double value, const std::string& categoryKey,
                        const std::string& valueUnitKey = std::string(),
                        const std::string& format = std::string());

}  // namespace units
