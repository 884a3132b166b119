#include "app/qt/self_test.h"
#include "app/qt/settings_preferences_store.h"
#include "app/qt/zelk_app.h"
#include "base/version.h"

#include <clocale>
#include <cstdio>

#include <QApplication>

namespace {

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The answers that need no window; false for a run of the window or the self-test.
bool answersWithoutWindow(const app::StartOptions& options, int& status) {
    switch (options.action) {
        case app::StartOptions::Action::Version:
            print(stdout,
                  QStringLiteral("zelk %1\n").arg(QString::fromStdString(base::fileVersionText())));
            status = 0;
            return true;
        case app::StartOptions::Action::Help:
            print(stdout, app::startOptionsHelp());
            status = 0;
            return true;
        case app::StartOptions::Action::Error:
            print(stderr,
                  QStringLiteral("zelk: unknown option %1 (see zelk --help)\n").arg(options.error));
            status = 2;
            return true;
        default:
            return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // --version and --help answer before Qt starts, so they need no display. Qt's own options
    // are known only once QApplication has taken them out.
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i) {
        rawArguments << QString::fromLocal8Bit(argv[i]);
    }
    const app::StartOptions early = app::parseStartOptions(rawArguments);
    int status = 0;
    if (early.action != app::StartOptions::Action::Error && answersWithoutWindow(early, status)) {
        return status;
    }
    QApplication application(argc, argv);
    // Qt takes the user's locale for the C library; numbers in files and formatted texts always
    // use "." whatever the desktop language is.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Brantwick Company"));
    QApplication::setApplicationName(QStringLiteral("Zelk"));
    // Lets the desktop match the window with the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.brantwick.Zelk"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const app::StartOptions options = app::parseStartOptions(arguments);
    if (answersWithoutWindow(options, status)) {
        return status;
    }
    if (options.action == app::StartOptions::Action::SelfTest) {
        const std::vector<app::SelfTestItem> items = app::runSelfTest();
        print(stdout, app::selfTestReport(items));
        return app::selfTestPassed(items) ? 0 : 1;
    }
    app::SettingsPreferencesStore preferences;
    app::CZelkApp zelk(preferences);
    return zelk.run(options.path);
}
