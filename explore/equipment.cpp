#include "explore/equipment.h"

#include "engine/torque_analysis.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace explore {

namespace {

bool positiveNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    return !text.empty() && read.ec == std::errc() && read.ptr == end && std::isfinite(value) &&
           value > 0.0;
}

std::string shortNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A rating's percent against its limit, a value that is not a number counting as beyond it.
double over(double percent, double limit) {
    if (std::isnan(percent)) {
        return std::numeric_limits<double>::infinity();
    }
    return percent > limit ? percent - limit : 0.0;
}

}  // namespace

std::string Equipment::UnitText() const {
    return shortNumber(m_gearbox) + "-" + shortNumber(m_structure) + "-" + shortNumber(m_stroke);
}

bool ParseUnitRating(const std::string& text, Equipment& equipment) {
    const std::size_t first = text.find('-');
    const std::size_t second = first == std::string::npos ? first : text.find('-', first + 1);
    if (second == std::string::npos || text.find('-', second + 1) != std::string::npos) {
        return false;
    }
    Equipment read = equipment;
    if (!positiveNumber(text.substr(0, first), read.m_gearbox) ||
        !positiveNumber(text.substr(first + 1, second - first - 1), read.m_structure) ||
        !positiveNumber(text.substr(second + 1), read.m_stroke)) {
        return false;
    }
    equipment = read;
    return true;
}

double StandardMotorSize(double power) {
    static const double kSizes[] = {1,  1.5, 2,   3,   5,   7.5, 10,  15,  20,  25,  30,  40, 50,
                                    60, 75,  100, 125, 150, 200, 250, 300, 350, 400, 450, 500};
    for (double size : kSizes) {
        if (size >= power) {
            return size;
        }
    }
    return power;
}

Equipment EquipmentNeeded(const ZelkEngine::CalculationCase& calculated) {
    const ZelkEngine::ZelkResults& r = calculated.Results;
    Equipment needed;
    needed.m_gearbox = r.MinGearboxRating;
    needed.m_structure = r.MinStructureRating;
    needed.m_stroke = calculated.Inputs.StrokeLength;
    needed.m_motor = StandardMotorSize(r.MotorSize);
    return needed;
}

Ratings RatingsOf(const ZelkEngine::CalculationCase& calculated, const Equipment& equipment) {
    const ZelkEngine::ZelkResults& r = calculated.Results;
    Ratings ratings;
    ratings.m_rodLoading = r.TopRodLoading;
    if (calculated.Inputs.RodType == 1 &&
        !(r.FiberglassLoading <= ratings.m_rodLoading)) {  // a NaN loading wins
        ratings.m_rodLoading = r.FiberglassLoading;
    }
    ratings.m_gearbox = r.PeakTorque / (equipment.m_gearbox * 1000.0) * 100.0;
    ratings.m_structure = r.PPRL / (equipment.m_structure * 100.0) * 100.0;
    ratings.m_motor = r.MotorSize / equipment.m_motor * 100.0;
    ratings.m_stroke = calculated.Inputs.StrokeLength / equipment.m_stroke * 100.0;
    return ratings;
}

void ParseLimit(const std::string& text, Limits& limits) {
    const std::size_t equals = text.find('=');
    const std::string name = text.substr(0, equals);
    double* limit = name == "rod-loading" ? &limits.m_rodLoading
                    : name == "gearbox"   ? &limits.m_gearbox
                    : name == "structure" ? &limits.m_structure
                    : name == "motor"     ? &limits.m_motor
                                          : nullptr;
    if (equals == std::string::npos || limit == nullptr) {
        throw std::invalid_argument(
            "--max expects rod-loading, gearbox, structure or motor "
            "=PERCENT, got \"" +
            text + "\"");
    }
    double value = 0.0;
    if (!positiveNumber(text.substr(equals + 1), value)) {
        throw std::invalid_argument("--max " + text + ": the limit is a percent above 0");
    }
    *limit = value;
}

std::vector<std::string> LimitsExceeded(const Ratings& ratings, const Limits& limits) {
    const double percents[] = {ratings.m_rodLoading, ratings.m_gearbox, ratings.m_structure,
                               ratings.m_motor, ratings.m_stroke};
    const double maxima[] = {limits.m_rodLoading, limits.m_gearbox, limits.m_structure,
                             limits.m_motor, 100.0};
    std::vector<std::string> exceeded;
    for (std::size_t i = 0; i < std::size(percents); ++i) {
        if (over(percents[i], maxima[i]) > 0.0) {
            exceeded.push_back(kLimitNames[i]);
        }
    }
    return exceeded;
}

double Excess(const Ratings& ratings, const Limits& limits) {
    return over(ratings.m_rodLoading, limits.m_rodLoading) +
           over(ratings.m_gearbox, limits.m_gearbox) +
           over(ratings.m_structure, limits.m_structure) + over(ratings.m_motor, limits.m_motor) +
           over(ratings.m_stroke, 100.0);
}

}  // namespace explore
