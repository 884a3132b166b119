#include "explore/ordered_runner.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using explore::RunControl;
using explore::RunEnd;
using explore::RunOrdered;

// Items 0..count-1; the work squares them after a pause that varies from item to item, so that
// later items often finish first.
struct Numbers {
    explicit Numbers(int items) : count(items) {}
    int count;
    int next = 0;
    std::vector<long> written;

    RunEnd Run(int jobs, const RunControl& control = {},
               const std::function<void(int&, long&)>& work = {}) {
        return RunOrdered<int, long>(
            jobs,
            [&](int& item) {
                if (next == count) {
                    return false;
                }
                item = next++;
                return true;
            },
            work ? work : std::function<void(int&, long&)>([](int& item, long& out) {
                std::this_thread::sleep_for(std::chrono::microseconds((item * 7919) % 300));
                out = static_cast<long>(item) * item;
            }),
            [&](long& out) {
                written.push_back(out);
                return true;
            },
            control);
    }
};

std::vector<long> squares(int count) {
    std::vector<long> values;
    for (long i = 0; i < count; ++i) {
        values.push_back(i * i);
    }
    return values;
}

TEST(OrderedRunner, OutputKeepsTheInputOrderWithAnyNumberOfJobs) {
    for (int jobs : {1, 2, 3, 8}) {
        for (std::size_t block : {1u, 16u}) {
            Numbers numbers(500);
            RunControl control;
            control.m_blockSize = block;
            EXPECT_EQ(numbers.Run(jobs, control), RunEnd::kCompleted);
            EXPECT_EQ(numbers.written, squares(500)) << jobs << " jobs, blocks of " << block;
        }
    }
    Numbers none(0);
    EXPECT_EQ(none.Run(4), RunEnd::kCompleted);
    EXPECT_TRUE(none.written.empty());
}

TEST(OrderedRunner, HoldsAFewBlocksPerJobAtMost) {
    // However slow the writer, the readers wait for it: what is read and not yet written stays
    // within the window of four blocks per job.
    constexpr int kJobs = 3;
    constexpr std::size_t kBlock = 8;
    std::atomic<int> read{0};
    int maxAhead = 0;
    int written = 0;
    RunControl control;
    control.m_blockSize = kBlock;
    RunOrdered<int, int>(
        kJobs,
        [&](int& item) {
            item = read++;
            return item < 2000;
        },
        [](int& item, int& out) { out = item; },
        [&](int&) {
            maxAhead = std::max(maxAhead, read.load() - written);
            ++written;
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            return true;
        },
        control);
    EXPECT_EQ(written, 2000);
    EXPECT_LE(maxAhead, static_cast<int>(4 * kJobs * kBlock + kBlock + 1));
}

TEST(OrderedRunner, AFailureEndsTheRunAfterEverythingBeforeIt) {
    for (int jobs : {1, 4}) {
        Numbers numbers(300);
        EXPECT_THROW(numbers.Run(jobs, {},
                                 [](int& item, long& out) {
                                     if (item == 137) {
                                         throw std::runtime_error("item 137");
                                     }
                                     out = static_cast<long>(item) * item;
                                 }),
                     std::runtime_error);
        EXPECT_EQ(numbers.written, squares(137)) << jobs << " jobs";
    }
    // A read that fails: the items read before it are worked and written.
    for (int jobs : {1, 4}) {
        std::vector<int> written;
        int next = 0;
        EXPECT_THROW((RunOrdered<int, int>(
                         jobs,
                         [&](int& item) {
                             if (next == 41) {
                                 throw std::invalid_argument("line 42");
                             }
                             item = next++;
                             return true;
                         },
                         [](int& item, int& out) { out = item; },
                         [&](int& out) {
                             written.push_back(out);
                             return true;
                         })),
                     std::invalid_argument);
        EXPECT_EQ(written.size(), 41u) << jobs << " jobs";
    }
}

TEST(OrderedRunner, AWriterThatRefusesStopsTheRun) {
    for (int jobs : {1, 4}) {
        int next = 0;
        int written = 0;
        const RunEnd end = RunOrdered<int, int>(
            jobs,
            [&](int& item) {
                item = next++;
                return item < 100000;
            },
            [](int& item, int& out) { out = item; },
            [&](int& out) {
                if (out == 50) {
                    return false;
                }
                ++written;
                return true;
            });
        EXPECT_EQ(end, RunEnd::kStopped);
        EXPECT_EQ(written, 50);
        // Reading stopped soon after: not the whole stream.
        EXPECT_LT(next, 5000) << jobs << " jobs";
    }
}

TEST(OrderedRunner, CancelStopsWithWhatWasWrittenInOrder) {
    for (int jobs : {1, 4}) {
        std::atomic<bool> cancel{false};
        Numbers numbers(100000);
        RunControl control;
        control.m_cancel = &cancel;
        const RunEnd end = numbers.Run(jobs, control, [&](int& item, long& out) {
            if (item == 1000) {
                cancel = true;
            }
            out = static_cast<long>(item) * item;
        });
        EXPECT_EQ(end, RunEnd::kCancelled);
        ASSERT_LT(numbers.written.size(), 100000u);
        const std::vector<long> expected = squares(static_cast<int>(numbers.written.size()));
        EXPECT_EQ(numbers.written, expected) << jobs << " jobs";
    }
}

TEST(OrderedRunner, ProgressIsToldOnTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::uint64_t> told;
    bool otherThread = false;
    RunControl control;
    control.m_progressEvery = std::chrono::milliseconds(1);
    control.m_progress = [&](std::uint64_t written) {
        otherThread = otherThread || std::this_thread::get_id() != caller;
        told.push_back(written);
    };
    Numbers numbers(400);
    numbers.Run(3, control);
    EXPECT_FALSE(otherThread);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 400u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
}

TEST(OrderedRunner, AvailableCoresIsAtLeastOne) {
    EXPECT_GE(explore::AvailableCores(), 1);
}

}  // namespace
