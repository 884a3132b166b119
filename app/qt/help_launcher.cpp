#include "app/qt/help_launcher.h"

#include "base/language.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace app {

namespace {

HelpLauncher::Opener& opener() {
    static HelpLauncher::Opener o;
    return o;
}

}  // namespace

QString HelpLauncher::open() {
    const QString resource = base::currentLanguage() == base::kSpanish
                                 ? QStringLiteral(":/help/zelk_help_es.html")
                                 : QStringLiteral(":/help/zelk_help.html");
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("Zelk.html"));
    QFile source(resource);
    // The temporary folder is shared: a link placed there by someone else must not lead the
    // write to another file. The guide is written whole or not at all.
    if (source.open(QIODevice::ReadOnly) && !QFileInfo(path).isSymLink()) {
        const QByteArray bytes = source.readAll();
        QSaveFile target(path);
        if (target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size()) {
            target.commit();
        }
    }
    const QUrl url = QUrl::fromLocalFile(path);
    if (opener()) {
        opener()(url);
    } else {
        QDesktopServices::openUrl(url);
    }
    return path;
}

void HelpLauncher::setOpener(Opener o) {
    opener() = std::move(o);
}

}  // namespace app
