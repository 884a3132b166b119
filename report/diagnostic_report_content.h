#pragma once

#include "diagnostic/diagnostic_result.h"
#include "report/sucker_rod_report_content.h"

#include <string>

namespace report {

class CDiagnosticReportMgr;

/// What the diagnostic dialog shows and its report prints besides the plot, in the current
/// language and display units: the values (label and value columns, lines joined by line
/// feeds), the warnings (one a line) and the design's texts.
struct DiagnosticReportContent {
    std::string viewerTitle;
    std::string title;
    std::string valueLabels;
    std::string values;
    std::string warnings;
    std::string designLabels;
    std::string designValues;
    std::string footerLeft;
    std::string footerCenter;
    std::string footerRight;
};

/// The texts of a diagnosis of the card `cardName` on a design whose report texts are `design`
/// and whose calculation predicted a pump stroke of `predictedPumpStrokeIn`.
DiagnosticReportContent MakeDiagnosticReportContent(const diagnostic::DiagnosticResult& result,
                                                    const std::string& cardName,
                                                    const SuckerRodReportContent& design,
                                                    double predictedPumpStrokeIn);

/// Hands the texts to the manager (the plot is set separately).
void ApplyDiagnosticReportContent(CDiagnosticReportMgr& mgr,
                                  const DiagnosticReportContent& content);

/// A warning of a diagnosis in the current language.
std::string DiagnosticWarningText(diagnostic::DiagnosticWarning warning);

/// Why a card could not be diagnosed, in the current language.
std::string DiagnosticErrorText(const diagnostic::DiagnosticError& error);

}  // namespace report
