#include "files/card_comparison.h"

#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"
#include "files/dyn_file_reader.h"

#include <sstream>

#include <gtest/gtest.h>

namespace {

TEST(CardComparison, DifferenceAndPercentOfTheMean) {
    const files::ComparedValue peak = files::CompareValues(12200.0, 11800.0);
    EXPECT_EQ(peak.difference, 400.0);
    EXPECT_NEAR(peak.percentDifference, 400.0 / 12000.0 * 100.0, 1e-12);
    const files::ComparedValue lower = files::CompareValues(11800.0, 12200.0);
    EXPECT_EQ(lower.difference, 400.0);
    EXPECT_EQ(files::CompareValues(100.0, 0.0).percentDifference, -1.0);
    EXPECT_EQ(files::CompareValues(0.0, 100.0).percentDifference, -1.0);
    EXPECT_EQ(files::CompareValues(-5.0, 100.0).percentDifference, -1.0);
}

TEST(CardComparison, PredictedCardFromTheResults) {
    ZelkEngine::CalculationCase c;
    c.Inputs.StrokeRate = 8.5;
    c.Results.PolishedRodPositionCurve = {0.0, 50.0, 100.0, 50.0};
    c.Results.PolishedRodLoadCurve = {6000.0, 9800.0, 7000.0, 3100.0};
    c.Results.PolishedRodPower = 12.5;
    c.Results.WrfPlusFo = 8100.0;
    c.Results.BuoyantRodWeight = 4200.0;
    const files::CardRecord card = files::PredictedCard(c, 100.0);
    EXPECT_EQ(card.peakLoad, 9800.0);
    EXPECT_EQ(card.minimumLoad, 3100.0);
    EXPECT_EQ(card.strokeLength, 100.0);
    EXPECT_EQ(card.polishedRodPower, 12.5);
    EXPECT_EQ(card.tvLoad, 8100.0);
    EXPECT_EQ(card.svLoad, 4200.0);
    EXPECT_EQ(card.loads, c.Results.PolishedRodLoadCurve);
}

TEST(CardComparison, TabbedCardHasNoStrokeLengthToCompare) {
    std::istringstream in("#Surface\n0\t10\n100\t10\n100\t2\n0\t2\n");
    const files::CardRecord imported = files::readDynCard(in).card;
    files::CardRecord predicted;
    predicted.peakLoad = 10500;
    predicted.minimumLoad = 2100;
    predicted.strokeLength = 100;
    predicted.polishedRodPower = 20;
    predicted.tvLoad = 8000;
    predicted.svLoad = 4000;
    const files::CardComparison comparison = files::CompareCards(predicted, imported);
    using Q = files::CardComparison;
    EXPECT_EQ(comparison.values[Q::kStrokeLength].percentDifference, -1.0);
    EXPECT_EQ(comparison.values[Q::kPolishedRodPower].imported, 0.001);
    // No stroke rate, no power: not the 200 % the reader's floor of 0.001 HP would give.
    EXPECT_EQ(comparison.values[Q::kPolishedRodPower].percentDifference, -1.0);
    EXPECT_EQ(files::PercentDifferenceText(-1.0, "n/a"), "n/a");
    EXPECT_EQ(files::PercentDifferenceText(3.333, "n/a"), "3.3");
    EXPECT_EQ(comparison.values[Q::kPeakLoad].imported, 10000.0);
    EXPECT_EQ(comparison.values[Q::kPeakLoad].difference, 500.0);
    EXPECT_EQ(comparison.values[Q::kMinimumLoad].difference, 100.0);
    EXPECT_EQ(comparison.predictedTvLoad, 8000.0);
    EXPECT_EQ(comparison.importedTvLoad, 0.0);
    EXPECT_EQ(comparison.importedSvLoad, 0.0);
}

// A card written from the calculation's own surface card, with its stroke rate and stroke
// length, compares at 0.0 % on every row, the power too.
TEST(CardComparison, ACalculatedCardAgainstItselfDiffersByNothing) {
    ZelkEngine::CalculationCase c;
    c.Inputs.StrokeRate = 8.3;
    ZelkEngine::Calculate(c);
    const std::vector<double>& x = c.Results.PolishedRodPositionCurve;
    const std::vector<double>& y = c.Results.PolishedRodLoadCurve;
    std::ostringstream file;
    file.precision(17);
    file << x.size() << "\n";
    for (std::size_t i = 0; i < x.size(); ++i) {
        file << x[i] << ", " << y[i] << "\n";
    }
    file << "0\n8.3\n"
         << c.Inputs.StrokeLength << "\n"
         << c.Results.WrfPlusFo << "\n"
         << c.Results.BuoyantRodWeight << "\n";
    std::istringstream in(file.str());
    const files::CardRecord imported = files::readDynCard(in).card;
    const files::CardComparison comparison =
        files::CompareCards(files::PredictedCard(c, c.Inputs.StrokeLength), imported);
    for (const files::ComparedValue& value : comparison.values) {
        EXPECT_EQ(files::PercentDifferenceText(value.percentDifference, "n/a"), "0.0");
        EXPECT_LT(value.percentDifference, 1e-9);
    }
}

}  // namespace
