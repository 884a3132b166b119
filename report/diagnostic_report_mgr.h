#pragma once

#include "report/report_mgr.h"

#include <string>

namespace report {

/// The one-page diagnostic report: the values of a diagnosis beside the plot of the measured
/// card with its diagnosed and predicted pump cards, the warnings, and the design it was made on.
class CDiagnosticReportMgr : public CReportMgr {
public:
    void Build() override;

    void SetTitle(const std::string& title) { m_title = title; }
    void SetValues(const std::string& labels, const std::string& values);
    void SetWarnings(const std::string& warnings) { m_warnings = warnings; }
    void SetDesign(const std::string& labels, const std::string& values);
    void SetCardPlot(plot::CPlot* plot) { m_cardPlot = plot; }

private:
    std::string m_title;
    std::string m_valueLabels;
    std::string m_values;
    std::string m_warnings;
    std::string m_designLabels;
    std::string m_designValues;
    plot::CPlot* m_cardPlot = nullptr;
};

}  // namespace report
