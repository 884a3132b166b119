#include "app/window/results_text.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

namespace results = app::results;

const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(ResultsText, PumpEfficiencyIsRedOutsideZeroToHundred) {
    for (double bad : {kNan, 0.0, -5.0, 100.01}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(results::isPumpEfficiencyRed(bad));
    }
    EXPECT_FALSE(results::isPumpEfficiencyRed(100.0));
}

}  // namespace
