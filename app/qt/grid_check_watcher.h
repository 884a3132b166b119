#pragma once

#include "engine/calculation_case.h"
#include "explore/evaluation.h"
#include "explore/grid_check.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

class QThread;

namespace app {

/// Checks the grid of the results on show in the background: the design calculated again on
/// finer grids on a worker thread, never holding up the window. A newer check supersedes the
/// one under way (which is cancelled and whose answer is dropped); the answer arrives on the
/// window's thread through the function given at construction.
class GridCheckWatcher : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(const explore::GridCheck&)>;

    explicit GridCheckWatcher(Answer answer, QObject* parent = nullptr);
    ~GridCheckWatcher() override;

    /// Checks `calculated`, the last engine case of `design`'s calculation. The display units
    /// of a failed check's message are those in force now.
    void start(const explore::DesignBase& design, const ZelkEngine::CalculationCase& calculated);
    /// Cancels the check under way; its answer never arrives.
    void cancel();
    /// True while a check runs whose answer is still wanted.
    bool isChecking() const { return m_checking; }

private:
    struct Job {
        QThread* m_thread = nullptr;
        std::shared_ptr<std::atomic<bool>> m_cancel;
    };

    void deliver(std::uint64_t generation, const std::optional<explore::GridCheck>& check);
    void forget(QThread* thread);

    Answer m_answer;
    std::uint64_t m_generation = 0;
    bool m_checking = false;
    std::vector<Job> m_jobs;
};

}  // namespace app
