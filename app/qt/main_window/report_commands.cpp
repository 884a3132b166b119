#include "app/qt/main_window/report_commands.h"

#include "app/qt/design_input_panel.h"
#include "app/qt/main_window/card_overlay.h"
#include "app/qt/main_window/design_inputs.h"
#include "app/qt/main_window/results_view.h"
#include "app/qt/results_panel.h"
#include "app/qt/zelk_dlg.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "files/file_io.h"
#include "report/qt/pdf_report_printer.h"
#include "report/qt/qt_report_printer.h"
#include "report/qt/reports_dlg.h"
#include "report/results_csv.h"
#include "report/sucker_rod_report_content.h"
#include "report/sucker_rod_report_mgr.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>

namespace app {

namespace {

ReportCommands::ExportFileChooser& exportFileChooser() {
    static ReportCommands::ExportFileChooser chooser;
    return chooser;
}

}  // namespace

void ReportCommands::setExportFileChooser(ExportFileChooser chooser) {
    exportFileChooser() = std::move(chooser);
}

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

QString ReportCommands::chooseExportPath(const QString& suggested, const QString& filter,
                                         const char* suffix) {
    QString path;
    if (exportFileChooser()) {
        path = exportFileChooser()(&m_window, suggested, filter);
    } else {
        QFileDialog dialog(&m_window);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(filter);
        dialog.setDefaultSuffix(QLatin1String(suffix));
        const QString folder = QFileInfo(m_window.designPath()).absolutePath();
        dialog.selectFile(m_window.designPath().isEmpty()
                              ? suggested
                              : QFileInfo(folder, suggested).absoluteFilePath());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
        }
    }
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + QLatin1String(suffix);
    }
    return path;
}

QString ReportCommands::proposedPdfName() const {
    QString title = m_panel.title->text().trimmed();
    if (title.isEmpty() && !m_window.designPath().isEmpty()) {
        title = QFileInfo(m_window.designPath()).completeBaseName();
    }
    QString name =
        (title.isEmpty() ? QString() : title + QStringLiteral(" - ")) + base::uiText(383);
    // Characters that no file system or a shell takes well in a name.
    for (QChar& c : name) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32) {
            c = QLatin1Char('_');
        }
    }
    return name + QStringLiteral(".pdf");
}

void ReportCommands::chooseAndExportPdf() {
    if (!m_results.hasResults() || !m_inputs.passesPreCalculationCheck()) {
        return;
    }
    const QString path = chooseExportPath(
        proposedPdfName(), base::uiText(5607) + QStringLiteral(";;") + base::uiText(5609), "pdf");
    if (!path.isEmpty()) {
        exportPdf(path);
    }
}

void ReportCommands::chooseAndExportCsv() {
    if (!m_results.hasResults()) {
        return;
    }
    QString name = proposedPdfName();
    name.chop(4);
    const QString path =
        chooseExportPath(name + QStringLiteral(".csv"),
                         base::uiText(5608) + QStringLiteral(";;") + base::uiText(5609), "csv");
    if (!path.isEmpty()) {
        exportCsv(path);
    }
}

bool ReportCommands::exportCsv(const QString& path) {
    const ZelkEngine::CalculationCase& shown = m_results.lastCalculation();
    const std::string resultsPath = base::fromQString(path);
    for (const auto& [target, text] :
         {std::pair<std::string, std::string>{resultsPath, report::ResultsCsv(shown)},
          std::pair<std::string, std::string>{report::CurvesCsvPath(resultsPath),
                                              report::CurvesCsv(shown.Results)}}) {
        const files::WriteResult written = files::WriteFileAtomically(target, text);
        if (!written.ok()) {
            base::MessageService::show(&m_window, base::toQString(written.message),
                                       base::uiText(238), base::MessageService::Icon::Stop);
            return false;
        }
    }
    return true;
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
