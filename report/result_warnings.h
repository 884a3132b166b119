#pragma once

#include "engine/calculation_case.h"

#include <string>
#include <vector>

namespace report {

/// A warning about the results of a calculation: the results are shown, and the warning with
/// them, wherever they are shown (window, report, text and JSON output).
struct ResultWarning {
    /// A stable name for programs reading JSON: "NegativePumpRate", "NegativeFiberglassLoad".
    const char* m_key;
    /// The string-table identifier of its text.
    int m_textId;
    /// Numbers and a text some warnings carry (the grid check's differences and grid); the
    /// warning's own function turns them into its text when it has one.
    std::vector<double> m_values = {};
    std::string m_detail = {};
    std::string (*m_text)(const ResultWarning&) = nullptr;
};

/// The warnings about a calculated case, in a fixed order: a negative pump rate (the pump moves
/// no fluid) and, for fiberglass over steel rods, a negative fiberglass minimum load.
std::vector<ResultWarning> ResultWarnings(const ZelkEngine::CalculationCase& calculated);

/// The warning's text in the current language.
std::string ResultWarningText(const ResultWarning& warning);

/// The texts of all warnings, one a line, each ending in a line feed; empty when none.
std::string ResultWarningsText(const std::vector<ResultWarning>& warnings);

}  // namespace report
