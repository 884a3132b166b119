#include "app/window/results_text.h"

namespace app {
namespace results {

bool isPumpEfficiencyRed(double efficiencyPercent) {
    return !(efficiencyPercent > 0.0 && efficiencyPercent <= 100.0);
}

}  // namespace results
}  // namespace app
