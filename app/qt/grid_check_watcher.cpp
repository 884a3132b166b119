#include "app/qt/grid_check_watcher.h"

#include "engine/calculation_progress.h"
#include "explore/display_snapshot.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QThread>

namespace app {

GridCheckWatcher::GridCheckWatcher(Answer answer, QObject* parent)
    : QObject(parent), m_answer(std::move(answer)) {}

GridCheckWatcher::~GridCheckWatcher() {
    for (Job& job : m_jobs) {
        job.m_cancel->store(true);
    }
    for (Job& job : m_jobs) {
        job.m_thread->wait();
        delete job.m_thread;
    }
}

void GridCheckWatcher::start(const explore::DesignBase& design,
                             const ZelkEngine::CalculationCase& calculated) {
    cancel();
    const std::uint64_t generation = m_generation;
    auto flag = std::make_shared<std::atomic<bool>>(false);
    // The unit catalogue belongs to the window's thread and may change while the check runs.
    const design::DisplayConverter toDisplay = explore::DisplaySnapshot();
    QThread* thread = QThread::create([this, design, calculated, toDisplay, flag, generation] {
        std::optional<explore::GridCheck> check;
        try {
            check = explore::CheckDesignGrid(design, calculated, toDisplay,
                                             explore::CancellableEngine(flag.get()));
        } catch (...) {
            // Cancelled, or the engine stopped otherwise: the check has nothing to tell.
        }
        QMetaObject::invokeMethod(
            this, [this, generation, check] { deliver(generation, check); }, Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, this, [this, thread] { forget(thread); });
    m_jobs.push_back({thread, flag});
    m_checking = true;
    thread->start(QThread::LowPriority);
}

void GridCheckWatcher::cancel() {
    ++m_generation;
    m_checking = false;
    for (Job& job : m_jobs) {
        job.m_cancel->store(true);
    }
}

void GridCheckWatcher::deliver(std::uint64_t generation,
                               const std::optional<explore::GridCheck>& check) {
    if (generation != m_generation) {
        return;  // a newer calculation superseded it
    }
    m_checking = false;
    if (check && m_answer) {
        m_answer(*check);
    }
}

void GridCheckWatcher::forget(QThread* thread) {
    const auto it = std::find_if(m_jobs.begin(), m_jobs.end(),
                                 [thread](const Job& job) { return job.m_thread == thread; });
    if (it != m_jobs.end()) {
        m_jobs.erase(it);
        thread->deleteLater();
    }
}

}  // namespace app
