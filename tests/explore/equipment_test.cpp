#include "explore/equipment.h"

#include "engine/calculation_driver.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using explore::Equipment;
using explore::Limits;
using explore::Ratings;

TEST(Equipment, UnitRatingText) {
    Equipment e;
    ASSERT_TRUE(explore::ParseUnitRating("320-213-100", e));
    EXPECT_EQ(e.m_gearbox, 320.0);
    EXPECT_EQ(e.m_structure, 213.0);
    EXPECT_EQ(e.m_stroke, 100.0);
    EXPECT_EQ(e.UnitText(), "320-213-100");
    for (const char* bad :
         {"320-213", "320-213-100-4", "320--100", "a-213-100", "0-213-100", "320-213-100x", ""}) {
        Equipment untouched = e;
        EXPECT_FALSE(explore::ParseUnitRating(bad, untouched)) << bad;
        EXPECT_EQ(untouched.m_gearbox, 320.0) << bad;
    }
}

TEST(Equipment, StandardMotorIsTheNextNemaSize) {
    EXPECT_EQ(explore::StandardMotorSize(0.4), 1.0);
    EXPECT_EQ(explore::StandardMotorSize(7.5), 7.5);
    EXPECT_EQ(explore::StandardMotorSize(13.7), 15.0);
    EXPECT_EQ(explore::StandardMotorSize(480.0), 500.0);
    EXPECT_EQ(explore::StandardMotorSize(612.0), 612.0);
}

TEST(Equipment, RatingsArePercentsOfTheEquipment) {
    ZelkEngine::CalculationCase c;
    ZelkEngine::Calculate(c);
    const ZelkEngine::ZelkResults& r = c.Results;
    const Equipment needed = explore::EquipmentNeeded(c);
    // The window's minimum unit rating (gearbox-structure-stroke) of the default design.
    EXPECT_EQ(needed.UnitText(), "320-173-100");
    EXPECT_EQ(needed.m_motor, explore::StandardMotorSize(r.MotorSize));

    Equipment unit;
    ASSERT_TRUE(explore::ParseUnitRating("228-143-120", unit));
    unit.m_motor = 10.0;
    const Ratings ratings = explore::RatingsOf(c, unit);
    // 228 thousand in-lb, 143 hundred lb, 120 in, 10 hp.
    EXPECT_DOUBLE_EQ(ratings.m_gearbox, r.PeakTorque / 228000.0 * 100.0);
    EXPECT_DOUBLE_EQ(ratings.m_structure, r.PPRL / 14300.0 * 100.0);
    EXPECT_DOUBLE_EQ(ratings.m_motor, r.MotorSize / 10.0 * 100.0);
    EXPECT_DOUBLE_EQ(ratings.m_stroke, 100.0 / 120.0 * 100.0);
    EXPECT_EQ(ratings.m_rodLoading, r.TopRodLoading);
    // About 296 Kin-lb on a 228 gearbox and 14,950 lb on a 14,300 lb structure.
    EXPECT_EQ(explore::LimitsExceeded(ratings, Limits()),
              (std::vector<std::string>{"gearbox", "structure", "motor"}));
}

TEST(Equipment, LimitsAndExcess) {
    Ratings ratings;
    ratings.m_rodLoading = 95.0;
    ratings.m_gearbox = 100.0;  // at the limit: within it
    ratings.m_structure = 103.0;
    ratings.m_motor = 40.0;
    ratings.m_stroke = 100.0;
    Limits limits;
    EXPECT_EQ(explore::LimitsExceeded(ratings, limits), std::vector<std::string>{"structure"});
    EXPECT_DOUBLE_EQ(explore::Excess(ratings, limits), 3.0);
    explore::ParseLimit("rod-loading=90", limits);
    explore::ParseLimit("structure=110", limits);
    EXPECT_EQ(explore::LimitsExceeded(ratings, limits), std::vector<std::string>{"rod-loading"});
    ratings.m_stroke = 110.0;  // a longer stroke than the unit has
    ratings.m_rodLoading = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(explore::LimitsExceeded(ratings, limits),
              (std::vector<std::string>{"rod-loading", "stroke"}));
    EXPECT_TRUE(std::isinf(explore::Excess(ratings, limits)));
    for (const char* bad : {"rods=90", "gearbox", "gearbox=0", "gearbox=-5", "motor=x"}) {
        EXPECT_THROW(explore::ParseLimit(bad, limits), std::invalid_argument) << bad;
    }
}

TEST(Equipment, FiberglassLoadingCountsAsRodLoading) {
    ZelkEngine::CalculationCase c;
    c.Inputs.RodType = 1;
    ZelkEngine::Calculate(c);
    Equipment unit = explore::EquipmentNeeded(c);
    const Ratings ratings = explore::RatingsOf(c, unit);
    EXPECT_EQ(ratings.m_rodLoading, std::max(c.Results.TopRodLoading, c.Results.FiberglassLoading));
}

}  // namespace
