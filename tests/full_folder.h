#pragma once

// A folder in which a write fails part way, as on a full disk. Where the test may mount file
// systems it is a 64 KB tmpfs filled up to its last 4 KB page; elsewhere the writer's injected
// failure stops every write after 4 KB. Either way a file of more than 4 KB cannot be written
// in it, and one of less can.

#include "files/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

class FullFolder {
public:
    static constexpr long long kFreeBytes = 4096;

    FullFolder() {
        char pattern[] = "/tmp/zelk-full-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            return;
        }
        m_path = pattern;
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=64k,mode=0755") == 0;
        if (!m_mounted) {
            files::test_seam::FailWritesAfter(kFreeBytes);
        }
    }
    ~FullFolder() {
        if (m_mounted) {
            ::umount2(m_path.c_str(), MNT_DETACH);
        } else {
            files::test_seam::FailWritesAfter(-1);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    /// True on a real small file system, false with the injected failure.
    bool mounted() const { return m_mounted; }

    /// Fills the file system (when mounted) so that only its last page stays free. Call it
    /// after putting the files the test starts from into the folder.
    void fill() {
        if (!m_mounted) {
            return;
        }
        const std::string filler = file(".filler");
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        static const char kPage[4096] = {};
        off_t size = 0;
        while (::write(fd, kPage, sizeof kPage) == static_cast<ssize_t>(sizeof kPage)) {
            size += static_cast<off_t>(sizeof kPage);
        }
        // Give back exactly one page.
        static_cast<void>(::ftruncate(fd, size > kFreeBytes ? size - kFreeBytes : 0));
        ::close(fd);
    }

    /// The names in the folder, the filler aside, sorted.
    std::string listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            const std::string name = entry.path().filename().string();
            if (name != ".filler") {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& name : names) {
            text += name + "\n";
        }
        return text;
    }

private:
    std::string m_path;
    bool m_mounted = false;
};

}  // namespace testsupport
