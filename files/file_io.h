#pragma once

// Reading a file whole within a size cap, and writing one so that a failure never leaves a
// damaged file behind. Every reader and Qt-free writer of the program goes through these two.

#include <cstddef>
#include <string>
#include <string_view>

namespace files {

/// Largest file each reader takes in. Genuine design files are a few kilobytes and measured
/// cards some hundred kilobytes; a larger file is refused before it is read.
constexpr std::size_t kMaxDesignFileBytes = 1024 * 1024;     ///< both design formats
constexpr std::size_t kMaxCardFileBytes = 16 * 1024 * 1024;  ///< dynamometer card files
constexpr std::size_t kMaxCaseFileBytes = 1024 * 1024;       ///< zelk-cli --case JSON

struct ReadResult {
    enum class Status {
        Read,        ///< bytes holds the whole file
        CannotOpen,  ///< missing, a folder, no permission...
        TooLarge,    ///< larger than the cap; nothing was read
        Failed       ///< an error while reading
    };
    Status status = Status::CannotOpen;
    std::string bytes;
    std::string message;  ///< one line naming the file and what was wrong

    bool ok() const { return status == Status::Read; }
};

/// Reads the whole file at `path` when it is no larger than `cap` bytes. The size is checked
/// before anything is read, and again while reading (a file that grows meanwhile is refused).
ReadResult ReadWholeFile(const std::string& path, std::size_t cap);

struct WriteResult {
    enum class Status {
        Written,
        ReadOnly,    ///< the file exists and is marked read-only (or its file system is)
        NotRegular,  ///< the path names a folder, a device or another special file
        Failed       ///< any other failure: no folder, no permission, disk full...
    };
    Status status = Status::Failed;
    std::string message;  ///< "cannot write PATH: reason", one line
    std::string reason;   ///< the reason alone ("the file is read-only", "No space left...")

    bool ok() const { return status == Status::Written; }
};

/// The file that a write to `path` replaces: symbolic links are followed to the file they name,
/// which need not exist yet. Fails without touching anything when that file exists and is not a
/// regular file, or is read-only, or when its folder does not exist.
WriteResult ResolveWriteTarget(const std::string& path, std::string& target);

/// Writes `bytes` as the new content of `path`: into a new file beside the target, flushed to
/// the disk and then renamed over it, so that the target holds either its old or its whole new
/// content. A symbolic link keeps pointing at the file it names, which gets the new content; an
/// existing file keeps its permissions. On failure the partial file is removed.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

/// The texts of the messages above, in the language in force: "%s" stands for the file, the
/// folder, the size or the reason. English until the program sets the user's language; the
/// numbers are the string-table identifiers of the same texts.
struct FileMessageTexts {
    std::string cannotOpen = "cannot open %s: %s";    // 5680
    std::string cannotRead = "cannot read %s: %s";    // 5681
    std::string cannotWrite = "cannot write %s: %s";  // 5682
    std::string isFolder = "it is a folder";          // 5683
    std::string tooLarge =
        "the file is larger than %s, the most this kind of file may hold";  // 5684
    std::string noFileName = "no file name";                                // 5685
    std::string noFolder = "the folder %s does not exist";                  // 5686
    std::string notRegular = "it is not a regular file";                    // 5687
    std::string readOnly = "the file is read-only";                         // 5688
    std::string noSuchFile = "No such file or directory";                   // 5691
    std::string permissionDenied = "Permission denied";                     // 5692
    std::string diskFull = "No space left on device";                       // 5693
};
const FileMessageTexts& GetFileMessageTexts();
/// Called on the user-interface thread when the language changes, before any file is read.
void SetFileMessageTexts(const FileMessageTexts& texts);

namespace test_seam {
/// Makes every later write of WriteFileAtomically fail once `bytes` bytes have gone to the
/// disk, as a full disk does (tests of the writers use it where no small file system can be
/// mounted). A negative value ends the failures.
void FailWritesAfter(long long bytes);
}  // namespace test_seam

}  // namespace files
