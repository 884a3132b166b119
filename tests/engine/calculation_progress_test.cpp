#include "engine/calculation_progress.h"

#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"
#include "engine/validate_inputs.h"
#include "engine/zelk_calculator_exception.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ZelkEngine {
namespace {

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

void expectSameResults(const CalculationCase& a, const CalculationCase& b) {
    const ZelkResults& x = a.Results;
    const ZelkResults& y = b.Results;
    double ZelkResults::*const scalars[] = {&ZelkResults::StaticStretch,
                                            &ZelkResults::Overtravel,
                                            &ZelkResults::PumpDisplacement,
                                            &ZelkResults::ProductionRate,
                                            &ZelkResults::PPRL,
                                            &ZelkResults::MPRL,
                                            &ZelkResults::TopRodLoading,
                                            &ZelkResults::PeakTorque,
                                            &ZelkResults::MotorSize,
                                            &ZelkResults::FluidLevelAbovePump,
                                            &ZelkResults::MinGearboxRating,
                                            &ZelkResults::MinStructureRating,
                                            &ZelkResults::PumpStroke,
                                            &ZelkResults::FluidLoad,
                                            &ZelkResults::TubingSpringConstant,
                                            &ZelkResults::BuoyantRodWeight,
                                            &ZelkResults::FiberglassMaxLoad,
                                            &ZelkResults::FiberglassMinLoad,
                                            &ZelkResults::FiberglassMaxStress,
                                            &ZelkResults::FiberglassMinStress,
                                            &ZelkResults::FiberglassLoading,
                                            &ZelkResults::CounterbalanceMoment,
                                            &ZelkResults::CounterbalanceEffect,
                                            &ZelkResults::AirPressure,
                                            &ZelkResults::PolishedRodPower,
                                            &ZelkResults::RodSpringConstant,
                                            &ZelkResults::FoOverSKr,
                                            &ZelkResults::SpOverS,
                                            &ZelkResults::WrfPlusFo};
    for (std::size_t i = 0; i < std::size(scalars); ++i) {
        EXPECT_TRUE(sameBits(x.*scalars[i], y.*scalars[i])) << "result " << i;
    }
    std::vector<double> ZelkResults::*const curves[] = {
        &ZelkResults::TaperPercentages,         &ZelkResults::PolishedRodLoadCurve,
        &ZelkResults::PolishedRodPositionCurve, &ZelkResults::PumpLoadCurve,
        &ZelkResults::PumpPositionCurve,        &ZelkResults::PumpVelocityCurve,
        &ZelkResults::CrankAngleCurve,          &ZelkResults::NetTorqueCurve};
    for (std::size_t i = 0; i < std::size(curves); ++i) {
        EXPECT_TRUE(sameBits(x.*curves[i], y.*curves[i])) << "curve " << i;
    }
    EXPECT_TRUE(sameBits(a.Inputs.StrokeRate, b.Inputs.StrokeRate));
    EXPECT_TRUE(sameBits(a.Settings.PumpInletPressure, b.Settings.PumpInletPressure));
}

struct Design {
    const char* name;
    CalculationCase c;
};

std::vector<Design> designs() {
    std::vector<Design> rows;
    rows.push_back({"default", CalculationCase()});
    CalculationCase target;
    target.Inputs.CalcSPMFromTargetRate = true;
    rows.push_back({"target rate", target});
    CalculationCase fiberglass;
    fiberglass.Inputs.RodType = 1;
    fiberglass.Settings.PressureType = 1;
    fiberglass.Settings.ProductivityIndex = 1.0;
    rows.push_back({"fiberglass from reservoir", fiberglass});
    // Checks inside strokes: 500 elements of 10 ft, 2000 steps a stroke.
    CalculationCase fine;
    fine.Settings.dXMax = 10.0;
    fine.Settings.NTimeSteps = 2000;
    fine.Inputs.CalcSPMFromTargetRate = true;
    rows.push_back({"fine grid, target rate", fine});
    return rows;
}

// The element-steps of a finished calculation: every solve's strokes x steps x elements. The
// search's solves are found again from the rate the case keeps (each solve's stroke rate is the
// one the update started from).
TEST(CalculationProgress, LeavesEveryResultAsItWasAndCountsEveryElementStep) {
    for (Design& row : designs()) {
        SCOPED_TRACE(row.name);
        CalculationCase plain = row.c;
        Calculate(plain);
        CalculationCase watched = row.c;
        std::vector<CalculationProgress> seen;
        Calculate(watched, [&seen](const CalculationProgress& p) {
            seen.push_back(p);
            return true;
        });
        expectSameResults(plain, watched);

        ASSERT_FALSE(seen.empty());
        const double elements = ElementCountOf(row.c);
        const double perStroke = row.c.Settings.NTimeSteps * elements;
        // At least one check a stroke, and never more than the interval between two.
        double previous = 0.0;
        for (const CalculationProgress& p : seen) {
            EXPECT_GT(p.done, previous);
            EXPECT_LE(p.done - previous, std::max(perStroke, ProgressTracker::kCheckInterval));
            EXPECT_GE(p.estimated, p.done);
            previous = p.done;
        }
        const double done = seen.back().done;
        // Whole strokes only, and at least the strokes of the first solve.
        EXPECT_EQ(std::fmod(done, perStroke), 0.0);
        EXPECT_GE(done, CycleCountOf(row.c.Inputs.StrokeRate) * perStroke);
        if (!row.c.Inputs.CalcSPMFromTargetRate) {
            EXPECT_EQ(done, EstimateWork(row.c).ElementSteps());
        }
    }
}

TEST(CalculationProgress, EstimateMultipliesElementsStepsStrokesAndSolves) {
    CalculationCase c;
    c.Settings.dXMax = 50.0;  // 5000 ft: 100 elements
    c.Settings.NTimeSteps = 1000;
    c.Inputs.StrokeRate = 12.0;  // floor(0.2 x 12 + 2.5) = 4 strokes
    WorkEstimate estimate = EstimateWork(c);
    EXPECT_EQ(estimate.elements, 100.0);
    EXPECT_EQ(estimate.stepsPerStroke, 1000.0);
    EXPECT_EQ(estimate.strokes, 4.0);
    EXPECT_EQ(estimate.solves, 1.0);
    EXPECT_EQ(estimate.ElementSteps(), 4.0e5);
    c.Inputs.CalcSPMFromTargetRate = true;
    EXPECT_EQ(EstimateWork(c).ElementSteps(), 4.0e5 * (1 + kTypicalTargetRateTrials));
    c.Inputs.Depth = 1.0;  // refused by the validation
    EXPECT_EQ(EstimateWork(c).ElementSteps(), 0.0);
}

TEST(CalculationProgress, StopsAtTheFirstCheckAfterBeingToldAndLeavesNoResult) {
    CalculationCase c;
    c.Settings.dXMax = 10.0;
    c.Settings.NTimeSteps = 2000;
    c.Inputs.CalcSPMFromTargetRate = true;
    int calls = 0;
    int callsAfterStop = 0;
    bool stopped = false;
    EXPECT_THROW(Calculate(c,
                           [&](const CalculationProgress&) {
                               ++calls;
                               callsAfterStop += stopped ? 1 : 0;
                               stopped = calls == 3;
                               return !stopped;
                           }),
                 CalculationCancelled);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(callsAfterStop, 0);
    // The caller's efficiency percent is back even so.
    EXPECT_EQ(c.Settings.PumpEfficiency, 95.0);
    // A cancelled case calculates normally afterwards.
    CalculationCase again;
    again.Inputs.CalcSPMFromTargetRate = true;
    EXPECT_NO_THROW(Calculate(again, [](const CalculationProgress&) { return true; }));
}

}  // namespace
}  // namespace ZelkEngine
