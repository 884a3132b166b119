#pragma once

#include <optional>

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace units {
class PreferencesStore;
}

namespace app {

/// Where the main window opens and how large: the size and place it had when it was last
/// closed, when that place is still on a screen; otherwise as large as the design wants up to
/// what the screen offers beside its task bar, centred. The window may be made smaller down to
/// `kMinimum`, which fits a 1366 x 768 laptop screen with its task bar.
class WindowPlacement {
public:
    static constexpr int kPreferredWidth = 1440;
    static constexpr int kPreferredHeight = 860;
    static QSize minimumSize() { return {960, 560}; }
    /// Room the window manager's frame takes around the window (title bar and borders), allowed
    /// for before the frame exists.
    static QSize frameAllowance() { return {16, 40}; }

    struct Placement {
        QRect geometry;  ///< client size; x and y place the frame's top-left corner
        bool maximized = false;
    };

    /// The placement for screens with these available areas (the first is the primary one) and
    /// an optional stored placement. Pure arithmetic, so tests can give any screens.
    static Placement choose(const std::optional<Placement>& stored, const QList<QRect>& screens);

    /// Reads the stored placement (none when missing or incomplete).
    static std::optional<Placement> load(const units::PreferencesStore& preferences);
    static void store(const QWidget& window, units::PreferencesStore& preferences);
    /// Places the window as `choose` says for the screens there are now.
    static void apply(QWidget& window, const units::PreferencesStore& preferences);
};

}  // namespace app
