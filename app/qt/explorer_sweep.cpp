#include "app/qt/explorer_sweep.h"

#include "explore/ordered_runner.h"

#include <chrono>
#include <utility>

#include <QMetaObject>
#include <QThread>

namespace app {

namespace {

ExplorerRow rowOf(const explore::SweepRow& row) {
    ExplorerRow kept;
    kept.m_values = row.m_values;
    kept.m_succeeded = row.m_evaluation.m_succeeded;
    if (kept.m_succeeded) {
        kept.m_over = row.m_over;
        kept.m_figures = FiguresOf(row.m_evaluation.m_calculated, row.m_ratings);
    } else {
        kept.m_code = row.m_evaluation.m_code;
        kept.m_message = row.m_evaluation.m_message;
    }
    return kept;
}

}  // namespace

ExplorerSweep::ExplorerSweep(QObject* parent) : QObject(parent) {
    qRegisterMetaType<std::vector<app::ExplorerRow>>("std::vector<app::ExplorerRow>");
}

ExplorerSweep::~ExplorerSweep() {
    if (m_thread != nullptr) {
        m_cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool ExplorerSweep::start(explore::SweepRequest request) {
    if (m_thread != nullptr) {
        return false;
    }
    m_cancel = false;
    request.m_jobs = explore::AvailableCores();
    m_thread = QThread::create([this, request = std::move(request)] { run(request); });
    m_thread->start();
    return true;
}

void ExplorerSweep::cancel() {
    m_cancel = true;
}

void ExplorerSweep::run(const explore::SweepRequest& request) {
    using Clock = std::chrono::steady_clock;
    std::vector<ExplorerRow> batch;
    Clock::time_point nextHandOver = Clock::now() + std::chrono::milliseconds(100);
    const auto handOver = [&] {
        if (!batch.empty()) {
            emit rows(batch);  // queued to the window's thread
            batch.clear();
        }
        nextHandOver = Clock::now() + std::chrono::milliseconds(100);
    };
    explore::RunControl control;
    control.m_cancel = &m_cancel;
    control.m_progress = [this](std::uint64_t written) { emit progress(written); };
    bool completed = false;
    try {
        completed = explore::RunSweep(
                        request, {},
                        [&](explore::SweepRow& row) {
                            batch.push_back(rowOf(row));
                            if (Clock::now() >= nextHandOver) {
                                handOver();
                            }
                            return true;
                        },
                        control) == explore::RunEnd::kCompleted;
    } catch (...) {
        // Cancelled part way (ZelkEngine::CalculationCancelled): the rows so far stay.
        completed = false;
    }
    handOver();
    QMetaObject::invokeMethod(
        this, [this, completed] { done(completed); }, Qt::QueuedConnection);
}

void ExplorerSweep::done(bool completed) {
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    emit finished(completed);
}

}  // namespace app
