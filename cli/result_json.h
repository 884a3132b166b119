#pragma once

#include "engine/calculation_case.h"
#include "report/result_warnings.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace cli {

/// One line of JSON (no line feed) with the results of a calculated case: the scalar results,
/// the taper percentages and the seven curves, then StrokeRate and PumpInletPressure as the case
/// holds them after the calculation, then "warnings" (a list of {"key", "message"}, empty when
/// none) and "units" (each key above with the engine's unit it is in: the numbers are always in
/// the engine's oilfield units). Numbers carry 17 significant digits; a value that is not a
/// number is null. A non-null id is written first as "id". Without curves (`withCurves` false)
/// the seven curves are left out, here and in "units"; the taper percentages stay.
std::string ResultJsonLine(const ZelkEngine::CalculationCase& calculationCase,
                           const std::vector<report::ResultWarning>& warnings,
                           const nlohmann::json& id = nullptr, bool withCurves = true);

/// One line of JSON {"error": {"code": N, "message": "..."}} (with "id" first when given).
std::string ErrorJsonLine(int code, const std::string& message, const nlohmann::json& id = nullptr);

/// A real as JSON text: 17 significant digits without the process locale, null when not finite.
std::string JsonNumber(double value);

}  // namespace cli
