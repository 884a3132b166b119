#include "explore/display_snapshot.h"

#include "units/category_table.h"
#include "units/units_category.h"
#include "units/units_manager.h"

#include <map>
#include <memory>
#include <string>

namespace explore {

namespace {

// Display value = scale x internal value + offset (temperatures have an offset).
struct Shown {
    double m_scale = 1.0;
    double m_offset = 0.0;
    std::string m_symbol;
};

}  // namespace

design::DisplayConverter DisplaySnapshot() {
    auto shown = std::make_shared<std::map<std::string, Shown>>();
    for (int row = 0; row < units::kCategoryRowCount; ++row) {
        const std::string key = units::CUnitsManager::CategoryKeyAt(row);
        const units::CUnitsCategory* category = units::FindCategory(key);
        if (category == nullptr) {
            continue;
        }
        const units::CUnits* internal = units::FindUnit(units::CUnitsManager::InternalUnitAt(row));
        Shown s;
        s.m_offset = units::Convert(0.0, internal, category->GetCurrentUnit());
        s.m_scale = units::Convert(1.0, internal, category->GetCurrentUnit()) - s.m_offset;
        s.m_symbol = units::CategoryUnitSymbol(category);
        (*shown)[key] = s;
    }
    return [shown](const std::string& category, double value) -> design::DisplayBound {
        const auto it = shown->find(category);
        if (it == shown->end()) {
            return {value, std::string()};
        }
        return {it->second.m_scale * value + it->second.m_offset, it->second.m_symbol};
    };
}

}  // namespace explore
