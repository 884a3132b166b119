#include "app/qt/zelk_app.h"

#include "app/app_preferences.h"
#include "app/qt/ui_language.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "base/version.h"
#include "units/preferences_store.h"

#include <QFileInfo>
#include <QtGlobal>

static void initZelkResources() {
    Q_INIT_RESOURCE(zelk);
}

namespace app {

StartOptions parseStartOptions(const QStringList& arguments) {
    StartOptions options;
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-")) {
            files << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--version")) {
            options.action = StartOptions::Action::Version;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.action = StartOptions::Action::Help;
        } else if (argument == QLatin1String("--self-test")) {
            options.action = StartOptions::Action::SelfTest;
        } else {
            options.action = StartOptions::Action::Error;
            options.error = argument;
            return options;
        }
    }
    options.path = CZelkApp::commandLinePath(files);
    return options;
}

QString startOptionsHelp() {
    return QStringLiteral(
        "Usage: zelk [OPTION] [FILE]\n"
        "Zelk: design of sucker-rod beam pumping installations.\n"
        "\n"
        "  FILE         a design file (.zlk, keyed text or an older binary design) to show\n"
        "               without calculating, or a measured card file (.dyn, .txt) to lay\n"
        "               over the calculated card of the default design\n"
        "  --version    print the version and exit\n"
        "  --self-test  check that the program finds its user guide, string tables, Qt\n"
        "               translations, fonts and icon, print what it found and exit (status 1\n"
        "               when something is missing)\n"
        "  -h, --help   print this help and exit\n"
        "\n"
        "Qt's own options (-platform, -style, ...) are accepted too. zelk-cli calculates\n"
        "without the window; see zelk-cli(1).\n");
}

void initResources() {
    initZelkResources();
}

CZelkApp::CZelkApp(units::PreferencesStore& preferences) : m_preferences(preferences) {}

QString CZelkApp::commandLinePath(const QStringList& arguments) {
    QString path = arguments.join(QLatin1Char(' '));
    path.remove(QLatin1Char('"'));
    return path.trimmed();
}

const std::string& CZelkApp::fileVersionText() {
    if (m_fileVersion.empty()) {
        m_fileVersion = base::fileVersionText();
    }
    return m_fileVersion;
}

std::string CZelkApp::languageText() const {
    return AppPreferences(m_preferences).languageText();
}

int CZelkApp::stepPictureCounter() {
    return AppPreferences(m_preferences).stepPictureCounter();
}

void CZelkApp::writeLanguage() {
    AppPreferences(m_preferences).writeLanguage(base::currentLanguage());
}

bool CZelkApp::openCommandLineFile(CZelkDlg& window, const QString& path) {
    // The card dialogs offer .dyn and .txt files; design files of either format are .zlk.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("dyn") || suffix == QLatin1String("txt")) {
        return window.overlayDynFile(path);
    }
    return window.openDesignWithoutCalculating(path);
}

int CZelkApp::run(const QString& path) {
    initResources();
    applyUiLanguage(base::languageFromText(languageText()));
    fileVersionText();
    int result = 0;
    {
        CZelkDlg window(*this);
        if (!path.isEmpty()) {
            openCommandLineFile(window, path);
        }
        result = window.exec();
    }
    // The language is kept only when the window has been closed normally.
    Q_UNUSED(result);
    return 0;
}

}  // namespace app
