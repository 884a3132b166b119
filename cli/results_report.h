#pragma once

#include "engine/calculation_case.h"
#include "engine/design_case.h"
#include "report/result_warnings.h"

#include <string>
#include <vector>

namespace cli {

/// Readable report of a calculated case in the current display units of the unit catalogue, as
/// the main window shows it: the results list (rates, taper, loading, unit rating
/// "gearbox-structure-stroke", motor, power, valve loads, accumulator and fiberglass lines when
/// they apply), the card and torque values with the same labels and texts, and the warnings.
/// Before the catalogue is built the values are the engine's, without unit symbols. Ends with a
/// line feed.
std::string ResultsReport(const ZelkEngine::CalculationCase& calculationCase,
                          const std::vector<report::ResultWarning>& warnings);

/// Sets the display units the text outputs show: "us" or "si" picks the unit system, an empty
/// choice keeps the display units a design file names (`designUnits`, none: US). Starts the
/// unit catalogue when it is not running.
void ApplyOutputUnits(const std::string& choice, const ZelkEngine::DesignCase* designUnits);

}  // namespace cli
