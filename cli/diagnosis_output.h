#pragma once

#include "diagnostic/diagnostic_result.h"

#include <string>

namespace cli {

/// One line of JSON (no line feed) with every value of a diagnosis, its warnings (code and
/// English text) and the curves PumpLoadCurve and PumpPositionCurve. Numbers carry 17
/// significant digits; a value that could not be read off the card is null.
std::string DiagnosisJsonLine(const diagnostic::DiagnosticResult& result);

/// Readable summary of a diagnosis in oilfield units, with its warnings; `cardName` names the
/// card in the heading. Ends with a line feed.
std::string DiagnosisReport(const diagnostic::DiagnosticResult& result,
                            const std::string& cardName);

}  // namespace cli
