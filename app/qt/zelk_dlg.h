#pragma once

#include "app/qt/main_window/card_overlay.h"
#include "app/qt/main_window/design_files.h"
#include "base/zelk_options.h"
#include "engine/calculation_case.h"
#include "engine/design_case.h"
#include "files/card_record.h"
#include "report/result_warnings.h"

#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QPointer>

class QScrollArea;

namespace units {
class CCommitGuard;
class DependentControl;
}  // namespace units

namespace app {

class CalculatorLinks;
class CZelkApp;
class DesignInputPanel;
class DesignInputs;
class HelpWindow;
class MainMenu;
class MessageNotifier;
class PicturePanel;
class RecentFiles;
class ReportCommands;
class ResultsPanel;
class ResultsView;
class CDesignExplorerDlg;

/// The main window: one design, its inputs on the left and, beside them, a picture before the
/// first calculation or the results and plots after it. It lays out the panels, connects the
/// menu and the buttons, and hands each command to the part that owns it: the design inputs
/// (`DesignInputs`), the calculator links (`CalculatorLinks`), Calculate and the results
/// (`ResultsView`), the measured card on the plots (`CardOverlay`), the design files
/// (`DesignFiles`) and the report (`ReportCommands`). The window itself keeps the run's options,
/// the picture number and the language.
class CZelkDlg : public QDialog {
    Q_OBJECT
public:
    explicit CZelkDlg(CZelkApp& application, QWidget* parent = nullptr);
    ~CZelkDlg() override;

    /// Opens a design named on the command line: read and shown, not calculated. False (with
    /// the reason shown) when it cannot be read; the window then keeps the default design.
    bool openDesignWithoutCalculating(const QString& path);
    /// File > Open without the dialog: reads, shows and calculates the design.
    bool openDesign(const QString& path);
    /// File > Save without the dialog; false (with the reason shown) when writing failed. A
    /// read-only file is left as it is, and the user may choose another file instead.
    bool saveDesign(const QString& path);
    /// Writes the sucker rod report of the shown results to a one-page PDF file; a failure is
    /// shown with its reason and returns false.
    bool exportReportPdf(const QString& path);
    /// Writes the shown results and, beside them ("-curves"), the seven curves as CSV in the
    /// display units; a failure is shown with its reason and returns false.
    bool exportResultsCsv(const QString& path);

    /// A design file was opened or saved: it becomes the window's file, unchanged, and the
    /// newest of the recent files.
    void designFileChanged(const QString& path);
    /// The user changed the design since it was opened or saved.
    void markModified();
    /// The design's own file (empty for a new design).
    QString designPath() const;
    RecentFiles& recentFiles() const { return *m_recent; }

    /// Reloads every text of the window and its menus in the current language.
    void retranslate();

    /// Calculate as the button does; true when results are shown afterwards.
    bool calculate();

    /// The design as the controls hold it (committing typed text first), in internal units.
    ZelkEngine::DesignCase designFromControls();
    /// The engine record of one pass, built from the controls.
    ZelkEngine::CalculationCase calculationCaseFromControls();
    /// Shows a design in the inputs, its calculator links included.
    void fillControlsFromDesign(const ZelkEngine::DesignCase& design);

    MainMenu* menu() const { return m_menu; }
    /// The user guide's window once F1 or Help opened it, none before.
    HelpWindow* helpWindow() const { return m_help; }
    DesignInputPanel* inputs() const { return m_inputs; }
    PicturePanel* picturePanel() const { return m_pictures; }
    ResultsPanel* resultsPanel() const { return m_results; }
    CardOverlay& cardOverlay() const { return *m_overlay; }
    const ZelkEngine::DesignCase& design() const;
    const ZelkEngine::CalculationCase& lastCalculation() const;
    /// The options of this run (the stored ones, or a design file's, two decimals each).
    const base::ZelkOptions& options() const { return m_options; }
    void setOptions(const base::ZelkOptions& options) { m_options = options; }
    int pictureNumber() const { return m_pictureNumber; }
    bool hasResults() const;
    bool isPrintEnabled() const;
    /// The warnings about the results on show, one a line, in the current language.
    const std::string& warnings() const;
    const std::vector<report::ResultWarning>& resultWarnings() const;
    /// True while the grid of the results on show is checked in the background.
    bool isCheckingGrid() const;
    /// Shows the results of the last calculation in the current units and language.
    void showResults();
    /// Enables the menu items that need results or an overlay.
    void refreshMenuState();

public slots:
    void onFileNew();
    void onFileOpen();
    void onFileSave();
    void onFileSaveAs();
    void onExportCsv();
    /// Closing asks first whether to save unsaved changes; Cancel keeps the window open.
    void reject() override;
    void onLanguages();
    void onHelp();
    void onAbout();
    void onStrokeRateStep(int direction);
    void onTargetRateStep(int direction);
    void onFluidSpecificGravityCalculator();
    void onSinkerBarCalculator();
    void onSlippageCalculator();
    void onTubingAnchorCatcher();
    void onPrintReport();
    void onPrintPreview();
    void onExportPdf();
    void onSettings();
    void onDataUnits();
    void onOverlayDynFile();
    void onCompareDynFile();
    void onClearDynOverlay();
    void onDiagnoseDynFile();
    void onDesignExplorer();

public:
    /// Tools > Design Explorer: the explorer shown beside the window (one at a time); the
    /// window stays usable while it explores.
    CDesignExplorerDlg* showDesignExplorer();
    using DynFileChooser = CardOverlay::DynFileChooser;
    static void setDynFileChooser(DynFileChooser chooser);
    using SaveFileChooser = DesignFiles::SaveFileChooser;
    static void setSaveFileChooser(SaveFileChooser chooser);
    using CompareDialogRunner = CardOverlay::CompareDialogRunner;
    static void setCompareDialogRunner(CompareDialogRunner runner);
    /// Overlay DYN File... without the dialog; false (with the reason shown) when the file gave
    /// no card, the previous overlay then stays.
    bool overlayDynFile(const QString& path);
    bool hasOverlay() const { return m_overlay->hasOverlay(); }
    using StrokeRateAsker = CardOverlay::StrokeRateAsker;
    static void setStrokeRateAsker(StrokeRateAsker asker);
    using DiagnosticDialogRunner = CardOverlay::DiagnosticDialogRunner;
    static void setDiagnosticDialogRunner(DiagnosticDialogRunner runner);
    /// Diagnose DYN File... (see CardOverlay::diagnose).
    bool diagnoseDynFile();
    bool hasDiagnosis() const { return m_overlay->hasDiagnosis(); }
    const std::vector<double>& diagnosedPumpPositions() const {
        return m_overlay->diagnosedPumpPositions();
    }
    const std::vector<double>& diagnosedPumpLoads() const {
        return m_overlay->diagnosedPumpLoads();
    }
    const files::CardRecord& importedCard() const { return m_overlay->importedCard(); }
    const std::vector<double>& dynPositions() const { return m_overlay->positions(); }
    const std::vector<double>& dynLoads() const { return m_overlay->loads(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void connectCommands();
    void connectInputs();
    void applyNewDesignDefaults();
    void onTitleChanged(const QString& title);
    void onRodTypeChanged(int rodType);
    void updateTitle();
    /// Opens a dropped design or lays a dropped card file over the results.
    bool openDroppedFile(const QString& path);
    void watchUserEdits();

    CZelkApp& m_app;
    base::ZelkOptions m_options;
    std::unique_ptr<MessageNotifier> m_notifier;
    MainMenu* m_menu;
    QScrollArea* m_scroll;
    DesignInputPanel* m_inputs;
    PicturePanel* m_pictures;
    ResultsPanel* m_results;
    int m_pictureNumber = 0;
    std::unique_ptr<DesignInputs> m_designInputs;
    std::unique_ptr<CalculatorLinks> m_links;
    std::unique_ptr<ResultsView> m_resultsView;
    std::unique_ptr<CardOverlay> m_overlay;
    QPointer<CDesignExplorerDlg> m_explorer;
    std::unique_ptr<DesignFiles> m_files;
    std::unique_ptr<ReportCommands> m_reports;
    RecentFiles* m_recent = nullptr;
    HelpWindow* m_help = nullptr;
    std::unique_ptr<units::DependentControl> m_resultsRefresher;
    units::CCommitGuard* m_commitGuard = nullptr;
};

}  // namespace app
