#pragma once

#include "design/pre_calculation_check.h"

namespace explore {

/// The display unit of every category of the unit catalogue as it is now, for the messages of
/// calculations on other threads: the catalogue itself may change meanwhile on the window's
/// thread. A category the catalogue does not hold (or none before it is built) shows internal
/// values without a symbol.
design::DisplayConverter DisplaySnapshot();

}  // namespace explore
