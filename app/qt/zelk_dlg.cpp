#include "app/qt/zelk_dlg.h"

#include "app/app_preferences.h"
#include "app/qt/about_dlg.h"
#include "app/qt/calculate_button.h"
#include "app/qt/design_explorer_dlg.h"
#include "app/qt/design_input_panel.h"
#include "app/qt/help_window.h"
#include "app/qt/language_change_dlg.h"
#include "app/qt/main_menu.h"
#include "app/qt/main_window/calculator_links.h"
#include "app/qt/main_window/completion_enter.h"
#include "app/qt/main_window/design_inputs.h"
#include "app/qt/main_window/recent_files.h"
#include "app/qt/main_window/report_commands.h"
#include "app/qt/main_window/results_view.h"
#include "app/qt/main_window/window_placement.h"
#include "app/qt/message_notifier.h"
#include "app/qt/picture_panel.h"
#include "app/qt/results_panel.h"
#include "app/qt/ui_language.h"
#include "app/qt/update_check_view.h"
#include "app/qt/zelk_app.h"
#include "app/window/results_text.h"
#include "base/language.h"
#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "base/string_table.h"
#include "base/version.h"
#include "report/sucker_rod_report_mgr.h"
#include "units/control_manager.h"
#include "units/data_object.h"
#include "units/dcl_manager.h"
#include "units/dependent_control.h"
#include "units/qt/commit_guard.h"
#include "units/qt/ex_combo.h"
#include "units/qt/ex_edit.h"
#include "units/typed_number.h"
#include "units/unit_system.h"
#include "units/units_manager.h"
#include "units/user_notifier.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace app {

namespace {

const QString kTubingAnchorTitle = QStringLiteral("PLOVERMANTLE");

// Shows the results list again whenever any display unit changes.
class ResultsRefresher : public units::DependentControl {
public:
    explicit ResultsRefresher(CZelkDlg& window) : m_window(window) {}
    bool refreshFromData() override {
        if (m_window.hasResults()) {
            m_window.showResults();
        }
        return true;
    }

private:
    CZelkDlg& m_window;
};

}  // namespace

CZelkDlg::CZelkDlg(CZelkApp& application, QWidget* parent)
    : QDialog(parent), m_app(application), m_notifier(std::make_unique<MessageNotifier>()) {
    setObjectName(QStringLiteral("zelkDlg"));
    // Read again here so that a window made on its own (as tests do) starts in the stored language.
    applyUiLanguage(AppPreferences(m_app.preferences()).storedLanguage());
    m_pictureNumber = m_app.stepPictureCounter();
    units::StartUnitsLibrary("OILFIELD");
    units::SetUserNotifier(m_notifier.get());
    m_options = base::ZelkOptions::Load(m_app.preferences()).RoundedForRun();
    layOut();

    m_designInputs = std::make_unique<DesignInputs>(*m_inputs, *this, *this);
    m_links = std::make_unique<CalculatorLinks>(*this, *m_designInputs, *m_inputs, *m_menu);
    m_resultsView = std::make_unique<ResultsView>(*this, *m_designInputs, *m_links, *m_inputs,
                                                  *m_pictures, *m_results);
    m_overlay = std::make_unique<CardOverlay>(*this, *m_designInputs, *m_resultsView, *m_results);
    m_files = std::make_unique<DesignFiles>(*this, m_app, *m_designInputs, *m_inputs);
    m_reports = std::make_unique<ReportCommands>(*this, *m_designInputs, *m_resultsView, *m_overlay,
                                                 *m_inputs, *m_results);
    m_resultsRefresher = std::make_unique<ResultsRefresher>(*this);
    if (units::CControlManager* controls = units::ControlManager()) {
        controls->RegisterControl(nullptr, m_resultsRefresher.get());
    }
    // A click or shortcut never acts on a half-typed value.
    m_commitGuard = new units::CCommitGuard(this);
    qApp->installEventFilter(m_commitGuard);
    m_designInputs->applyUnitSystem(units::ReadUnitSystem(m_app.preferences()),
                                    m_app.preferences());
    fillControlsFromDesign(m_designInputs->design());
    applyNewDesignDefaults();
    m_menu->setTubingAnchorVisible(false);
    m_recent = new RecentFiles(this, *m_menu->recentFiles(), m_app.preferences(),
                               [this](const QString& path) { openDesign(path); });
    connectCommands();
    connectInputs();
    watchUserEdits();
    retranslate();
    m_resultsView->hideResults();
    setWindowModified(false);
    WindowPlacement::apply(*this, m_app.preferences());
}

void CZelkDlg::layOut() {
    m_menu = new MainMenu(this);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    m_inputs = new DesignInputPanel(content);
    m_pictures = new PicturePanel;
    m_pictures->setCounter(m_pictureNumber);
    m_results = new ResultsPanel;
    m_inputs->placeResultsList(m_results->resultsList());
    auto* right = new QStackedWidget(content);
    right->setObjectName(QStringLiteral("resultArea"));
    right->addWidget(m_pictures);
    right->addWidget(m_results);
    right->setMinimumWidth(480);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_inputs);
    row->addWidget(right, 1);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrollArea"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(m_menu->bar());
    layout->addWidget(m_scroll);

    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/images/zelk.svg")));
    setSizeGripEnabled(true);
    // A design file dropped on the window opens; a card file is laid over the results.
    setAcceptDrops(true);
}

CZelkDlg::~CZelkDlg() {
    // Stored only now, so a run that ends abnormally keeps the previous language.
    m_app.writeLanguage();
    if (units::GetUserNotifier() == m_notifier.get()) {
        units::SetUserNotifier(nullptr);
    }
    if (units::CControlManager* controls = units::ControlManager()) {
        controls->UnregisterControl(m_resultsRefresher.get());
    }
    // Deleting a focused stroke-rate edit makes it lose its focus; that is no leaving the user
    // asked for.
    m_inputs->strokeRate->removeEventFilter(this);
    // The controls refer to the data objects of the design inputs: the controls go first.
    m_designInputs->releaseControls();
    delete m_scroll;
}

void CZelkDlg::connectCommands() {
    connect(m_menu->fileNew, &QAction::triggered, this, &CZelkDlg::onFileNew);
    connect(m_menu->fileOpen, &QAction::triggered, this, &CZelkDlg::onFileOpen);
    connect(m_menu->fileSave, &QAction::triggered, this, &CZelkDlg::onFileSave);
    connect(m_menu->fileSaveAs, &QAction::triggered, this, &CZelkDlg::onFileSaveAs);
    connect(m_menu->exportCsv, &QAction::triggered, this, &CZelkDlg::onExportCsv);
    connect(m_menu->fileExit, &QAction::triggered, this, &QDialog::reject);
    connect(m_menu->printReport, &QAction::triggered, this, &CZelkDlg::onPrintReport);
    connect(m_menu->printPreview, &QAction::triggered, this, &CZelkDlg::onPrintPreview);
    connect(m_menu->exportPdf, &QAction::triggered, this, &CZelkDlg::onExportPdf);
    connect(m_menu->overlayDynFile, &QAction::triggered, this, &CZelkDlg::onOverlayDynFile);
    connect(m_menu->compareDynFile, &QAction::triggered, this, &CZelkDlg::onCompareDynFile);
    connect(m_menu->clearDynOverlay, &QAction::triggered, this, &CZelkDlg::onClearDynOverlay);
    connect(m_menu->diagnoseDynFile, &QAction::triggered, this, &CZelkDlg::onDiagnoseDynFile);
    connect(m_menu->designExplorer, &QAction::triggered, this, &CZelkDlg::onDesignExplorer);
    connect(m_menu->languages, &QAction::triggered, this, &CZelkDlg::onLanguages);
    connect(m_menu->settings, &QAction::triggered, this, &CZelkDlg::onSettings);
    connect(m_menu->dataUnits, &QAction::triggered, this, &CZelkDlg::onDataUnits);
    connect(m_menu->helpWithZelk, &QAction::triggered, this, &CZelkDlg::onHelp);
    connect(m_menu->aboutZelk, &QAction::triggered, this, &CZelkDlg::onAbout);
    connect(m_inputs->title, &QLineEdit::textChanged, this, &CZelkDlg::onTitleChanged);
    connect(m_menu->fluidSpecificGravity, &QAction::triggered, this,
            &CZelkDlg::onFluidSpecificGravityCalculator);
    connect(m_inputs->fluidSpecificGravityLink, &QAbstractButton::clicked, this,
            &CZelkDlg::onFluidSpecificGravityCalculator);
    connect(m_menu->sinkerBarWeight, &QAction::triggered, this, &CZelkDlg::onSinkerBarCalculator);
    connect(m_inputs->sinkerBarLink, &QAbstractButton::clicked, this,
            &CZelkDlg::onSinkerBarCalculator);
    connect(m_menu->slippage, &QAction::triggered, this, &CZelkDlg::onSlippageCalculator);
    connect(m_inputs->slippageLink, &QAbstractButton::clicked, this,
            &CZelkDlg::onSlippageCalculator);
    connect(m_menu->tubingAnchorCatcher, &QAction::triggered, this,
            &CZelkDlg::onTubingAnchorCatcher);
    connect(m_inputs->tubingAnchorTool, &QAbstractButton::clicked, this,
            &CZelkDlg::onTubingAnchorCatcher);
    connect(m_inputs->calculate, &QPushButton::clicked, this, [this] { calculate(); });
    connect(m_inputs->strokeRateDown, &QPushButton::clicked, this,
            [this] { onStrokeRateStep(-1); });
    connect(m_inputs->strokeRateUp, &QPushButton::clicked, this, [this] { onStrokeRateStep(1); });
    connect(m_inputs->targetRateDown, &QPushButton::clicked, this,
            [this] { onTargetRateStep(-1); });
    connect(m_inputs->targetRateUp, &QPushButton::clicked, this, [this] { onTargetRateStep(1); });
}

void CZelkDlg::connectInputs() {
    connect(m_inputs->fromStrokeRate, &QRadioButton::toggled, this,
            [this] { m_inputs->enableCalculateFrom(m_inputs->calculateFrom()); });
    connect(m_inputs->pressureEntered, &QRadioButton::toggled, this,
            [this] { m_inputs->enablePressureSource(m_inputs->pressureSource()); });
    connect(m_inputs->steelRods, &QRadioButton::toggled, this,
            [this] { onRodTypeChanged(m_inputs->rodType()); });
    connect(m_inputs->pumpEfficiency, &QLineEdit::textEdited, this,
            [this] { m_links->setLink(CalculatorLink::kSlippage, false); });
    connect(m_inputs->pumpEfficiency, &QLineEdit::textChanged, this, [this](const QString& text) {
        const bool isRed = results::isPumpEfficiencyRed(units::TypedValue(base::fromQString(text)));
        QPalette colours = m_inputs->pumpEfficiency->palette();
        colours.setColor(QPalette::Text, isRed ? Qt::red : Qt::black);
        m_inputs->pumpEfficiency->setPalette(colours);
    });
    // Only what the user types counts: the updates below rewrite these edits themselves, and
    // reacting to that would take a value from its calculator that still comes from it.
    connect(m_inputs->sinkerBarWeight, &QLineEdit::textEdited, this,
            [this] { m_links->setLink(CalculatorLink::kSinkerBar, false); });
    connect(m_inputs->fluidSpecificGravity, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_links->onFluidSpecificGravityEdited(text); });
    for (units::CExEdit* pressure : {m_inputs->tubingPressure, m_inputs->pumpIntakePressure}) {
        connect(pressure, &QLineEdit::textEdited, this, [this, pressure](const QString& text) {
            m_links->onSlippageInputEdited(pressure, text);
        });
    }
    for (units::CExEdit* edit :
         {m_inputs->fluidSpecificGravity, m_inputs->tubingPressure, m_inputs->pumpIntakePressure}) {
        connect(edit, &QLineEdit::editingFinished, this,
                [this] { m_designInputs->showHeldMessages(); });
    }
    m_inputs->strokeRate->installEventFilter(this);
    auto* enter = new CompletionEnter(this, [this] { calculate(); });
    for (QComboBox* combo : m_inputs->findChildren<QComboBox*>()) {
        if (combo->isEditable()) {
            enter->watch(combo);
        }
    }
}

void CZelkDlg::updateTitle() {
    // "well.zlk[*] - Brantwick Zelk 3.1": the mark shows while changes are not saved.
    setWindowTitle(m_files->displayName() + QStringLiteral("[*] - ") +
                   base::uiFormat(172, {base::shortVersionText()}));
}

QString CZelkDlg::designPath() const {
    return m_files->currentPath();
}

void CZelkDlg::designFileChanged(const QString& path) {
    m_files->setCurrentPath(path);
    m_recent->add(path);
    setWindowModified(false);
    updateTitle();
}

void CZelkDlg::markModified() {
    setWindowModified(true);
}

void CZelkDlg::watchUserEdits() {
    // Only what the user does counts: the window's own updates of the inputs change nothing
    // that a save would not reproduce.
    for (QLineEdit* edit : m_inputs->findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textEdited, this, &CZelkDlg::markModified);
    }
    for (QComboBox* combo : m_inputs->findChildren<QComboBox*>()) {
        connect(combo, &QComboBox::activated, this, &CZelkDlg::markModified);
    }
    for (QAbstractButton* button : m_inputs->findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::clicked, this, &CZelkDlg::markModified);
    }
}

void CZelkDlg::reject() {
    if (isWindowModified()) {
        const QMessageBox::StandardButton answer = base::MessageService::show(
            this, base::uiFormat(5604, {base::fromQString(m_files->displayName())}), QString(),
            base::MessageService::Icon::Question,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        if (answer == QMessageBox::Save) {
            if (!m_files->chooseAndSave()) {
                return;
            }
        } else if (answer != QMessageBox::Discard) {
            return;
        }
    }
    WindowPlacement::store(*this, m_app.preferences());
    QDialog::reject();
}

void CZelkDlg::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.constFirst().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void CZelkDlg::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) {
        return;
    }
    event->acceptProposedAction();
    // Opened after the drop has finished, so that the source application is not kept waiting
    // by a message box or a long calculation.
    const QString path = urls.constFirst().toLocalFile();
    QTimer::singleShot(0, this, [this, path] { openDroppedFile(path); });
}

bool CZelkDlg::openDroppedFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("zlk")) {
        return openDesign(path);
    }
    if (suffix == QLatin1String("dyn") || suffix == QLatin1String("txt")) {
        return overlayDynFile(path);
    }
    base::MessageService::show(
        this, base::uiFormat(5611, {base::fromQString(QFileInfo(path).fileName())}), QString(),
        base::MessageService::Icon::Warning);
    return false;
}

void CZelkDlg::retranslate() {
    updateTitle();
    m_menu->retranslate();
    m_recent->rebuildMenu();
    if (m_help != nullptr) {
        m_help->retranslate();
    }
    m_inputs->retranslate();
    m_results->retranslate();
    m_designInputs->retranslate();
    if (m_explorer != nullptr) {
        m_explorer->retranslate();
    }
    // The angle units are the only ones whose names are words of the language.
    if (units::CUnits* degree = units::FindUnit("DEGREE")) {
        degree->SetSymbol(base::loadString(373));
    }
    if (units::CUnits* radians = units::FindUnit("RADIANS")) {
        radians->SetSymbol(base::loadString(374));
    }
    if (hasResults()) {
        showResults();
    }
    refreshMenuState();
    update();
}

void CZelkDlg::refreshMenuState() {
    m_menu->refreshState(m_resultsView->isPrintEnabled(), m_overlay->hasOverlay());
}

void CZelkDlg::onTitleChanged(const QString& title) {
    const bool isOffered = title == kTubingAnchorTitle;
    m_menu->setTubingAnchorVisible(isOffered);
    m_inputs->tubingAnchorTool->setVisible(isOffered);
}

void CZelkDlg::onRodTypeChanged(int rodType) {
    if (!m_designInputs->changeRodType(rodType)) {
        return;
    }
    // The shown results belong to the other rod string; they cannot be printed any more.
    m_resultsView->disablePrinting();
    refreshMenuState();
}

void CZelkDlg::onLanguages() {
    CLanguageChangeDlg dialog(this);
    dialog.exec();
    if (applyUiLanguage(CLanguageChangeDlg::chosenLanguage())) {
        retranslate();
    }
    refreshMenuState();
}

void CZelkDlg::onHelp() {
    // One guide window beside the design, brought to the front when it is open already.
    if (m_help == nullptr) {
        m_help = new HelpWindow(this);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void CZelkDlg::onAbout() {
    CAboutDlg about(this);
    CUpdateCheckView updateCheck(about, CSWUpdateMgr::ServerFromPreferences(m_app.preferences()));
    about.exec();
}

void CZelkDlg::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere calculates; Escape does not close the design window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        calculate();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        return;
    }
    QDialog::keyPressEvent(event);
}

void CZelkDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
}

bool CZelkDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_inputs->strokeRate && event->type() == QEvent::FocusOut) {
        // Only moving to another control leaves the field. A menu opening or another window
        // coming to the front (a message box among them) does not, or the stroke rate's own
        // message would take the focus and ask again.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            m_links->onStrokeRateLeft();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace app
