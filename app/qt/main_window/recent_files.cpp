#include "app/qt/main_window/recent_files.h"

#include "base/qt/message_service.h"
#include "base/qt/qt_text.h"
#include "units/preferences_store.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace app {

namespace {

const std::string kKey = "RecentFiles";

}  // namespace

RecentFiles::RecentFiles(QWidget* window, QMenu& menu, units::PreferencesStore& preferences,
                         std::function<void(const QString&)> open)
    : QObject(window),
      m_window(window),
      m_menu(menu),
      m_preferences(preferences),
      m_open(std::move(open)) {
    rebuildMenu();
}

QStringList RecentFiles::files() const {
    QStringList list;
    // A hand-edited list may hold blank lines, repeats or more than eight entries.
    for (const QString& line :
         base::toQString(m_preferences.getString(kKey, std::string())).split(QLatin1Char('\n'))) {
        const QString path = line.trimmed();
        if (!path.isEmpty() && !list.contains(path) && list.size() < kMaxFiles) {
            list << path;
        }
    }
    return list;
}

void RecentFiles::store(const QStringList& list) {
    m_preferences.setString(kKey, base::fromQString(list.join(QLatin1Char('\n'))));
    rebuildMenu();
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > kMaxFiles) {
        list.removeLast();
    }
    store(list);
}

void RecentFiles::rebuildMenu() {
    m_menu.clear();
    m_menu.setTitle(base::uiText(5601));
    const QStringList list = files();
    for (int i = 0; i < list.size(); ++i) {
        // "&1 well.zlk", the whole path as the tip.
        QAction* action = m_menu.addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(list[i]).fileName()));
        action->setObjectName(QStringLiteral("recentFile%1").arg(i));
        action->setToolTip(QDir::toNativeSeparators(list[i]));
        action->setStatusTip(action->toolTip());
        connect(action, &QAction::triggered, this, [this, i] { openEntry(i); });
    }
    m_menu.addSeparator();
    QAction* clear = m_menu.addAction(base::menuText(5612));
    clear->setObjectName(QStringLiteral("clearRecentFiles"));
    clear->setEnabled(!list.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { store({}); });
    m_menu.setEnabled(true);
}

void RecentFiles::openEntry(int index) {
    QStringList list = files();
    if (index < 0 || index >= list.size()) {
        return;
    }
    const QString path = list[index];
    if (!QFileInfo(path).isFile()) {
        list.removeAt(index);
        store(list);
        base::MessageService::show(
            m_window, base::uiFormat(5602, {base::fromQString(QDir::toNativeSeparators(path))}),
            QString(), base::MessageService::Icon::Warning);
        return;
    }
    m_open(path);
}

}  // namespace app
