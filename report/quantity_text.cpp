#include "report/quantity_text.h"

#include "units/display_text.h"
#include "units/format_info.h"

namespace report {

std::string NumberText(double value, const std::string& format) {
    return units::CFormatInfo(format).Format(value);
}

double DisplayValue(double internalValue, const std::string& categoryKey) {
    return units::DisplayValue(internalValue, categoryKey);
}

std::string QuantityText(double internalValue, const std::string& categoryKey,
                         const std::string& format) {
    return units::DisplayText(internalValue, categoryKey, std::string(), format);
}

}  // namespace report
