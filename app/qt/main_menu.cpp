/*
 * Builds the main window's menu bar with File, Tools and Help menus and creates each command as a
 * QAction owned by the window, exposed through public pointers for the window to connect. The
 * constructor makes the actions, gives the standard ones their shortcuts, lays out the menus and
 * ends by calling retranslate, so every text is set once on construction and can be reloaded later
 * with the same call. refreshState enables commands from two flags, and the Tubing Anchor Catcher
 * item is put into or taken out of Tools on demand.
 */
#include "app/qt/main_menu.h"

#include "base/qt/qt_text.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

// Parenting each action to the window makes the window its Qt owner, so the actions live as long
// as the window; the object name lets code look an action up by name.
QAction* makeAction(QWidget* window, const char* name) {
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace

// The menus start with empty titles; retranslate at the end of the constructor fills them.
MainMenu::MainMenu(QWidget* window) : QObject(window), m_bar(new QMenuBar(window)) {
    m_bar->setObjectName(QStringLiteral("mainMenu"));
    m_file = m_bar->addMenu(QString());
    m_tools = m_bar->addMenu(QString());
    m_help = m_bar->addMenu(QString());

    fileNew = makeAction(window, "fileNew");
    fileOpen = makeAction(window, "fileOpen");
    fileSave = makeAction(window, "fileSave");
    fileSaveAs = makeAction(window, "fileSaveAs");
    printReport = makeAction(window, "printReport");
    printPreview = makeAction(window, "printPreview");
    exportPdf = makeAction(window, "exportPdf");
    exportCsv = makeAction(window, "exportCsv");
    fileExit = makeAction(window, "fileExit");
    fluidSpecificGravity = makeAction(window, "toolFluidSpecificGravity");
    sinkerBarWeight = makeAction(window, "toolSinkerBarWeight");
    slippage = makeAction(window, "toolSlippage");
    tubingAnchorCatcher = makeAction(window, "toolTubingAnchorCatcher");
    overlayDynFile = makeAction(window, "toolOverlayDynFile");
    compareDynFile = makeAction(window, "toolCompareDynFile");
    clearDynOverlay = makeAction(window, "toolClearDynOverlay");
    diagnoseDynFile = makeAction(window, "toolDiagnoseDynFile");
    designExplorer = makeAction(window, "toolDesignExplorer");
    settings = makeAction(window, "toolSettings");
    dataUnits = makeAction(window, "toolDataUnits");
    languages = makeAction(window, "toolLanguages");
    helpWithZelk = makeAction(window, "helpWithZelk");
    aboutZelk = makeAction(window, "helpAbout");

    // The keys every desktop editor gives these commands, as the platform names them; where a
    // platform names none (Save As on some), the usual one.
    struct Key {
        QAction* action;
        QKeySequence::StandardKey key;
        const char* usual;
    };
    // Only these six commands get shortcuts; the rest are reached through the menus.
    const Key keys[] = {{fileNew, QKeySequence::New, "Ctrl+N"},
                        {fileOpen, QKeySequence::Open, "Ctrl+O"},
                        {fileSave, QKeySequence::Save, "Ctrl+S"},
                        {fileSaveAs, QKeySequence::SaveAs, "Ctrl+Shift+S"},
                        {printReport, QKeySequence::Print, "Ctrl+P"},
                        {helpWithZelk, QKeySequence::HelpContents, "F1"}};
    // A QKeySequence built from a StandardKey is empty when the platform binds nothing to it, so
    // the usual text is used then; for example Save As falls back to Ctrl+Shift+S. Each action is
    // also added to the window so its shortcut fires from anywhere in that window.
    for (const auto& [action, key, usual] : keys) {
        const QKeySequence platform(key);
        action->setShortcut(platform.isEmpty() ? QKeySequence(QLatin1String(usual)) : platform);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    // Set after the loop, which gave every action WindowShortcut; doing it before would be undone,
    // and Help needs to answer in any window of the application.
    helpWithZelk->setShortcutContext(Qt::ApplicationShortcut);
    // These three mirror the link buttons' on or off state; CalculatorLinks sets their check
    // marks.
    for (QAction* link : {fluidSpecificGravity, sinkerBarWeight, slippage}) {
        link->setCheckable(true);
    }

    m_file->addActions({fileNew, fileOpen});
    // Recent Files sits as a submenu between Open and Save.
    m_recent = m_file->addMenu(QString());
    m_recent->setObjectName(QStringLiteral("recentFiles"));
    m_file->addActions({fileSave, fileSaveAs});
    m_file->addSeparator();
    m_file->addActions({printReport, printPreview, exportPdf, exportCsv});
    m_file->addSeparator();
    m_file->addAction(fileExit);
    m_tools->addActions({fluidSpecificGravity, sinkerBarWeight, slippage});
    m_tools->addSeparator();
    // Tubing Anchor Catcher is not added here; setTubingAnchorVisible inserts it only when asked.
    m_tools->addActions({overlayDynFile, compareDynFile, diagnoseDynFile, clearDynOverlay});
    m_tools->addSeparator();
    m_tools->addAction(designExplorer);
    m_tools->addSeparator();
    m_tools->addActions({settings, dataUnits, languages});
    m_help->addActions({helpWithZelk, aboutZelk});
    retranslate();
}

// Titles and action texts come from two string lookups by number; Tubing Anchor Catcher gets its
// text even while it is not in the menu, so it reads right whenever it is inserted.
void MainMenu::retranslate() {
    m_file->setTitle(base::uiText(148));
    m_tools->setTitle(base::uiText(142));
    m_help->setTitle(base::uiText(145));
    m_recent->setTitle(base::menuText(5601));
    const std::pair<QAction*, int> texts[] = {{fileNew, 137},
                                              {fileOpen, 138},
                                              {fileSave, 139},
                                              {fileSaveAs, 5600},
                                              {printReport, 140},
                                              {printPreview, 365},
                                              {exportPdf, 5210},
                                              {exportCsv, 5603},
                                              {fileExit, 141},
                                              {fluidSpecificGravity, 355},
                                              {sinkerBarWeight, 356},
                                              {slippage, 357},
                                              {tubingAnchorCatcher, 349},
                                              {overlayDynFile, 350},
                                              {compareDynFile, 351},
                                              {clearDynOverlay, 352},
                                              {diagnoseDynFile, 5400},
                                              {designExplorer, 5510},
                                              {settings, 143},
                                              {dataUnits, 358},
                                              {languages, 144},
                                              {helpWithZelk, 146},
                                              {aboutZelk, 147}};
    for (const auto& [action, id] : texts) {
        action->setText(base::menuText(id));
    }
}

// Overlay, the tools and the File commands other than print and export are left enabled whatever
// the flags.
void MainMenu::refreshState(bool hasResults, bool hasOverlay) {
    printReport->setEnabled(hasResults);
    printPreview->setEnabled(hasResults);
    exportPdf->setEnabled(hasResults);
    exportCsv->setEnabled(hasResults);
    compareDynFile->setEnabled(hasOverlay);
    clearDynOverlay->setEnabled(hasOverlay);
    diagnoseDynFile->setEnabled(hasOverlay);
}

void MainMenu::setTubingAnchorVisible(bool visible) {
    // Returning early keeps a second call from inserting the action twice.
    if (visible == isTubingAnchorVisible()) {
        return;
    }
    // The Tools actions list counts separators: slippage is third and the separator after it
    // fourth, so value(3) puts the item right after Slippage. With fewer than four actions value
    // returns null and insertAction appends it.
    if (visible) {
        // Fourth in the Tools menu, after Slippage, where the menu first had it.
        m_tools->insertAction(m_tools->actions().value(3), tubingAnchorCatcher);
    } else {
        m_tools->removeAction(tubingAnchorCatcher);
    }
}

// Visibility is read from the menu's own action list, so it cannot drift from what the menu shows.
bool MainMenu::isTubingAnchorVisible() const {
    return m_tools->actions().contains(tubingAnchorCatcher);
}

}  // namespace app
