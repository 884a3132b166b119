#include "app/qt/main_window/window_placement.h"

#include "units/preferences_store.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace app {

namespace {

const char* const kX = "MainWindowX";
const char* const kY = "MainWindowY";
const char* const kWidth = "MainWindowWidth";
const char* const kHeight = "MainWindowHeight";
const char* const kMaximized = "MainWindowMaximized";

// The window's frame, title bar included, as placed.
QRect frameOf(const QRect& geometry) {
    const QSize frame = WindowPlacement::frameAllowance();
    return {geometry.topLeft(), geometry.size() + frame};
}

}  // namespace

WindowPlacement::Placement WindowPlacement::choose(const std::optional<Placement>& stored,
                                                   const QList<QRect>& screens) {
    const QSize frame = frameAllowance();
    if (stored && stored->geometry.width() > 0 && stored->geometry.height() > 0) {
        // The stored place counts only while a screen still shows the window's title bar whole
        // and the window fits that screen; a screen unplugged since leaves the window nowhere.
        const QRect titleBar(stored->geometry.topLeft(),
                             QSize(std::min(stored->geometry.width(), 200), frame.height()));
        for (const QRect& screen : screens) {
            if (screen.contains(titleBar) && frameOf(stored->geometry).width() <= screen.width() &&
                frameOf(stored->geometry).height() <= screen.height()) {
                Placement placement = *stored;
                placement.geometry.setSize(placement.geometry.size().expandedTo(minimumSize()));
                return placement;
            }
        }
    }
    const QRect screen = screens.isEmpty() ? QRect(0, 0, kPreferredWidth + frame.width(),
                                                   kPreferredHeight + frame.height())
                                           : screens.constFirst();
    const QSize size = QSize(kPreferredWidth, kPreferredHeight)
                           .boundedTo(screen.size() - frame)
                           .expandedTo(minimumSize());
    const int x = screen.x() + std::max(0, (screen.width() - size.width() - frame.width()) / 2);
    const int y = screen.y() + std::max(0, (screen.height() - size.height() - frame.height()) / 2);
    return {QRect(QPoint(x, y), size), false};
}

std::optional<WindowPlacement::Placement> WindowPlacement::load(
    const units::PreferencesStore& preferences) {
    const auto x = preferences.intValue(kX);
    const auto y = preferences.intValue(kY);
    const auto width = preferences.intValue(kWidth);
    const auto height = preferences.intValue(kHeight);
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0 || *width > 100000 ||
        *height > 100000) {
        return std::nullopt;
    }
    return Placement{QRect(*x, *y, *width, *height), preferences.getInt(kMaximized, 0) != 0};
}

void WindowPlacement::store(const QWidget& window, units::PreferencesStore& preferences) {
    // A maximised window keeps the size it will have again when it is restored.
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    const QPoint framePosition = window.isMaximized() ? normal.topLeft() : window.pos();
    preferences.setInt(kX, framePosition.x());
    preferences.setInt(kY, framePosition.y());
    preferences.setInt(kWidth, normal.width());
    preferences.setInt(kHeight, normal.height());
    preferences.setInt(kMaximized, window.isMaximized() ? 1 : 0);
}

void WindowPlacement::apply(QWidget& window, const units::PreferencesStore& preferences) {
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens << primary->availableGeometry();
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            screens << screen->availableGeometry();
        }
    }
    const Placement placement = choose(load(preferences), screens);
    window.setMinimumSize(minimumSize());
    window.resize(placement.geometry.size());
    window.move(placement.geometry.topLeft());
    if (placement.maximized) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

}  // namespace app
