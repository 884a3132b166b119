#include "app/qt/main_window/report_commands.h"

#include "app/qt/design_input_panel.h"
#include "app/qt/main_window/card_overlay.h"
#include "app/qt/main_window/design_inputs.h"
#include "app/qt/main_window/results_view.h"
#include "app/qt/results_panel.h"
#include "app/qt/zelk_dlg.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "report/qt/pdf_report_printer.h"
#include "report/qt/qt_report_printer.h"
#include "report/qt/reports_dlg.h"
#include "report/sucker_rod_report_content.h"
#include "report/sucker_rod_report_mgr.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>

namespace app {

ReportCommands::ReportCommands(CZelkDlg& window, DesignInputs& inputs, ResultsView& results,
                               CardOverlay& overlay, DesignInputPanel& panel, ResultsPanel& plots)
    : m_window(window),
      m_inputs(inputs),
      m_results(results),
      m_overlay(overlay),
      m_panel(panel),
      m_plots(plots) {}

std::unique_ptr<report::CSuckerRodReportMgr> ReportCommands::makeReport() {
    auto mgr = std::make_unique<report::CSuckerRodReportMgr>();
    report::ApplySuckerRodReportContent(
        *mgr, report::MakeSuckerRodReportContent(m_inputs.designFromControls(),
                                                 m_results.lastCalculation(),
                                                 &m_results.resultWarnings()));
    mgr->SetPlots(&m_plots.cardsPlot(), &m_plots.velocityPlot(), &m_plots.torquePlot());
    return mgr;
}

void ReportCommands::restorePlots() {
    m_plots.setCurves(m_results.lastCalculation().Results);
    m_overlay.refreshCurves();
}

void ReportCommands::print() {
    if (!m_results.hasResults() || !m_inputs.passesPreCalculationCheck()) {
        return;
    }
    std::unique_ptr<report::CSuckerRodReportMgr> mgr = makeReport();
    QPrinter printer(QPrinter::HighResolution);
    report::QtReportPrinter target(printer, &m_window);
    if (mgr->Print(target) == report::PrintResult::kFailed) {
        base::MessageService::show(&m_window, base::uiText(5235), base::uiText(238),
                                   base::MessageService::Icon::Stop);
    }
    restorePlots();
}

void ReportCommands::preview() {
    if (!m_inputs.passesPreCalculationCheck() || !m_window.calculate()) {
        return;
    }
    std::unique_ptr<report::CSuckerRodReportMgr> mgr = makeReport();
    report::QtReportViewer viewer(&m_window);
    mgr->Preview(viewer);
    restorePlots();
}

void ReportCommands::chooseAndExportPdf() {
    if (!m_results.hasResults() || !m_inputs.passesPreCalculationCheck()) {
        return;
    }
    const QString title = m_panel.title->text().trimmed();
    const QString path = QFileDialog::getSaveFileName(
        &m_window, QString(),
        (title.isEmpty() ? QStringLiteral("report") : title) + QStringLiteral(".pdf"),
        QStringLiteral("PDF Files (*.pdf);;All Files (*.*)"));
    if (!path.isEmpty()) {
        exportPdf(path);
    }
}

bool ReportCommands::exportPdf(const QString& path) {
    std::unique_ptr<report::CSuckerRodReportMgr> mgr = makeReport();
    mgr->PrepareAndBuild();
    std::string error;
    const bool written = report::WriteReportPdf(mgr->GetReport(), base::fromQString(path), &error);
    restorePlots();
    if (!written) {
        base::MessageService::show(&m_window, base::toQString(error), base::uiText(238),
                                   base::MessageService::Icon::Stop);
    }
    return written;
}

}  // namespace app
