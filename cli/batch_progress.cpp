#include "cli/batch_progress.h"

#include <cstdio>
#include <ostream>
#include <unistd.h>

namespace cli {

BatchProgress::BatchProgress(std::ostream& err, std::string what)
    : m_err(err),
      m_what(std::move(what)),
      m_terminal(::isatty(STDERR_FILENO) != 0),
      m_start(std::chrono::steady_clock::now()),
      m_next(m_start + std::chrono::seconds(kQuietSeconds)) {}

BatchProgress::~BatchProgress() {
    Finish();
}

void BatchProgress::Show(std::uint64_t done) {
    const auto now = std::chrono::steady_clock::now();
    if (now < m_next) {
        return;
    }
    const std::lock_guard<std::mutex> guard(LockedMessageStream::Lock());
    char line[160];
    if (m_total > 0) {
        std::snprintf(
            line, sizeof line, "zelk-cli: %llu of %llu %s done (%d %%)",
            static_cast<unsigned long long>(done), static_cast<unsigned long long>(m_total),
            m_what.c_str(),
            static_cast<int>(100.0 * static_cast<double>(done) / static_cast<double>(m_total)));
    } else {
        std::snprintf(line, sizeof line, "zelk-cli: %llu %s done",
                      static_cast<unsigned long long>(done), m_what.c_str());
    }
    m_err << (m_terminal ? "\r" : "") << line << (m_terminal ? "" : "\n") << std::flush;
    m_shown = true;
    m_next = now + (m_terminal ? std::chrono::milliseconds(250) : std::chrono::seconds(5));
}

void BatchProgress::Finish() {
    if (m_shown && m_terminal) {
        const std::lock_guard<std::mutex> guard(LockedMessageStream::Lock());
        m_err << '\n' << std::flush;
    }
    m_shown = false;
}

LockedMessageStream::LockedMessageStream(std::ostream& target)
    : std::ostream(&m_buffer), m_buffer(target) {}

LockedMessageStream::~LockedMessageStream() {
    m_buffer.pubsync();
}

std::mutex& LockedMessageStream::Lock() {
    static std::mutex lock;
    return lock;
}

int LockedMessageStream::Buffer::sync() {
    const std::string text = str();
    if (!text.empty()) {
        const std::lock_guard<std::mutex> guard(Lock());
        m_target << text << std::flush;
        str(std::string());
    }
    return 0;
}

}  // namespace cli
