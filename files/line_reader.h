#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace files {

/// Longest line a line reader takes (a batch case is some hundred bytes).
constexpr std::size_t kMaxLineBytes = 1024 * 1024;

/// Reads a file, or the standard input, one line at a time through a fixed buffer: a file of
/// any length is read in memory that does not grow with it. A line longer than the cap is
/// refused with a message naming the file and the line.
class LineReader {
public:
    enum class Status {
        kLine,    ///< `line` holds the next line, without its line feed (and carriage return)
        kEnd,     ///< no more lines
        kFailed,  ///< cannot open or read, or a line too long: see Message()
    };

    /// Opens `path`; "-" is the standard input. A folder is refused.
    explicit LineReader(const std::string& path, std::size_t cap = kMaxLineBytes);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    Status Next(std::string& line);
    /// Number of the line last given, from 1.
    std::uint64_t LineNumber() const { return m_lineNumber; }
    /// One line naming the file (and the line) and what was wrong.
    const std::string& Message() const { return m_message; }
    /// The name the reader goes by in messages ("standard input" for "-").
    const std::string& Name() const { return m_name; }

private:
    bool fill();

    std::string m_name;
    std::size_t m_cap;
    int m_fd = -1;
    bool m_ownsFd = false;
    bool m_atEnd = false;
    std::string m_buffer;
    std::size_t m_start = 0;  // first unread byte of m_buffer
    std::uint64_t m_lineNumber = 0;
    std::string m_message;
};

}  // namespace files
