#pragma once

#include "engine/calculation_case.h"

#include <optional>
#include <string>
#include <vector>

namespace explore {

/// The surface equipment a design must run on: the pumping unit by its API rating (peak gearbox
/// torque in thousand in-lb, polished rod load in hundred lb, longest stroke in inches:
/// "320-213-100") and the motor's nameplate power.
struct Equipment {
    double m_gearbox = 0.0;    ///< thousand in-lb
    double m_structure = 0.0;  ///< hundred lb
    double m_stroke = 0.0;     ///< in
    double m_motor = 0.0;      ///< hp

    /// "320-213-100".
    std::string UnitText() const;
};

/// Reads an API unit rating "G-S-L" (three positive numbers) into the equipment's unit; false
/// when the text is not one.
bool ParseUnitRating(const std::string& text, Equipment& equipment);

/// The smallest standard motor (NEMA frame powers, 1 to 500 hp) of at least `power` hp; the
/// power itself above 500 hp.
double StandardMotorSize(double power);

/// What a calculated design needs: its minimum API unit rating (the gearbox and structure
/// ratings the window shows, with the design's stroke) and the smallest standard motor for its
/// minimum NEMA D motor size.
Equipment EquipmentNeeded(const ZelkEngine::CalculationCase& calculated);

/// How much of each rating a calculated design uses, in percent: the rod loading (the top rod's
/// loading, and for fiberglass over steel the fiberglass loading when higher), the gearbox
/// (peak torque over the unit's gearbox rating), the structure (peak polished rod load over its
/// structure rating), the motor (minimum NEMA D motor size over the motor's power) and the
/// stroke (surface stroke over the unit's longest stroke).
struct Ratings {
    double m_rodLoading = 0.0;
    double m_gearbox = 0.0;
    double m_structure = 0.0;
    double m_motor = 0.0;
    double m_stroke = 0.0;
};

Ratings RatingsOf(const ZelkEngine::CalculationCase& calculated, const Equipment& equipment);

/// The highest percent of each rating a design may use; the stroke may never exceed the unit's.
struct Limits {
    double m_rodLoading = 100.0;
    double m_gearbox = 100.0;
    double m_structure = 100.0;
    double m_motor = 100.0;
};

/// Names of the limits, as --max takes them and the outputs name them.
constexpr const char* kLimitNames[] = {"rod-loading", "gearbox", "structure", "motor", "stroke"};

/// Reads one "name=percent" limit into `limits`; throws std::invalid_argument naming what is
/// wrong.
void ParseLimit(const std::string& text, Limits& limits);

/// The names of the limits a design exceeds, in the order of kLimitNames; empty when it meets
/// every one. A rating that is not a number (a fiberglass loading with no positive minimum
/// load) exceeds its limit.
std::vector<std::string> LimitsExceeded(const Ratings& ratings, const Limits& limits);

/// How far beyond its limits a design is: the sum of the percents by which it exceeds them.
double Excess(const Ratings& ratings, const Limits& limits);

}  // namespace explore
