#include "report/diagnostic_report_mgr.h"

#include "base/string_table.h"

namespace report {

void CDiagnosticReportMgr::SetValues(const std::string& labels, const std::string& values) {
    m_valueLabels = labels;
    m_values = values;
}

void CDiagnosticReportMgr::SetDesign(const std::string& labels, const std::string& values) {
    m_designLabels = labels;
    m_designValues = values;
}

void CDiagnosticReportMgr::Build() {
    CPage& page = StartPage("Diagnostic Report");
    AddCaption(page, "Header", 0.25, 0.55, 7.0, 0.35, base::loadString(169), 20.0);
    AddCaption(page, "Title", 0.25, 1.0, 7.0, 0.35, m_title, 20.0);
    AddCaption(page, "Results", 0.25, 1.625, 3.5, 0.25, base::loadString(5417), 16.0);
    AddColumns(page, "ResultsData", 0.25, 1.875, 3.625, 3.25, m_valueLabels, m_values, 10.0);
    AddCaption(page, "Plots", 4.0, 1.625, 3.0, 0.25, base::loadString(170), 16.0);
    AddPlot(page, "PumpPlot", 4.0, 1.875, 4.25, 3.25, m_cardPlot);
    AddCaption(page, "WarningsHeader", 0.25, 5.375, 3.0, 0.25, base::loadString(5420), 16.0);
    AddColumns(page, "WarningsData", 0.25, 5.625, 8.0, 1.0, m_warnings, std::string(), 8.0);
    AddCaption(page, "DesignHeader", 0.25, 6.75, 3.0, 0.25, base::loadString(105), 16.0);
    AddColumns(page, "DesignData", 0.25, 7.0, 3.625, 2.875, m_designLabels, m_designValues, 10.0);
    AddFooter(page, 0.25, 10.0, 8.0, 0.75, 0.25, 8.25);
}

}  // namespace report
