#pragma once

#include <functional>
#include <memory>

#include <QString>

namespace report {
class CSuckerRodReportMgr;
}

class QWidget;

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
    /// Export CSV with its save dialog.
    void chooseAndExportCsv();
    /// Writes the results and the curves as CSV (see CZelkDlg::exportResultsCsv).
    bool exportCsv(const QString& path);

    /// The name Export PDF proposes: the design's title (or its file's name) and the report's,
    /// "Well 7 - Sucker Rod Report.pdf", without characters file names cannot hold.
    QString proposedPdfName() const;

    /// Chooses the file of Export PDF and Export CSV (a save dialog by default, proposing
    /// `suggested` with the filter); an empty result cancels the command.
    using ExportFileChooser =
        std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>;
    static void setExportFileChooser(ExportFileChooser chooser);

private:
    /// The sucker rod report filled from the window (the plots stay the window's).
    std::unique_ptr<report::CSuckerRodReportMgr> makeReport();
    /// Printing lays the plots out for the page; this gives them back their window size.
    void restorePlots();
    QString chooseExportPath(const QString& suggested, const QString& filter, const char* suffix);

    CZelkDlg& m_window;
    DesignInputs& m_inputs;
    ResultsView& m_results;
    CardOverlay& m_overlay;
    DesignInputPanel& m_panel;
    ResultsPanel& m_plots;
};

}  // namespace app
