#pragma once

#include "engine/calculation_progress.h"

#include <atomic>
#include <functional>

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QProgressBar;
class QPushButton;
class QWidget;

namespace app {

/// One Calculate of the main window, from the button to the results: a long calculation goes
/// to a worker thread, and the window keeps answering (it repaints, moves, resizes) while it
/// waits for them. After about 0.2 s a box says that the window is busy, shows how far the
/// calculation has come and offers Cancel. Until the calculation ends the window takes no input,
/// so nothing can change under it; closing the window cancels it. The worker runs plain data
/// only (the design's calculation, design::CalculateDesign): the window's widgets are touched on
/// its own thread alone.
class CalculationSession : public QObject {
    Q_OBJECT
public:
    /// A run estimated at fewer element-steps than this (some hundredths of a second) stays on
    /// the window's thread.
    static constexpr double kInlineElementSteps = 1.0e7;
    /// Time from the start of a Calculate to the busy box.
    static constexpr int kBusyDelayMs = 200;

    explicit CalculationSession(QWidget* window);
    ~CalculationSession() override;
    CalculationSession(const CalculationSession&) = delete;
    CalculationSession& operator=(const CalculationSession&) = delete;

    /// The session of the Calculate under way, or none.
    static CalculationSession* current();

    /// Runs `work` with a progress function that stops it once Cancel is pressed: on a worker
    /// thread, unless `estimatedElementSteps` is small. Returns when the work has ended and
    /// rethrows what it threw (ZelkEngine::CalculationCancelled after Cancel). After a Cancel
    /// every further run throws CalculationCancelled at once.
    void run(const std::function<void(const ZelkEngine::ProgressFunction&)>& work,
             double estimatedElementSteps);
    /// What Cancel does: the running calculation stops at its next check.
    void cancel();
    bool isCancelled() const { return m_cancelled.load(); }
    /// The busy box once it is shown (for tests), else none.
    QDialog* busyBox() const { return m_box; }

signals:
    /// The busy box has just been shown.
    void busyShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBusyBox();
    void showProgress();

    QWidget* m_window;
    CalculationSession* m_outer;
    QElapsedTimer m_clock;
    QTimer m_busyTimer;
    QTimer m_progressTimer;
    QPointer<QDialog> m_box;
    QProgressBar* m_bar = nullptr;
    bool m_waiting = false;
    std::atomic<bool> m_cancelled{false};
    std::atomic<double> m_done{0.0};
    std::atomic<double> m_estimated{0.0};
};

}  // namespace app
