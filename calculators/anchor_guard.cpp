#include "calculators/anchor_guard.h"

#include "base/string_table.h"

namespace calc {

std::string AnchorGuardText(AnchorGuard guard) {
    return base::loadString(static_cast<int>(guard));
}

}  // namespace calc
