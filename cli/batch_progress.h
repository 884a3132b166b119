#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>

namespace cli {

/// The progress of a batch, sweep or search on standard error: nothing for the first few
/// seconds, then "zelk-cli: 1234 of 5000 cases done (24 %)" rewritten in place on a terminal,
/// a line every few seconds elsewhere. Show() is called often; it writes only when it is time.
class BatchProgress {
public:
    /// Seconds before the first report.
    static constexpr int kQuietSeconds = 3;

    /// `what` names the counted things ("cases", "combinations").
    BatchProgress(std::ostream& err, std::string what);
    ~BatchProgress();
    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

    /// The total when it is known (0: not known).
    void SetTotal(std::uint64_t total) { m_total = total; }
    void Show(std::uint64_t done);
    /// Ends a line rewritten in place.
    void Finish();

private:
    std::ostream& m_err;
    std::string m_what;
    std::uint64_t m_total = 0;
    bool m_terminal;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_next;
};

/// A stream for the messages of one thread of a batch: what it is given goes to `target` at
/// each flush, whole, under one lock that every such stream and BatchProgress share, so that
/// the messages of several threads never mix within a line.
class LockedMessageStream : public std::ostream {
public:
    explicit LockedMessageStream(std::ostream& target);
    ~LockedMessageStream() override;

    /// The lock around every message written to standard error during a batch.
    static std::mutex& Lock();

private:
    class Buffer : public std::stringbuf {
    public:
        explicit Buffer(std::ostream& target) : m_target(target) {}
        int sync() override;

    private:
        std::ostream& m_target;
    };
    Buffer m_buffer;
};

}  // namespace cli
