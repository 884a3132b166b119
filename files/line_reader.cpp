#include "files/line_reader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {
constexpr std::size_t kChunk = 64 * 1024;
}

LineReader::LineReader(const std::string& path, std::size_t cap)
    : m_name(path == "-" ? std::string("standard input") : path), m_cap(cap) {
    if (path == "-") {
        m_fd = STDIN_FILENO;
        return;
    }
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        m_message = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    m_ownsFd = true;
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        m_message = "cannot open " + path + ": " +
                    (S_ISDIR(info.st_mode) ? std::string("it is a folder") : std::strerror(errno));
        ::close(m_fd);
        m_fd = -1;
    }
}

LineReader::~LineReader() {
    if (m_ownsFd && m_fd >= 0) {
        ::close(m_fd);
    }
}

bool LineReader::fill() {
    if (m_start > 0) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    const std::size_t old = m_buffer.size();
    m_buffer.resize(old + kChunk);
    for (;;) {
        const ssize_t count = ::read(m_fd, &m_buffer[old], kChunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            m_message = "cannot read " + m_name + ": " + std::strerror(errno);
            m_buffer.resize(old);
            return false;
        }
        m_buffer.resize(old + static_cast<std::size_t>(count));
        m_atEnd = count == 0;
        return true;
    }
}

LineReader::Status LineReader::Next(std::string& line) {
    if (m_fd < 0 || !m_message.empty()) {
        return Status::kFailed;
    }
    std::size_t searched = m_start;
    for (;;) {
        const std::size_t end = m_buffer.find('\n', searched);
        if (end != std::string::npos || (m_atEnd && m_start < m_buffer.size())) {
            const std::size_t stop = end == std::string::npos ? m_buffer.size() : end;
            std::size_t length = stop - m_start;
            if (length > 0 && m_buffer[m_start + length - 1] == '\r') {
                --length;
            }
            ++m_lineNumber;
            if (length > m_cap) {
                m_message = m_name + ":" + std::to_string(m_lineNumber) +
                            ": the line is longer than " + std::to_string(m_cap / 1024) +
                            " KB, the most a line may hold";
                return Status::kFailed;
            }
            line.assign(m_buffer, m_start, length);
            m_start = end == std::string::npos ? m_buffer.size() : end + 1;
            return Status::kLine;
        }
        if (m_atEnd) {
            return Status::kEnd;
        }
        if (m_buffer.size() - m_start > m_cap + 1) {
            ++m_lineNumber;
            m_message = m_name + ":" + std::to_string(m_lineNumber) + ": the line is longer than " +
                        std::to_string(m_cap / 1024) + " KB, the most a line may hold";
            return Status::kFailed;
        }
        searched = m_buffer.size();
        const std::size_t before = m_start;
        if (!fill()) {
            return Status::kFailed;
        }
        searched -= before;  // fill() moved the unread bytes to the front
    }
}

}  // namespace files
