#include "app/window/results_text.h"

#include "app/language.h"
#include "app/window/calculation_error_text.h"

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

TEST(CalculationErrorText, CodesShowTheirTableTextOtherwiseTheMessage) {
    app::setCurrentLanguage(app::kEnglish);
    EXPECT_EQ(app::calculationErrorText(2, "engine text", 0, 0), "Invalid taper size specified.");
    EXPECT_EQ(app::calculationErrorText(8, "engine text", 0, 0), "Invalid unit type specified.");
    EXPECT_EQ(app::calculationErrorText(1, "Pump Depth must be between 100 and 20,000 ft.", 0, 0),
              "Pump Depth must be between 100 and 20,000 ft.");
    EXPECT_EQ(app::calculationErrorText(12, "target not reached", 1, 2), "target not reached");
    EXPECT_EQ(app::calculationErrorText(11, "", 250.456, 180.0).substr(0, 55),
              "The Calculated Pump Rate of 250.46 bbl/day exceeds the ");
    EXPECT_NE(app::calculationErrorText(11, "", 250.456, 180.0).find("of 180.00 bbl/day"),
              std::string::npos);
    app::setCurrentLanguage(app::kSpanish);
    EXPECT_EQ(app::calculationErrorText(9, "", 0, 0).substr(0, 30),
              "La carga mínima calculada en ");
    app::setCurrentLanguage(app::kEnglish);
}

}  // namespace
