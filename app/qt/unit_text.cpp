#include "app/qt/unit_text.h"

#include "app/qt/ui_text.h"
#include "units/display_text.h"
#include "units/units_manager.h"

namespace app {

double toDisplayUnit(const char* category, const char* valueUnit, double value) {
    return units::DisplayValue(value, category, valueUnit);
}

QString unitSymbol(const char* category) {
    return toQString(units::CategoryUnitSymbol(category));
}

QString valueWithUnit(const char* category, const char* valueUnit, double value,
                      const std::string& format) {
    return toQString(units::DisplayText(value, category, valueUnit, format));
}

}  // namespace app
