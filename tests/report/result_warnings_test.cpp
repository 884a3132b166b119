#include "report/result_warnings.h"

#include "base/language.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultWarnings, OnlyForWhatApplies) {
    base::setCurrentLanguage(base::kEnglish);
    ZelkEngine::CalculationCase c;
    c.Results.PumpDisplacement = 10.0;
    c.Results.FiberglassMinLoad = -5.0;
    EXPECT_TRUE(report::ResultWarnings(c).empty());  // steel rods: no fiberglass load
    c.Inputs.RodType = 1;
    c.Results.PumpDisplacement = -1.0;
    const std::vector<report::ResultWarning> both = report::ResultWarnings(c);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_STREQ(both[0].m_key, "NegativePumpRate");
    EXPECT_STREQ(both[1].m_key, "NegativeFiberglassLoad");
    EXPECT_EQ(report::ResultWarningsText(both),
              "Pump rate is negative. Pump is not moving fluid.\n"
              "Fiberglass load is negative. The rod string will likely fail.\n");
    c.Results.FiberglassMinLoad = 0.0;  // zero is not negative
    EXPECT_EQ(report::ResultWarnings(c).size(), 1u);
    base::setCurrentLanguage(base::kSpanish);
    EXPECT_EQ(report::ResultWarningText(both[0]),
              "El caudal de la bomba es negativo. La bomba no está desplazando fluido.");
    base::setCurrentLanguage(base::kEnglish);
}

}  // namespace
