#include "app/qt/self_test.h"

#include "app/qt/ui_language.h"
#include "app/qt/zelk_app.h"
#include "app/qt/zelk_dlg.h"
#include "base/language.h"
#include "base/qt/qt_text.h"
#include "units/preferences_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>

namespace app {

namespace {

SelfTestItem userGuide(const QString& what, const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return {what, false, resource + QStringLiteral(" cannot be read")};
    }
    const QByteArray bytes = file.readAll();
    const bool html = bytes.contains("<html");
    return {what, html,
            html ? QStringLiteral("%1 bytes").arg(bytes.size())
                 : resource + QStringLiteral(" is not an HTML page")};
}

SelfTestItem spanishTexts() {
    const int before = base::currentLanguage();
    applyUiLanguage(base::kEnglish);
    const QString english = base::uiText(150);
    applyUiLanguage(base::kSpanish);
    const QString spanish = base::uiText(150);
    // Qt's standard buttons come from its own catalogue, not from the program's string table.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const bool catalogue = isQtSpanishCatalogueLoaded();
    applyUiLanguage(before);
    SelfTestItem item{QStringLiteral("Spanish texts"), false, QString()};
    const QString catalogueFile = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                      .filePath(QStringLiteral("qtbase_es.qm"));
    if (spanish.isEmpty() || spanish == english) {
        item.detail = QStringLiteral("the Spanish string table is missing");
    } else if (!catalogue || cancel == QLatin1String("Cancel")) {
        item.detail = catalogueFile + QStringLiteral(" not found (Debian: qt6-translations-l10n)");
    } else {
        item.found = true;
        item.detail =
            QStringLiteral("\"%1\", Qt's \"%2\" from %3").arg(spanish, cancel, catalogueFile);
    }
    return item;
}

SelfTestItem reportFonts() {
    // Reports and plots draw in Liberation Sans (metric twin of the Windows fonts they were laid
    // out for); another font would change every page's layout.
    const QStringList families = QFontDatabase::families();
    QStringList missing;
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"}) {
        if (!families.contains(QLatin1String(family))) {
            missing << QLatin1String(family);
        }
    }
    if (missing.isEmpty()) {
        return {QStringLiteral("report fonts"), true,
                QStringLiteral("Liberation Sans, Serif and Mono")};
    }
    return {QStringLiteral("report fonts"), false,
            missing.join(QStringLiteral(", ")) +
                QStringLiteral(" not installed (Debian: fonts-liberation2)")};
}

SelfTestItem windowIcon() {
    const QIcon icon(QStringLiteral(":/images/zelk.svg"));
    const bool drawn = !icon.pixmap(64, 64).isNull();
    return {QStringLiteral("window icon"), drawn,
            drawn ? QStringLiteral("drawn from its SVG")
                  : QStringLiteral("Qt's SVG icon engine is missing (Debian: libqt6svg6)")};
}

SelfTestItem mainWindow() {
    // A window built on a private store, so that the check leaves the user's settings alone.
    units::MemoryPreferencesStore preferences;
    preferences.setString("Lang", "2058");
    CZelkApp application(preferences);
    const int before = base::currentLanguage();
    QString title;
    {
        CZelkDlg window(application);
        title = window.windowTitle();
    }
    applyUiLanguage(before);
    return {QStringLiteral("main window"), !title.isEmpty(),
            title.isEmpty() ? QStringLiteral("has no title") : QStringLiteral("\"%1\"").arg(title)};
}

}  // namespace

std::vector<SelfTestItem> runSelfTest() {
    initResources();
    return {
        userGuide(QStringLiteral("user guide (English)"), QStringLiteral(":/help/zelk_help.html")),
        userGuide(QStringLiteral("user guide (Spanish)"),
                  QStringLiteral(":/help/zelk_help_es.html")),
        spanishTexts(),
        reportFonts(),
        windowIcon(),
        mainWindow()};
}

QString selfTestReport(const std::vector<SelfTestItem>& items) {
    QString text;
    for (const SelfTestItem& item : items) {
        text += QStringLiteral("%1 %2: %3\n")
                    .arg(item.found ? QStringLiteral("ok     ") : QStringLiteral("MISSING"),
                         item.what, item.detail);
    }
    return text;
}

bool selfTestPassed(const std::vector<SelfTestItem>& items) {
    for (const SelfTestItem& item : items) {
        if (!item.found) {
            return false;
        }
    }
    return true;
}

}  // namespace app
