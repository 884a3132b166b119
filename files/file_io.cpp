#include "files/file_io.h"

#include "base/text_format.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

std::atomic<long long> g_failWritesAfter{-1};

FileMessageTexts& texts() {
    static FileMessageTexts instance;
    return instance;
}

// The system's reason, in the user's language for the ones a user meets most.
std::string reason(int error) {
    switch (error) {
        case ENOENT:
            return texts().noSuchFile;
        case EACCES:
            return texts().permissionDenied;
        case ENOSPC:
            return texts().diskFull;
        default:
            return std::strerror(error);
    }
}

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB"
                                  : std::to_string(bytes / 1024) + " KB";
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

WriteResult failure(WriteResult::Status status, const std::string& path, const std::string& why) {
    WriteResult result;
    result.status = status;
    result.message = base::formatText(texts().cannotWrite, {path, why});
    result.reason = why;
    return result;
}

// Writes everything, going on after interruptions and short writes.
bool writeAll(int fd, std::string_view bytes) {
    long long budget = g_failWritesAfter.load();
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = bytes.size() - done;
        if (budget >= 0) {
            if (budget == 0) {
                errno = ENOSPC;
                return false;
            }
            if (static_cast<long long>(chunk) > budget) {
                chunk = static_cast<std::size_t>(budget);
            }
        }
        const ssize_t written = ::write(fd, bytes.data() + done, chunk);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
        if (budget >= 0) {
            budget -= written;
        }
    }
    return true;
}

// A new file beside the target that no one else has opened; the mode lets the umask apply as
// it would to the target itself.
int createTemporaryBeside(const std::string& target, std::string& temporary) {
    std::random_device device;
    static const char kDigits[] = "0123456789abcdef";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (unsigned value = device(), i = 0; i < 8; ++i, value >>= 4) {
            suffix.push_back(kDigits[value & 0xFu]);
        }
        temporary = parentOf(target) + "/." + nameOf(target) + "." + suffix + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool isReadOnly(const std::string& path, const struct stat& info) {
    // A file with no write permission for anyone is read-only even for the administrator, who
    // could write it regardless.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return true;
    }
    return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

}  // namespace

const FileMessageTexts& GetFileMessageTexts() {
    return texts();
}

void SetFileMessageTexts(const FileMessageTexts& replacement) {
    texts() = replacement;
}

ReadResult ReadWholeFile(const std::string& path, std::size_t cap) {
    ReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.message = base::formatText(texts().cannotOpen, {path, reason(errno)});
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.message = base::formatText(texts().cannotOpen, {path, reason(errno)});
        ::close(fd);
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.message = base::formatText(texts().cannotOpen, {path, texts().isFolder});
        ::close(fd);
        return result;
    }
    const auto tooLarge = [&] {
        result.status = ReadResult::Status::TooLarge;
        result.bytes.clear();
        result.message = base::formatText(
            texts().cannotOpen, {path, base::formatText(texts().tooLarge, {sizeText(cap)})});
    };
    if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > cap) {
        tooLarge();
        ::close(fd);
        return result;
    }
    if (S_ISREG(info.st_mode)) {
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    // Read one byte past the cap at most: a pipe or a growing file shows its excess that way.
    char buffer[65536];
    for (;;) {
        const std::size_t room = cap + 1 - result.bytes.size();
        const ssize_t count = ::read(fd, buffer, room < sizeof buffer ? room : sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = ReadResult::Status::Failed;
            result.message = base::formatText(texts().cannotRead, {path, reason(errno)});
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (count == 0) {
            break;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(count));
        if (result.bytes.size() > cap) {
            tooLarge();
            ::close(fd);
            return result;
        }
    }
    ::close(fd);
    result.status = ReadResult::Status::Read;
    return result;
}

WriteResult ResolveWriteTarget(const std::string& path, std::string& target) {
    if (path.empty()) {
        return failure(WriteResult::Status::Failed, path, texts().noFileName);
    }
    std::string current = path;
    // As many links as the system itself follows before it gives up.
    for (int links = 0; links < 40; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                return failure(WriteResult::Status::Failed, path, reason(errno));
            }
            struct stat folder {};
            const std::string parent = parentOf(current);
            if (::stat(parent.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
                return failure(WriteResult::Status::Failed, path,
                               base::formatText(texts().noFolder, {parent}));
            }
            target = current;
            return WriteResult{WriteResult::Status::Written, std::string(), std::string()};
        }
        if (S_ISLNK(info.st_mode)) {
            std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1,
                             '\0');
            const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
            if (length < 0) {
                return failure(WriteResult::Status::Failed, path, reason(errno));
            }
            link.resize(static_cast<std::size_t>(length));
            current =
                (!link.empty() && link.front() == '/') ? link : parentOf(current) + "/" + link;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            return failure(WriteResult::Status::NotRegular, path, texts().isFolder);
        }
        if (!S_ISREG(info.st_mode)) {
            return failure(WriteResult::Status::NotRegular, path, texts().notRegular);
        }
        if (isReadOnly(current, info)) {
            return failure(WriteResult::Status::ReadOnly, path, texts().readOnly);
        }
        target = current;
        return WriteResult{WriteResult::Status::Written, std::string(), std::string()};
    }
    return failure(WriteResult::Status::Failed, path, reason(ELOOP));
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::string target;
    WriteResult resolved = ResolveWriteTarget(path, target);
    if (!resolved.ok()) {
        return resolved;
    }
    std::string temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) {
        return failure(WriteResult::Status::Failed, path, reason(errno));
    }
    const auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return failure(WriteResult::Status::Failed, path, reason(error));
    };
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        // The new file takes the old one's place with its permissions and, where allowed, owner.
        if (::fchmod(fd, existing.st_mode & 07777) != 0) {
            return abandon(errno);
        }
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            errno = 0;  // only the administrator may give a file away; keep ours
        }
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        return abandon(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(WriteResult::Status::Failed, path, reason(error));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failure(WriteResult::Status::Failed, path, reason(error));
    }
    // The rename itself reaches the disk with its folder.
    const int folder = ::open(parentOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return WriteResult{WriteResult::Status::Written, std::string(), std::string()};
}

namespace test_seam {
void FailWritesAfter(long long bytes) {
    g_failWritesAfter.store(bytes < 0 ? -1 : bytes);
}
}  // namespace test_seam

}  // namespace files
