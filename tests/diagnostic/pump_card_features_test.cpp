#include "diagnostic/pump_card_features.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace diagnostic {
namespace {

// A pump card drawn as straight segments through corner points (position in, load lb), walked
// in time with `steps` points on each segment.
struct Card {
    std::vector<double> p;
    std::vector<double> f;
};

Card polygon(const std::vector<std::pair<double, double>>& corners, int steps) {
    Card card;
    for (std::size_t c = 0; c < corners.size(); ++c) {
        const auto [p0, f0] = corners[c];
        const auto [p1, f1] = corners[(c + 1) % corners.size()];
        for (int s = 0; s < steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            card.p.push_back(p0 + t * (p1 - p0));
            card.f.push_back(f0 + t * (f1 - f0));
        }
    }
    return card;
}

// Unanchored tubing: the load transfers follow the 6 in of stretch on both sides. The travelling
// valve opens 6 in below the top, the standing valve 6 in above the bottom: a full pump.
TEST(PumpCardFeatures, ParallelogramOfAFullPumpWithTubingStretch) {
    const Card card = polygon({{0, 0}, {6, 4000}, {100, 4000}, {94, 0}}, 50);
    const PumpCardFeatures f = FeaturesOf(card.p, card.f);
    EXPECT_TRUE(f.m_hasValveAction);
    EXPECT_DOUBLE_EQ(f.m_grossStrokeIn, 100.0);
    EXPECT_NEAR(f.m_upperLoadLb, 4000.0, 1e-9);
    EXPECT_NEAR(f.m_lowerLoadLb, 0.0, 1e-9);
    EXPECT_NEAR(f.m_standingValveOpensIn, 6.0, 1e-9);
    EXPECT_NEAR(f.m_travellingValveOpensIn, 94.0, 1e-9);
    EXPECT_NEAR(f.m_netStrokeIn, 94.0, 1e-9);
    EXPECT_NEAR(f.m_fillagePercent, 100.0, 1e-9);
    EXPECT_NEAR(f.m_areaInLb, 4000.0 * 94.0, 1e-6);
}

// Fluid pound: the load stays up on the downstroke until the plunger meets the liquid 40 in
// above the bottom. Anchored tubing: the transfers are vertical.
TEST(PumpCardFeatures, FluidPoundGivesTheFillage) {
    const Card card = polygon({{0, 0}, {0, 4000}, {100, 4000}, {40, 4000}, {40, 0}}, 40);
    const PumpCardFeatures f = FeaturesOf(card.p, card.f);
    EXPECT_NEAR(f.m_travellingValveOpensIn, 40.0, 1e-9);
    EXPECT_NEAR(f.m_netStrokeIn, 40.0, 1e-9);
    EXPECT_NEAR(f.m_fillagePercent, 40.0, 1e-9);
}

// A card that starts in the middle of the upstroke and ripples is read the same way.
TEST(PumpCardFeatures, StartAnywhereAndRipple) {
    Card card = polygon({{0, 0}, {6, 4000}, {100, 4000}, {94, 0}}, 50);
    std::rotate(card.p.begin(), card.p.begin() + 70, card.p.end());
    std::rotate(card.f.begin(), card.f.begin() + 70, card.f.end());
    for (std::size_t k = 0; k < card.f.size(); ++k) {
        card.f[k] += 60.0 * std::sin(0.9 * static_cast<double>(k));
    }
    const PumpCardFeatures f = FeaturesOf(card.p, card.f);
    EXPECT_NEAR(f.m_netStrokeIn, 94.0, 1.0);
    EXPECT_NEAR(f.m_fillagePercent, 100.0, 1.5);
}

TEST(PumpCardFeatures, NoLoadTransferLeavesNetStrokeAndFillageUnknown) {
    const Card card = polygon({{0, 1000}, {100, 1010}, {0, 990}}, 30);
    const PumpCardFeatures f = FeaturesOf(card.p, card.f);
    EXPECT_FALSE(f.m_hasValveAction);
    EXPECT_DOUBLE_EQ(f.m_grossStrokeIn, 100.0);
    EXPECT_TRUE(std::isnan(f.m_netStrokeIn));
    EXPECT_TRUE(std::isnan(f.m_fillagePercent));
}

TEST(SignedCardArea, ClockwisePositiveCounterClockwiseNegative) {
    const std::vector<double> p = {0, 0, 10, 10};
    const std::vector<double> f = {0, 5, 5, 0};
    EXPECT_DOUBLE_EQ(SignedCardArea(p, f), 50.0);
    const std::vector<double> pr(p.rbegin(), p.rend());
    const std::vector<double> fr(f.rbegin(), f.rend());
    EXPECT_DOUBLE_EQ(SignedCardArea(pr, fr), -50.0);
}

}  // namespace
}  // namespace diagnostic
