#pragma once

#include <memory>

#include <QString>

namespace report {
class CSuckerRodReportMgr;
}

namespace app {

class CardOverlay;
class CZelkDlg;
class DesignInputs;
class DesignInputPanel;
class ResultsPanel;
class ResultsView;

/// The sucker rod report of the results on show: Print Report, Print Preview and Export PDF.
/// The report draws the window's own plots and gives them back their window size afterwards.
class ReportCommands {
public:
    ReportCommands(CZelkDlg& window, DesignInputs& inputs, ResultsView& results,
                   CardOverlay& overlay, DesignInputPanel& panel, ResultsPanel& plots);

    void print();
    void preview();
    /// Export PDF with its save dialog.
    void chooseAndExportPdf();
    /// Writes the report to a one-page PDF file; a failure is shown with its reason and returns
    /// false.
    bool exportPdf(const QString& path);

private:
    /// The sucker rod report filled from the window (the plots stay the window's).
    std::unique_ptr<report::CSuckerRodReportMgr> makeReport();
    /// Printing lays the plots out for the page; this gives them back their window size.
    void restorePlots();

    CZelkDlg& m_window;
    DesignInputs& m_inputs;
    ResultsView& m_results;
    CardOverlay& m_overlay;
    DesignInputPanel& m_panel;
    ResultsPanel& m_plots;
};

}  // namespace app
