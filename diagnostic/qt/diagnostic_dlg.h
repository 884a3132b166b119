#pragma once

#include "diagnostic/diagnostic_result.h"
#include "engine/calculation_case.h"
#include "plot/plot.h"
#include "report/sucker_rod_report_content.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace plot {
class CDCLPlotWnd;
}

namespace report {
class CDiagnosticReportMgr;
class ReportPrinter;
class ReportViewer;
}  // namespace report

namespace units {
class CDataObject;
}

namespace diagnostic {

/// What a diagnosis is made of: the calculated design (its results hold the predicted pump
/// card), the measured card and its name, and the design texts of the report.
struct DiagnosisInputs {
    ZelkEngine::CalculationCase m_design;
    SurfaceCard m_card;
    std::string m_cardName;
    report::SuckerRodReportContent m_designTexts;
};

/// The diagnostic dialog: the values of a diagnosis in the display units, its warnings, the
/// measured card with the diagnosed and the predicted pump card, the choice of automatic
/// damping, and the one-page diagnostic report (print, preview, PDF).
class CDiagnosticDlg : public QDialog {
    Q_OBJECT
public:
    CDiagnosticDlg(DiagnosisInputs inputs, DiagnosticResult result, QWidget* parent = nullptr);
    ~CDiagnosticDlg() override;

    const DiagnosticResult& result() const { return m_result; }
    QLabel* valueLabels() const { return m_labels; }
    QLabel* values() const { return m_values; }
    QLabel* warnings() const { return m_warnings; }
    QCheckBox* automaticDampingBox() const { return m_automatic; }
    plot::CPlot& cardPlot() { return m_plot; }

    /// Called with every new diagnosis (the automatic damping changed).
    void setDiagnosisChanged(std::function<void(const DiagnosticResult&)> callback) {
        m_changed = std::move(callback);
    }
    /// Replaces the print and preview targets (tests use their own; none restores the dialog's).
    void setReportViewer(report::ReportViewer* viewer) { m_viewer = viewer; }
    void setReportPrinter(report::ReportPrinter* printer) { m_printer = printer; }

    void onPrint();
    void onPrintPreview();
    void onExportPdf();
    /// Writes the report to a PDF file through a temporary file in the same folder that takes
    /// the name only when complete; false with the reason in `error`.
    bool exportPdf(const QString& path, std::string& error);
    /// Diagnoses again with or without the automatic damping.
    void setAutomaticDamping(bool automatic);

private:
    void showResult();
    void redrawPlot();
    void fillReport(report::CDiagnosticReportMgr& mgr);

    DiagnosisInputs m_inputs;
    DiagnosticResult m_result;
    std::function<void(const DiagnosticResult&)> m_changed;
    std::array<double, 2> m_axisValues{};
    std::unique_ptr<units::CDataObject> m_xAxisObject;
    std::unique_ptr<units::CDataObject> m_yAxisObject;
    plot::CPlot m_plot;
    plot::CDCLPlotWnd* m_plotWnd = nullptr;
    QLabel* m_labels = nullptr;
    QLabel* m_values = nullptr;
    QLabel* m_warnings = nullptr;
    QCheckBox* m_automatic = nullptr;
    report::ReportViewer* m_viewer = nullptr;
    report::ReportPrinter* m_printer = nullptr;
};

}  // namespace diagnostic
