#pragma once

namespace app {

/// The colours of the main window's inputs.
namespace results {

/// The pump efficiency input is red when it is not in (0, 100] or not a number.
bool isPumpEfficiencyRed(double efficiencyPercent);

}  // namespace results

}  // namespace app
