#pragma once

#include "units/qt/units_ctrl.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QMenu>

#include <gtest/gtest.h>

namespace apptest {

// Picks the unit with this key in the pop-up menu of a unit control, as a click would.
inline void chooseUnit(units::CUnitsCtrl* control, const std::string& unitKey) {
    ASSERT_NE(control, nullptr);
    const std::vector<std::string> keys = control->MenuKeys();
    const auto found = std::find(keys.begin(), keys.end(), unitKey);
    ASSERT_NE(found, keys.end()) << unitKey;
    control->BuildMenu(nullptr)->deleteLater();
    control->ChooseMenuItem(static_cast<int>(found - keys.begin()) + 1);
}

}  // namespace apptest
