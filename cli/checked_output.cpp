#include "cli/checked_output.h"

#include <cerrno>
#include <iostream>
#include <unistd.h>

namespace cli {

CheckedStandardOutput::CheckedStandardOutput() : m_buffer(64 * 1024) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    std::cout.flush();
    m_previous = std::cout.rdbuf(this);
}

CheckedStandardOutput::~CheckedStandardOutput() {
    writeBuffered();
    std::cout.rdbuf(m_previous);
}

int CheckedStandardOutput::Finish() {
    writeBuffered();
    return m_error;
}

bool CheckedStandardOutput::writeBuffered() {
    const char* next = pbase();
    const char* const end = pptr();
    // After a failure nothing more is written: the output is incomplete either way.
    while (m_error == 0 && next < end) {
        const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(end - next));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_error = errno;
            break;
        }
        next += written;
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}

CheckedStandardOutput::int_type CheckedStandardOutput::overflow(int_type c) {
    if (!writeBuffered()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CheckedStandardOutput::sync() {
    return writeBuffered() ? 0 : -1;
}

}  // namespace cli
