#pragma once

#include "app/qt/explorer_columns.h"
#include "explore/sweep.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include <QObject>

class QThread;

namespace app {

/// One case of the Design Explorer, as the table keeps it.
struct ExplorerRow {
    std::vector<double> m_values;  ///< the varied values, in the design's units
    bool m_succeeded = false;
    int m_code = 0;                   ///< failure: the engine's code, 1 for a failed check
    std::string m_message;            ///< failure: why
    std::vector<std::string> m_over;  ///< limits exceeded (success)
    ExplorerFigures m_figures{};      ///< success
};

/// Runs a sweep on every core from a thread of its own, so that the window stays responsive:
/// rows arrive in sweep order on the window's thread in batches (`rows`), the count written
/// now and then (`progress`), and once at the end `finished` (whether every case was
/// calculated). Cancel stops it within a case or so.
class ExplorerSweep : public QObject {
    Q_OBJECT
public:
    explicit ExplorerSweep(QObject* parent = nullptr);
    ~ExplorerSweep() override;

    /// Starts the sweep; one at a time (false when one runs).
    bool start(explore::SweepRequest request);
    void cancel();
    bool isRunning() const { return m_thread != nullptr; }

signals:
    void rows(const std::vector<app::ExplorerRow>& rows);
    void progress(quint64 written);
    void finished(bool completed);

private:
    void run(const explore::SweepRequest& request);
    void done(bool completed);

    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
};

}  // namespace app
