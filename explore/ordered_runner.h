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
    using Clock = std::chrono::steady_clock;
    const auto cancelled = [&] {
        return control.m_cancel != nullptr && control.m_cancel->load(std::memory_order_relaxed);
    };
    std::uint64_t written = 0;
    Clock::time_point nextProgress = Clock::now() + control.m_progressEvery;
    const auto tellProgress = [&](bool always) {
        if (control.m_progress && (always || Clock::now() >= nextProgress)) {
            control.m_progress(written);
            nextProgress = Clock::now() + control.m_progressEvery;
        }
    };

    if (jobs <= 1) {
        In in{};
        Out out{};
        for (;;) {
            if (cancelled()) {
                tellProgress(true);
                return RunEnd::kCancelled;
            }
            if (!read(in)) {
                break;
            }
            work(in, out);
            if (!write(out)) {
                tellProgress(true);
                return RunEnd::kStopped;
            }
            ++written;
            tellProgress(false);
        }
        tellProgress(true);
        return RunEnd::kCompleted;
    }

    struct Block {
        std::vector<In> in;
        std::vector<Out> out;
        std::exception_ptr failure;  // the first item that threw; outputs before it are kept
        std::size_t done = 0;        // outputs worked
    };
    std::mutex lock;
    std::condition_variable workerWake;
    std::condition_variable writerWake;
    std::map<std::uint64_t, Block> finished;  // by sequence number
    std::uint64_t nextSequence = 0;           // given to the next block read
    std::uint64_t inFlight = 0;               // blocks read and not yet written
    const std::uint64_t window = static_cast<std::uint64_t>(jobs) * 4;
    bool sourceEnded = false;
    bool stop = false;
    int running = jobs;

    const auto worker = [&] {
        std::size_t take = 1;  // items to take next
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            workerWake.wait(guard, [&] { return stop || sourceEnded || inFlight < window; });
            if (stop || sourceEnded || cancelled()) {
                break;
            }
            Block block;
            std::exception_ptr readFailure;
            const std::uint64_t sequence = nextSequence;
            try {
                while (block.in.size() < take) {
                    In item{};
                    if (!read(item)) {
                        sourceEnded = true;
                        break;
                    }
                    block.in.push_back(std::move(item));
                }
            } catch (...) {
                readFailure = std::current_exception();
                sourceEnded = true;
            }
            if (block.in.empty() && !readFailure) {
                break;
            }
            ++nextSequence;
            ++inFlight;
            guard.unlock();
            block.out.resize(block.in.size());
            const Clock::time_point started = Clock::now();
            for (; block.done < block.in.size() && !block.failure; ++block.done) {
                if (cancelled()) {
                    break;
                }
                try {
                    work(block.in[block.done], block.out[block.done]);
                } catch (...) {
                    block.failure = std::current_exception();
                    break;
                }
            }
            if (block.done > 0) {
                const double perItem =
                    std::chrono::duration<double>(Clock::now() - started).count() /
                    static_cast<double>(block.done);
                const double fits = perItem > 0.0 ? 0.002 / perItem : 1e9;
                take = fits < 1.0 ? 1
                       : fits > static_cast<double>(control.m_blockSize)
                           ? control.m_blockSize
                           : static_cast<std::size_t>(fits);
            }
            if (!block.failure && block.done == block.in.size()) {
                block.failure = readFailure;  // after the items read before it
            }
            block.in.clear();
            guard.lock();
            finished.emplace(sequence, std::move(block));
            writerWake.notify_one();
        }
        --running;
        writerWake.notify_one();
        workerWake.notify_all();
    };

    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(jobs));
    for (int i = 0; i < jobs; ++i) {
        threads.emplace_back(worker);
    }
    std::exception_ptr failure;
    RunEnd end = RunEnd::kCompleted;
    std::uint64_t nextToWrite = 0;
    {
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            writerWake.wait_for(guard, control.m_progressEvery,
                                [&] { return finished.count(nextToWrite) != 0 || running == 0; });
            auto it = finished.find(nextToWrite);
            if (it == finished.end()) {
                if (running == 0) {
                    break;  // every block read has been written
                }
                guard.unlock();
                tellProgress(false);
                guard.lock();
                continue;
            }
            Block block = std::move(it->second);
            finished.erase(it);
            guard.unlock();
            bool refused = false;
            for (std::size_t i = 0; i < block.done && !refused; ++i) {
                if (write(block.out[i])) {
                    ++written;
                } else {
                    refused = true;
                }
            }
            tellProgress(false);
            guard.lock();
            ++nextToWrite;
            --inFlight;
            const bool cut = refused || block.failure || block.done < block.out.size();
            if (cut && !stop) {
                stop = true;
                end = refused ? RunEnd::kStopped : RunEnd::kCancelled;
                failure = refused ? nullptr : block.failure;
            }
            workerWake.notify_all();
            if (stop) {
                break;
            }
        }
        stop = true;
        workerWake.notify_all();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    tellProgress(true);
    if (failure) {
        std::rethrow_exception(failure);
    }
    if (end == RunEnd::kCompleted && cancelled()) {
        end = RunEnd::kCancelled;
    }
    return end;
}

}  // namespace explore
