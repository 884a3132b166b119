#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace explore {

/// The processor cores this process may run on (its CPU affinity, which a batch system such
/// as Slurm sets to the cores it granted), at least 1.
int AvailableCores();

/// How an ordered run ended.
enum class RunEnd {
    kCompleted,  ///< every item was read, worked and written
    kStopped,    ///< the writer refused an item (an output that failed); nothing after it written
    kCancelled,  ///< the cancel flag was raised; the items written so far stay written
};

/// What an ordered run may be told and tells back.
struct RunControl {
    /// Raised by anyone to stop the run: no new item starts; items under way finish or stop
    /// on their own (the work function reads the same flag).
    const std::atomic<bool>* m_cancel = nullptr;
    /// Told the count of items written, on the calling thread, about every `m_progressEvery`
    /// while the run goes on and once at its end.
    std::function<void(std::uint64_t written)> m_progress;
    std::chrono::milliseconds m_progressEvery{250};
    /// Most items a worker takes at a time. A worker starts with one and takes as many as
    /// make about two milliseconds of work: fewer hand-offs for short items, while a long item
    /// holds back no others behind it.
    std::size_t m_blockSize = 64;
};

namespace detail {

// The parallel ordered run in its steps: workers read blocks of items under the lock and work
// them outside it; the calling thread writes the finished blocks in their sequence.
template <class In, class Out>
class OrderedRun {
public:
    using Clock = std::chrono::steady_clock;

    OrderedRun(int jobs, const std::function<bool(In&)>& read,
               const std::function<void(In&, Out&)>& work, const std::function<bool(Out&)>& write,
               const RunControl& control)
        : m_jobs(jobs),
          m_read(read),
          m_work(work),
          m_write(write),
          m_control(control),
          m_window(static_cast<std::uint64_t>(jobs) * 4),
          m_running(jobs),
          m_nextProgress(Clock::now() + control.m_progressEvery) {}

    RunEnd RunSerial() {
        In in{};
        Out out{};
        for (;;) {
            if (cancelled()) {
                tellProgress(true);
                return RunEnd::kCancelled;
            }
            if (!m_read(in)) {
                break;
            }
            m_work(in, out);
            if (!m_write(out)) {
                tellProgress(true);
                return RunEnd::kStopped;
            }
            ++m_written;
            tellProgress(false);
        }
        tellProgress(true);
        return RunEnd::kCompleted;
    }

    RunEnd RunParallel() {
        std::vector<std::thread> threads;
        threads.reserve(static_cast<std::size_t>(m_jobs));
        for (int i = 0; i < m_jobs; ++i) {
            threads.emplace_back([this] { workerLoop(); });
        }
        writeInOrder();
        for (std::thread& thread : threads) {
            thread.join();
        }
        tellProgress(true);
        if (m_failure) {
            std::rethrow_exception(m_failure);
        }
        if (m_end == RunEnd::kCompleted && cancelled()) {
            m_end = RunEnd::kCancelled;
        }
        return m_end;
    }

private:
    struct Block {
        std::vector<In> in;
        std::vector<Out> out;
        std::exception_ptr failure;  // the first item that threw; outputs before it are kept
        std::size_t done = 0;        // outputs worked
    };

    bool cancelled() const {
        return m_control.m_cancel != nullptr && m_control.m_cancel->load(std::memory_order_relaxed);
    }

    void tellProgress(bool always) {
        if (m_control.m_progress && (always || Clock::now() >= m_nextProgress)) {
            m_control.m_progress(m_written);
            m_nextProgress = Clock::now() + m_control.m_progressEvery;
        }
    }

    // Reads up to `take` items into the block, under the lock; a read that throws ends the
    // source and is kept to be rethrown after the items read before it.
    void readBlock(Block& block, std::size_t take, std::exception_ptr& readFailure) {
        try {
            while (block.in.size() < take) {
                In item{};
                if (!m_read(item)) {
                    m_sourceEnded = true;
                    break;
                }
                block.in.push_back(std::move(item));
            }
        } catch (...) {
            readFailure = std::current_exception();
            m_sourceEnded = true;
        }
    }

    // Works the block's items outside the lock and returns how many items make about two
    // milliseconds of work: fewer hand-offs for short items, while a long item holds back no
    // others behind it.
    std::size_t workBlock(Block& block) {
        block.out.resize(block.in.size());
        const Clock::time_point started = Clock::now();
        for (; block.done < block.in.size() && !block.failure; ++block.done) {
            if (cancelled()) {
                break;
            }
            try {
                m_work(block.in[block.done], block.out[block.done]);
            } catch (...) {
                block.failure = std::current_exception();
                break;
            }
        }
        if (block.done == 0) {
            return 1;
        }
        const double perItem = std::chrono::duration<double>(Clock::now() - started).count() /
                               static_cast<double>(block.done);
        const double fits = perItem > 0.0 ? 0.002 / perItem : 1e9;
        return fits < 1.0                                          ? 1
               : fits > static_cast<double>(m_control.m_blockSize) ? m_control.m_blockSize
                                                                   : static_cast<std::size_t>(fits);
    }

    void workerLoop() {
        std::size_t take = 1;  // items to take next
        std::unique_lock<std::mutex> guard(m_lock);
        for (;;) {
            m_workerWake.wait(guard,
                              [&] { return m_stop || m_sourceEnded || m_inFlight < m_window; });
            if (m_stop || m_sourceEnded || cancelled()) {
                break;
            }
            Block block;
            std::exception_ptr readFailure;
            const std::uint64_t sequence = m_nextSequence;
            readBlock(block, take, readFailure);
            if (block.in.empty() && !readFailure) {
                break;
            }
            ++m_nextSequence;
            ++m_inFlight;
            guard.unlock();
            take = workBlock(block);
            if (!block.failure && block.done == block.in.size()) {
                block.failure = readFailure;  // after the items read before it
            }
            block.in.clear();
            guard.lock();
            m_finished.emplace(sequence, std::move(block));
            m_writerWake.notify_one();
        }
        --m_running;
        m_writerWake.notify_one();
        m_workerWake.notify_all();
    }

    // Writes one finished block outside the lock; false when the writer refused an output.
    bool writeBlock(Block& block) {
        for (std::size_t i = 0; i < block.done; ++i) {
            if (!m_write(block.out[i])) {
                return false;
            }
            ++m_written;
        }
        return true;
    }

    void writeInOrder() {
        std::uint64_t nextToWrite = 0;
        std::unique_lock<std::mutex> guard(m_lock);
        for (;;) {
            m_writerWake.wait_for(guard, m_control.m_progressEvery, [&] {
                return m_finished.count(nextToWrite) != 0 || m_running == 0;
            });
            auto it = m_finished.find(nextToWrite);
            if (it == m_finished.end()) {
                if (m_running == 0) {
                    break;  // every block read has been written
                }
                guard.unlock();
                tellProgress(false);
                guard.lock();
                continue;
            }
            Block block = std::move(it->second);
            m_finished.erase(it);
            guard.unlock();
            const bool refused = !writeBlock(block);
            tellProgress(false);
            guard.lock();
            ++nextToWrite;
            --m_inFlight;
            const bool cut = refused || block.failure || block.done < block.out.size();
            if (cut && !m_stop) {
                m_stop = true;
                m_end = refused ? RunEnd::kStopped : RunEnd::kCancelled;
                m_failure = refused ? nullptr : block.failure;
            }
            m_workerWake.notify_all();
            if (m_stop) {
                break;
            }
        }
        m_stop = true;
        m_workerWake.notify_all();
    }

    const int m_jobs;
    const std::function<bool(In&)>& m_read;
    const std::function<void(In&, Out&)>& m_work;
    const std::function<bool(Out&)>& m_write;
    const RunControl& m_control;
    const std::uint64_t m_window;  // blocks read and not yet written, at most

    std::mutex m_lock;
    std::condition_variable m_workerWake;
    std::condition_variable m_writerWake;
    std::map<std::uint64_t, Block> m_finished;  // by sequence number
    std::uint64_t m_nextSequence = 0;           // given to the next block read
    std::uint64_t m_inFlight = 0;               // blocks read and not yet written
    bool m_sourceEnded = false;
    bool m_stop = false;
    int m_running;

    // The calling thread's own state.
    std::uint64_t m_written = 0;
    Clock::time_point m_nextProgress;
    std::exception_ptr m_failure;
    RunEnd m_end = RunEnd::kCompleted;
};

}  // namespace detail

/// Runs `work` over a stream of items on `jobs` threads and hands the outputs to `write` in the
/// order the items were read, so the output is the same whatever the number of threads.
/// `read` fills the next item and returns false at the end; it is called by one thread at a
/// time. `work` runs on any thread, several at once. `write` runs on the calling thread, one
/// output at a time, in order; returning false stops the run. At most a few blocks per thread
/// are held at once, so memory does not grow with the number of items. An exception thrown by
/// `read` or `work` ends the run after every output before it has been written, and is
/// rethrown. With one job everything runs on the calling thread.
template <class In, class Out>
RunEnd RunOrdered(int jobs, const std::function<bool(In&)>& read,
                  const std::function<void(In&, Out&)>& work,
                  const std::function<bool(Out&)>& write, const RunControl& control = {}) {
    detail::OrderedRun<In, Out> run(jobs, read, work, write, control);
    return jobs <= 1 ? run.RunSerial() : run.RunParallel();
}

}  // namespace explore
