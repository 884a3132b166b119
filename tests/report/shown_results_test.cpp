#include "report/shown_results.h"

#include "base/language.h"
#include "base/text_format.h"

#include <limits>

#include <gtest/gtest.h>

namespace report {
namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(ShownResults, PrecisionFollowsTheSizeOfTheValue) {
    EXPECT_EQ(base::formatText(RateFormat(9.87), {9.87}), "9.87");
    EXPECT_EQ(base::formatText(RateFormat(10.0), {10.0}), "10.0");
    EXPECT_EQ(base::formatText(RateFormat(-25.0), {-25.0}), "-25.00");
    EXPECT_EQ(base::formatText(PowerFormat(0.95), {0.95}), "0.950");
    EXPECT_EQ(base::formatText(PowerFormat(1.0), {1.0}), "1.00");
}

TEST(ShownResults, RodTaperAndUnitRating) {
    EXPECT_EQ(RodTaperText({34.0, 66.0}), "34.0%, 66.0% ");
    EXPECT_EQ(RodTaperText({100.0}), "100.0% ");
    EXPECT_EQ(RodTaperText({22.04, 23.96, 54.0}), "22.0%, 24.0%, 54.0% ");
    EXPECT_EQ(RodTaperText({}), "");
    EXPECT_EQ(UnitRatingText(227.6, 213.2, 100.0), "228-213-100");
    EXPECT_EQ(FiberglassLoadingText(kNan), "0/0");
    EXPECT_EQ(FiberglassLoadingText(45.26), "45.3");
}

TEST(ShownResults, RateLabelsInBothLanguages) {
    base::setCurrentLanguage(base::kEnglish);
    EXPECT_EQ(DisplacementLabel(), "Rate (100% pump volumetric eff.)");
    EXPECT_EQ(ProductionLabel(85.0), "Rate (85% pump volumetric eff.)");
    base::setCurrentLanguage(base::kSpanish);
    EXPECT_EQ(ProductionLabel(85.0), "Caudal (85% eficiencia vol. bomba)");
    base::setCurrentLanguage(base::kEnglish);
}

TEST(ShownResults, RedHighlighting) {
    EXPECT_TRUE(IsRateRed(-0.1));
    EXPECT_FALSE(IsRateRed(0.0));
    EXPECT_FALSE(IsTopRodLoadingRed(99.9));
    EXPECT_TRUE(IsTopRodLoadingRed(100.0));
    EXPECT_TRUE(IsFiberglassMinimumRed(0.0));
    EXPECT_FALSE(IsFiberglassMinimumRed(1.0));
    for (double bad : {kNan, -1.0, 100.0, 150.0}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(IsFiberglassLoadingRed(bad));
    }
    EXPECT_FALSE(IsFiberglassLoadingRed(0.0));
    EXPECT_FALSE(IsFiberglassLoadingRed(99.9));
}

}  // namespace
}  // namespace report
