#pragma once

#include "engine/calculation_case.h"
#include "engine/design_case.h"
#include "report/result_warnings.h"

#include <array>
#include <string>
#include <vector>

namespace report {

class CSuckerRodReportMgr;

/// Everything the main window writes into the sucker rod report besides the plots: label and
/// value columns (lines joined by line feeds) in the current language and display units.
struct SuckerRodReportContent {
    std::string viewerTitle;
    std::string title;
    std::string resultsLabels;
    std::string resultsValues;
    std::string designLabels;
    std::string designValues;
    std::string defaultLabels;
    std::string defaultValues;
    /// Left, middle and right columns below the card plot, then the torque column: labels and
    /// values alternately.
    std::array<std::string, 8> summary;
    std::string footerLeft;
    std::string footerCenter;
    std::string footerRight;
    /// The warnings about the results, one a line (none: empty).
    std::string warnings;
    bool fiberglassRows = false;
    bool extraDefaultRow = false;
};

/// Builds the report texts of a calculated design: the results as the window shows them
/// (`ShowResults`), their warnings, the design inputs and the default settings. `design` holds
/// the inputs as entered (its settings set, none of them -1); `calculated` holds the case after a
/// successful Calculate (results, and the stroke rate found in target-rate mode).
/// `warnings`, when given, are the warnings shown (the window's, with those found after the
/// calculation); otherwise those of the calculated case.
SuckerRodReportContent MakeSuckerRodReportContent(
    const ZelkEngine::DesignCase& design, const ZelkEngine::CalculationCase& calculated,
    const std::vector<ResultWarning>* warnings = nullptr);

/// Hands the texts to the manager (the plots are set separately).
void ApplySuckerRodReportContent(CSuckerRodReportMgr& mgr, const SuckerRodReportContent& content);

}  // namespace report
