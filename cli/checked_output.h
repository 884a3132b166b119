#pragma once

#include <streambuf>
#include <vector>

namespace cli {

/// The program's standard output through a buffer of its own that writes to the file
/// descriptor and keeps the first write error, so that a full disk or a closed pipe is noticed
/// rather than taken for success. While it exists, std::cout writes through it.
class CheckedStandardOutput : public std::streambuf {
public:
    CheckedStandardOutput();
    ~CheckedStandardOutput() override;
    CheckedStandardOutput(const CheckedStandardOutput&) = delete;
    CheckedStandardOutput& operator=(const CheckedStandardOutput&) = delete;

    /// Writes what is buffered; returns 0 when everything reached the output, otherwise the
    /// error number of the first write that failed.
    int Finish();

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();

    std::vector<char> m_buffer;
    std::streambuf* m_previous = nullptr;
    int m_error = 0;
};

}  // namespace cli
