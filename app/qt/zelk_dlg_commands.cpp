// The main window's commands: each handed to the part of the window that owns it, and the few
// that change the whole window (File > New, Tools > Settings, Tools > Data Units).
#include "app/qt/data_units_configuration_dlg.h"
#include "app/qt/design_explorer_dlg.h"
#include "app/qt/main_window/calculator_links.h"
#include "app/qt/main_window/design_inputs.h"
#include "app/qt/main_window/report_commands.h"
#include "app/qt/main_window/results_view.h"
#include "app/qt/picture_panel.h"
#include "app/qt/settings_dlg.h"
#include "app/qt/zelk_app.h"
#include "app/qt/zelk_dlg.h"
#include "design/case_builder.h"
#include "units/unit_system.h"
#include "units/units_manager.h"
#include "units/units_saver.h"

namespace app {

const ZelkEngine::DesignCase& CZelkDlg::design() const {
    return m_designInputs->design();
}

const ZelkEngine::CalculationCase& CZelkDlg::lastCalculation() const {
    return m_resultsView->lastCalculation();
}

bool CZelkDlg::hasResults() const {
    return m_resultsView->hasResults();
}

bool CZelkDlg::isPrintEnabled() const {
    return m_resultsView->isPrintEnabled();
}

const std::string& CZelkDlg::warnings() const {
    return m_resultsView->warnings();
}

const std::vector<report::ResultWarning>& CZelkDlg::resultWarnings() const {
    return m_resultsView->resultWarnings();
}

bool CZelkDlg::isCheckingGrid() const {
    return m_resultsView->isCheckingGrid();
}

ZelkEngine::DesignCase CZelkDlg::designFromControls() {
    return m_designInputs->designFromControls();
}

ZelkEngine::CalculationCase CZelkDlg::calculationCaseFromControls() {
    // The same record the command-line program builds from a design file.
    return design::BuildCalculationCase(designFromControls(), m_options);
}

void CZelkDlg::fillControlsFromDesign(const ZelkEngine::DesignCase& design) {
    m_designInputs->fillFromDesign(design);
    m_links->setLink(CalculatorLink::kFluidSpecificGravity, design.m_useFluidSpGravCalculator);
    m_links->setLink(CalculatorLink::kSinkerBar, design.m_useSinkerBarCalculator);
    m_links->setLink(CalculatorLink::kSlippage, design.m_useSlippageCalculator);
    m_designInputs->refreshControls();
}

void CZelkDlg::applyNewDesignDefaults() {
    // A new design takes its settings from the defaults for new tests of the run's options.
    m_designInputs->applyNewDesignDefaults(m_options);
}

bool CZelkDlg::calculate() {
    return m_resultsView->calculate();
}

void CZelkDlg::showResults() {
    m_resultsView->showResults();
}

void CZelkDlg::onStrokeRateStep(int direction) {
    m_resultsView->stepStrokeRate(direction);
}

void CZelkDlg::onTargetRateStep(int direction) {
    m_resultsView->stepTargetRate(direction);
}

void CZelkDlg::onFileNew() {
    m_resultsView->hideResults();
    m_pictureNumber = m_app.stepPictureCounter();
    m_pictures->setCounter(m_pictureNumber);
    m_designInputs->applyUnitSystem(units::kUnitSystemUs, m_app.preferences());
    fillControlsFromDesign(ZelkEngine::DesignCase());
    applyNewDesignDefaults();
    refreshMenuState();
    m_files->setCurrentPath(QString());
    setWindowModified(false);
    updateTitle();
}

void CZelkDlg::onFileOpen() {
    m_files->chooseAndOpen();
}

void CZelkDlg::onFileSave() {
    m_files->chooseAndSave();
}

void CZelkDlg::onFileSaveAs() {
    m_files->chooseAndSaveAs();
}

void CZelkDlg::onExportCsv() {
    m_reports->chooseAndExportCsv();
}

bool CZelkDlg::exportResultsCsv(const QString& path) {
    return m_reports->exportCsv(path);
}

bool CZelkDlg::openDesign(const QString& path) {
    onFileNew();
    return m_files->read(path, true);
}

bool CZelkDlg::openDesignWithoutCalculating(const QString& path) {
    return m_files->read(path, false);
}

bool CZelkDlg::saveDesign(const QString& path) {
    return m_files->save(path);
}

void CZelkDlg::setSaveFileChooser(SaveFileChooser chooser) {
    DesignFiles::setSaveFileChooser(std::move(chooser));
}

void CZelkDlg::onFluidSpecificGravityCalculator() {
    m_links->openFluidSpecificGravityCalculator();
}

void CZelkDlg::onSinkerBarCalculator() {
    m_links->openSinkerBarCalculator();
}

void CZelkDlg::onSlippageCalculator() {
    m_links->openSlippageCalculator();
}

void CZelkDlg::onTubingAnchorCatcher() {
    m_links->openTubingAnchorCatcher();
}

void CZelkDlg::onPrintReport() {
    m_reports->print();
}

void CZelkDlg::onPrintPreview() {
    m_reports->preview();
}

void CZelkDlg::onExportPdf() {
    m_reports->chooseAndExportPdf();
}

bool CZelkDlg::exportReportPdf(const QString& path) {
    return m_reports->exportPdf(path);
}

void CZelkDlg::onOverlayDynFile() {
    m_overlay->chooseAndOverlay();
}

bool CZelkDlg::overlayDynFile(const QString& path) {
    return m_overlay->overlay(path);
}

void CZelkDlg::onCompareDynFile() {
    m_overlay->compare();
}

void CZelkDlg::onClearDynOverlay() {
    m_overlay->clear();
}

void CZelkDlg::onDiagnoseDynFile() {
    m_overlay->diagnose();
}

void CZelkDlg::onDesignExplorer() {
    showDesignExplorer();
}

CDesignExplorerDlg* CZelkDlg::showDesignExplorer() {
    if (m_explorer == nullptr) {
        m_explorer = new CDesignExplorerDlg(*this);
        m_explorer->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_explorer->show();
    m_explorer->raise();
    m_explorer->activateWindow();
    return m_explorer;
}

bool CZelkDlg::diagnoseDynFile() {
    return m_overlay->diagnose();
}

void CZelkDlg::setDynFileChooser(DynFileChooser chooser) {
    CardOverlay::setDynFileChooser(std::move(chooser));
}

void CZelkDlg::setCompareDialogRunner(CompareDialogRunner runner) {
    CardOverlay::setCompareDialogRunner(std::move(runner));
}

void CZelkDlg::setStrokeRateAsker(StrokeRateAsker asker) {
    CardOverlay::setStrokeRateAsker(std::move(asker));
}

void CZelkDlg::setDiagnosticDialogRunner(DiagnosticDialogRunner runner) {
    CardOverlay::setDiagnosticDialogRunner(std::move(runner));
}

void CZelkDlg::onSettings() {
    m_designInputs->commitControls(false);
    // The dialog edits the options of this run, which a design file may have replaced since
    // they were loaded; every one of the twelve comes from the window.
    base::ZelkOptions options = m_options;
    CSettingsDlg dialog(options, m_app.preferences(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    m_options = options.RoundedForRun();
    // The new defaults take effect in the current design at once, not only in the next one.
    applyNewDesignDefaults();
}

void CZelkDlg::onDataUnits() {
    units::CUnitsManager* catalogue = units::UnitsManager();
    if (catalogue == nullptr) {
        return;
    }
    m_designInputs->commitControls(false);
    units::PreferencesStore& preferences = m_app.preferences();
    units::CUnitsSaver saver;
    saver.LoadUserUnits(preferences, *catalogue);
    // Only Done changes the stored system, so the stored one is the window's; New shows US units
    // without changing it.
    CDataUnitsConfigurationDlg dialog(units::ReadUnitSystem(preferences), saver, *catalogue,
                                      preferences, this);
    if (dialog.exec() == QDialog::Accepted) {
        m_designInputs->applyUnitSystem(dialog.selectedUnitSystem(), preferences);
    }
}

}  // namespace app
