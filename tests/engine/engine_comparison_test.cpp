// Every output of the engine on the default design and on a few hundred seeded random designs,
// written with 17 significant digits and compared with the outputs recorded before the solver
// was restructured (tests/data/engine/engine_outputs.txt). A change of any result by one bit
// fails here. ZELK_WRITE_ENGINE_OUTPUTS=FILE writes the outputs of this build to FILE instead.

#include "engine/api_rod_numbers.h"
#include "engine/calculation_case.h"
#include "engine/calculation_driver.h"
#include "engine/tubing_table.h"
#include "engine/zelk_calculator_exception.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ZelkEngine {
namespace {

constexpr int kRandomDesigns = 300;
constexpr std::uint32_t kSeed = 20261213;

// Draws from mt19937's raw output, whose sequence the standard fixes, rather than through the
// standard distributions, whose algorithms differ between libraries.
class DesignDraws {
public:
    explicit DesignDraws(std::uint32_t seed) : m_random(seed) {}

    int pick(int low, int high) {
        return low + static_cast<int>(m_random() % static_cast<std::uint32_t>(high - low + 1));
    }
    double real(double low, double high) {
        return low + (high - low) * (static_cast<double>(m_random()) / 4294967296.0);
    }

private:
    std::mt19937 m_random;
};

// Designs that reach every part of the solver: all unit types, steel and fiberglass strings,
// anchored and free tubing, sinker bars, both pressure modes and the target-rate search. The
// grid stays modest so that the whole set calculates in a few seconds.
CalculationCase randomDesign(DesignDraws& draw) {
    CalculationCase c;
    ZelkInputs& in = c.Inputs;
    ZelkSettings& set = c.Settings;
    in.UnitType = draw.pick(0, 3);
    in.Depth = draw.real(500.0, 12000.0);
    in.StrokeLength = draw.real(30.0, 250.0);
    const TubingSize& tubing = TubingSizes()[static_cast<std::size_t>(draw.pick(0, 51))];
    in.TubingOD = tubing.m_outerDiameter;
    in.TubingID = tubing.m_innerDiameter;
    in.PumpDiameter = std::min(draw.real(0.75, 3.75), in.TubingID);
    in.AnchoredTubing = draw.pick(0, 1) == 1;
    in.RodType = draw.pick(0, 1);
    const std::vector<std::int32_t>& numbers = ApiRodNumbers();
    in.RodNumber =
        numbers[static_cast<std::size_t>(draw.pick(0, static_cast<int>(numbers.size()) - 1))];
    in.RodGrade = draw.pick(0, 3);
    in.FiberglassSizeIndex = draw.pick(0, 7);
    in.SteelSizeIndex = draw.pick(0, 8);
    in.FiberglassPercent = draw.real(10.0, 90.0);
    in.StrokeRate = draw.real(2.0, 16.0);
    in.CalcSPMFromTargetRate = draw.pick(0, 3) == 0;
    in.TargetRate = draw.real(20.0, 600.0);
    set.PumpEfficiency = draw.real(50.0, 100.0);
    set.FluidSpGrav = draw.real(0.7, 1.3);
    set.UnitEfficiency = draw.real(60.0, 100.0);
    set.DampingFactor = draw.real(0.0, 0.4);
    set.NTimeSteps = draw.pick(20, 300);
    set.dXMax = draw.real(250.0, 2000.0);
    set.MinElements = draw.pick(1, 10);
    set.TubingPressure = draw.real(0.0, 300.0);
    set.CasingPressure = draw.real(0.0, 200.0);
    set.SinkerWeight = draw.pick(0, 1) == 1 ? draw.real(0.0, in.Depth * 0.3) : 0.0;
    set.PressureType = draw.pick(0, 3) == 0 ? 1 : 0;
    set.PumpInletPressure = draw.real(0.0, 2000.0);
    set.ProductivityIndex = draw.real(0.05, 3.0);
    set.ReservoirPressure = draw.real(500.0, 5000.0);
    return c;
}

std::string digits17(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// FNV-1a of the curve's 17-digit text: the curve is equal to the last bit when the hash and the
// length are.
std::string curveText(const std::vector<double>& curve) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (double value : curve) {
        for (char ch : digits17(value) + ",") {
            hash ^= static_cast<unsigned char>(ch);
            hash *= 1099511628211ULL;
        }
    }
    char text[40];
    std::snprintf(text, sizeof text, "%zu:%016llx", curve.size(),
                  static_cast<unsigned long long>(hash));
    return text;
}

// One line holding every output of one calculation: the case's computed inputs, every result,
// or the exception's code, values and message.
std::string outputsOf(CalculationCase c) {
    std::ostringstream line;
    try {
        Calculate(c);
    } catch (const ZelkCalculatorException& e) {
        line << "error=" << e.code() << " value1=" << digits17(e.value1())
             << " value2=" << digits17(e.value2()) << " textId=" << e.textId()
             << " message=" << e.message();
        return line.str();
    }
    const ZelkResults& r = c.Results;
    const std::pair<const char*, double> scalars[] = {
        {"StrokeRate", c.Inputs.StrokeRate},
        {"PumpInletPressure", c.Settings.PumpInletPressure},
        {"PumpEfficiency", c.Settings.PumpEfficiency},
        {"UnitEfficiency", c.Settings.UnitEfficiency},
        {"StaticStretch", r.StaticStretch},
        {"Overtravel", r.Overtravel},
        {"PumpDisplacement", r.PumpDisplacement},
        {"ProductionRate", r.ProductionRate},
        {"PPRL", r.PPRL},
        {"MPRL", r.MPRL},
        {"TopRodLoading", r.TopRodLoading},
        {"PeakTorque", r.PeakTorque},
        {"MotorSize", r.MotorSize},
        {"FluidLevelAbovePump", r.FluidLevelAbovePump},
        {"MinGearboxRating", r.MinGearboxRating},
        {"MinStructureRating", r.MinStructureRating},
        {"PumpStroke", r.PumpStroke},
        {"FluidLoad", r.FluidLoad},
        {"TubingSpringConstant", r.TubingSpringConstant},
        {"BuoyantRodWeight", r.BuoyantRodWeight},
        {"FiberglassMaxLoad", r.FiberglassMaxLoad},
        {"FiberglassMinLoad", r.FiberglassMinLoad},
        {"FiberglassMaxStress", r.FiberglassMaxStress},
        {"FiberglassMinStress", r.FiberglassMinStress},
        {"FiberglassLoading", r.FiberglassLoading},
        {"CounterbalanceMoment", r.CounterbalanceMoment},
        {"CounterbalanceEffect", r.CounterbalanceEffect},
        {"AirPressure", r.AirPressure},
        {"PolishedRodPower", r.PolishedRodPower},
        {"RodSpringConstant", r.RodSpringConstant},
        {"FoOverSKr", r.FoOverSKr},
        {"SpOverS", r.SpOverS},
        {"WrfPlusFo", r.WrfPlusFo},
    };
    for (const auto& [name, value] : scalars) {
        line << name << '=' << digits17(value) << ' ';
    }
    line << "TaperPercentages=";
    for (double percent : r.TaperPercentages) {
        line << digits17(percent) << ';';
    }
    const std::pair<const char*, const std::vector<double>*> curves[] = {
        {"PolishedRodLoadCurve", &r.PolishedRodLoadCurve},
        {"PolishedRodPositionCurve", &r.PolishedRodPositionCurve},
        {"PumpLoadCurve", &r.PumpLoadCurve},
        {"PumpPositionCurve", &r.PumpPositionCurve},
        {"PumpVelocityCurve", &r.PumpVelocityCurve},
        {"CrankAngleCurve", &r.CrankAngleCurve},
        {"NetTorqueCurve", &r.NetTorqueCurve},
    };
    for (const auto& [name, curve] : curves) {
        line << ' ' << name << '=' << curveText(*curve);
    }
    return line.str();
}

struct CalculatedDesign {
    CalculationCase design;
    std::string line;  ///< name and outputs
};

// The default design, then the random ones; calculated once for both tests.
const std::vector<CalculatedDesign>& calculatedDesigns() {
    static const std::vector<CalculatedDesign> designs = [] {
        std::vector<CalculatedDesign> all;
        all.push_back({CalculationCase{}, "default " + outputsOf(CalculationCase{})});
        DesignDraws draw(kSeed);
        for (int i = 0; i < kRandomDesigns; ++i) {
            CalculationCase design = randomDesign(draw);
            std::string line = "random" + std::to_string(i) + ' ' + outputsOf(design);
            all.push_back({design, std::move(line)});
        }
        return all;
    }();
    return designs;
}

std::string keyOf(const std::string& line, std::size_t at) {
    const std::size_t start =
        line.rfind(' ', at) == std::string::npos ? 0 : line.rfind(' ', at) + 1;
    return line.substr(start, line.find('=', start) - start);
}

TEST(EngineComparison, EveryOutputEqualsTheRecordedOneToTheLastBit) {
    std::vector<std::string> lines;
    for (const CalculatedDesign& calculated : calculatedDesigns()) {
        lines.push_back(calculated.line);
    }
    if (const char* path = std::getenv("ZELK_WRITE_ENGINE_OUTPUTS")) {
        std::ofstream out(path);
        for (const std::string& line : lines) {
            out << line << '\n';
        }
        ASSERT_TRUE(out.good()) << path;
        GTEST_SKIP() << "wrote " << lines.size() << " lines to " << path;
    }
    std::ifstream in(ZELK_TEST_DATA_DIR "/engine/engine_outputs.txt");
    ASSERT_TRUE(in.good()) << "cannot read the recorded outputs";
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) {
        recorded.push_back(line);
    }
    ASSERT_EQ(recorded.size(), lines.size());
    int errors = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == recorded[i]) {
            continue;
        }
        std::size_t at = 0;
        while (at < lines[i].size() && at < recorded[i].size() && lines[i][at] == recorded[i][at]) {
            ++at;
        }
        ADD_FAILURE() << "design " << lines[i].substr(0, lines[i].find(' ')) << ", "
                      << keyOf(recorded[i], at) << " differs:\n  recorded " << recorded[i]
                      << "\n  now      " << lines[i];
        ++errors;
    }
    EXPECT_EQ(errors, 0);
}

// The set is worth its time only while it reaches the solver's branches: most designs calculate,
// some refuse, and every rod type, unit type and mode is among those that calculate.
TEST(EngineComparison, RandomDesignsReachTheSolversBranches) {
    int calculated = 0, refused = 0, fiberglass = 0, targetRate = 0, anchored = 0;
    int unitTypes[4] = {};
    for (const auto& [design, line] : calculatedDesigns()) {
        if (line.find(" error=") != std::string::npos) {
            ++refused;
            continue;
        }
        ++calculated;
        fiberglass += design.Inputs.RodType == 1;
        targetRate += design.Inputs.CalcSPMFromTargetRate;
        anchored += design.Inputs.AnchoredTubing;
        ++unitTypes[design.Inputs.UnitType];
    }
    EXPECT_GT(calculated, kRandomDesigns / 3);
    EXPECT_GT(refused, 0);
    EXPECT_GT(fiberglass, 10);
    EXPECT_GT(targetRate, 10);
    EXPECT_GT(anchored, 10);
    for (int count : unitTypes) {
        EXPECT_GT(count, 5);
    }
}

}  // namespace
}  // namespace ZelkEngine
