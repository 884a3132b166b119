#include "app/qt/unit_text.h"

#include "base/qt/qt_text.h"
#include "units/display_text.h"
#include "units/units_manager.h"

namespace app {

double toDisplayUnit(const char* category, const char* valueUnit, double value) {
    return units::DisplayValue(value, category, valueUnit);
}

QString unitSymbol(const char* category) {
    return base::toQString(units::CategoryUnitSymbol(category));
}

QString valueWithUnit(const char* category, const char* valueUnit, double value,
                      const std::string& format) {
    return base::toQString(units::DisplayText(value, category, valueUnit, format));
}

}  // namespace app
