#include "units/display_text.h"

#include "units/format_info.h"
#include "units/units.h"
#include "units/units_category.h"
#include "units/units_manager.h"

namespace units {

namespace {

const CUnits* valueUnit(const std::string& categoryKey, const std::string& valueUnitKey) {
    if (!valueUnitKey.empty()) {
        return FindUnit(valueUnitKey);
    }
    const int row = CUnitsManager::CategoryIndexOf(categoryKey);
    if (CUnitsManager::CategoryKeyAt(row) != categoryKey) {
        return nullptr;
    }
    return FindUnit(CUnitsManager::InternalUnitAt(row));
}

}  // namespace

double DisplayValue(double value, const std::string& categoryKey, const std::string& valueUnitKey) {
    const CUnitsCategory* category = FindCategory(categoryKey);
    if (category == nullptr) {
        return value;
    }
    return CUnitsManager::Convert(value, valueUnit(categoryKey, valueUnitKey),
                                  category->GetCurrentUnit());
}

std::string DisplayText(double value, const std::string& categoryKey,
                        const std::string& valueUnitKey, const std::string& format) {
    const CUnitsCategory* category = FindCategory(categoryKey);
    const double shown = DisplayValue(value, categoryKey, valueUnitKey);
    CFormatInfo info(format.empty() ? std::string("%g") : format);
    if (format.empty() && category != nullptr && category->GetCurrentUnit() != nullptr) {
        CUnitsManager::GetFormat(category, category->GetCurrentUnit()->GetKey(), info);
    }
    std::string text = info.Format(shown);
    const std::string symbol = CUnitsManager::CategoryUnitSymbol(category);
    if (!symbol.empty()) {
        text += ' ' + symbol;
    }
    return text;
}

}  // namespace units
