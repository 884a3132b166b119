#pragma once

#include <functional>

#include <QObject>
#include <QStringList>

class QMenu;
class QWidget;

namespace units {
class PreferencesStore;
}

namespace app {

/// File > Recent Files: the last eight designs opened or saved, newest first, kept in the
/// preferences ("RecentFiles", one path a line). Choosing one that no longer exists says so and
/// drops it from the list.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxFiles = 8;

    RecentFiles(QWidget* window, QMenu& menu, units::PreferencesStore& preferences,
                std::function<void(const QString&)> open);

    /// Puts the file at the top of the list (once), dropping the oldest beyond eight.
    void add(const QString& path);
    QStringList files() const;
    /// Rebuilds the menu (after a language change too).
    void rebuildMenu();
    /// What choosing the n-th entry does (0 is the newest).
    void openEntry(int index);

private:
    void store(const QStringList& files);

    QWidget* m_window;
    QMenu& m_menu;
    units::PreferencesStore& m_preferences;
    std::function<void(const QString&)> m_open;
};

}  // namespace app
