#include "files/file_io.h"

#include "base/language.h"
#include "files/file_messages.h"
#include "full_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using files::ReadResult;
using files::WriteResult;

class FileIo : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("zelk-file-io-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code error;
        fs::remove_all(m_dir, error);
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static unsigned modeOf(const std::string& file) {
        struct stat info {};
        ::stat(file.c_str(), &info);
        return info.st_mode & 07777u;
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

TEST_F(FileIo, ReadsWithinTheCapAndRefusesLargerFilesUnread) {
    const std::string file = path("cap.txt");
    write(file, std::string(100, 'a'));
    const ReadResult exact = files::ReadWholeFile(file, 100);
    ASSERT_TRUE(exact.ok()) << exact.message;
    EXPECT_EQ(exact.bytes, std::string(100, 'a'));

    const ReadResult over = files::ReadWholeFile(file, 99);
    EXPECT_EQ(over.status, ReadResult::Status::TooLarge);
    EXPECT_TRUE(over.bytes.empty());
    EXPECT_NE(over.message.find("cap.txt"), std::string::npos);
    EXPECT_NE(over.message.find("larger than"), std::string::npos);

    // A huge sparse file is refused by its size, before a byte is read; an endless device by
    // what it yields.
    const std::string huge = path("huge.zlk");
    write(huge, "");
    fs::resize_file(huge, 64ull << 30);
    EXPECT_EQ(files::ReadWholeFile(huge, files::kMaxDesignFileBytes).status,
              ReadResult::Status::TooLarge);
    EXPECT_EQ(files::ReadWholeFile("/dev/zero", 1000).status, ReadResult::Status::TooLarge);

    const ReadResult missing = files::ReadWholeFile(path("absent"), 100);
    EXPECT_EQ(missing.status, ReadResult::Status::CannotOpen);
    EXPECT_NE(missing.message.find("absent"), std::string::npos);
    EXPECT_EQ(files::ReadWholeFile(m_dir.string(), 100).status, ReadResult::Status::CannotOpen);
}

TEST_F(FileIo, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    const std::string file = path("new.txt");
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(files::WriteFileAtomically(file, "first").ok());
    EXPECT_EQ(contents(file), "first");
    EXPECT_EQ(modeOf(file), 0644u);
    ::umask(mask);

    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(files::WriteFileAtomically(file, "second").ok());
    EXPECT_EQ(contents(file), "second");
    EXPECT_EQ(modeOf(file), 0640u);
    EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

TEST_F(FileIo, WritesThroughSymbolicLinksAndKeepsThem) {
    fs::create_directories(m_dir / "real");
    write(path("real/design.zlk"), "old");
    fs::create_symlink("real/design.zlk", m_dir / "relative.zlk");
    fs::create_symlink(m_dir / "relative.zlk", m_dir / "chain.zlk");
    fs::create_symlink("real/absent.zlk", m_dir / "dangling.zlk");

    ASSERT_TRUE(files::WriteFileAtomically(path("chain.zlk"), "new").ok());
    EXPECT_TRUE(fs::is_symlink(m_dir / "chain.zlk"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "relative.zlk"));
    EXPECT_EQ(contents(path("real/design.zlk")), "new");

    // A link to a file that does not exist yet creates that file.
    ASSERT_TRUE(files::WriteFileAtomically(path("dangling.zlk"), "made").ok());
    EXPECT_TRUE(fs::is_symlink(m_dir / "dangling.zlk"));
    EXPECT_EQ(contents(path("real/absent.zlk")), "made");

    std::string target;
    ASSERT_TRUE(files::ResolveWriteTarget(path("chain.zlk"), target).ok());
    EXPECT_TRUE(fs::equivalent(target, m_dir / "real/design.zlk"));

    fs::create_symlink("loop-b", m_dir / "loop-a");
    fs::create_symlink("loop-a", m_dir / "loop-b");
    EXPECT_EQ(files::WriteFileAtomically(path("loop-a"), "x").status, WriteResult::Status::Failed);
}

TEST_F(FileIo, RefusesReadOnlyFilesFoldersAndSpecialFilesUntouched) {
    const std::string locked = path("locked.zlk");
    write(locked, "keep");
    ::chmod(locked.c_str(), 0444);
    fs::create_symlink("locked.zlk", m_dir / "to-locked.zlk");
    for (const std::string& file : {locked, path("to-locked.zlk")}) {
        const WriteResult result = files::WriteFileAtomically(file, "lost");
        EXPECT_EQ(result.status, WriteResult::Status::ReadOnly) << file;
        EXPECT_NE(result.message.find("read-only"), std::string::npos);
    }
    EXPECT_EQ(contents(locked), "keep");

    struct Row {
        std::string path;
        WriteResult::Status status;
        const char* says;
    };
    const Row rows[] = {
        {m_dir.string(), WriteResult::Status::NotRegular, "folder"},
        {"/dev/null", WriteResult::Status::NotRegular, "not a regular file"},
        {"/dev/full", WriteResult::Status::NotRegular, "not a regular file"},
        {path("missing/sub.zlk"), WriteResult::Status::Failed, "does not exist"},
        {locked + "/inside", WriteResult::Status::Failed, "Not a directory"},
        {"", WriteResult::Status::Failed, "no file name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const WriteResult result = files::WriteFileAtomically(row.path, "x");
        EXPECT_EQ(result.status, row.status);
        EXPECT_NE(result.message.find(row.says), std::string::npos) << result.message;
    }
    EXPECT_EQ(entries(), 2u);
}

TEST_F(FileIo, AWriteThatFailsPartWayLeavesTheOldFileAndNoPartialOne) {
    testsupport::FullFolder full;
    ASSERT_FALSE(full.path().empty());
    const std::string file = full.file("report.pdf");
    ASSERT_TRUE(files::WriteFileAtomically(file, "old report").ok());
    full.fill();
    SCOPED_TRACE(full.mounted() ? "on a full tmpfs" : "with the injected failure");

    const WriteResult result = files::WriteFileAtomically(file, std::string(20000, 'n'));
    EXPECT_EQ(result.status, WriteResult::Status::Failed);
    EXPECT_NE(result.message.find("No space left"), std::string::npos) << result.message;
    EXPECT_EQ(contents(file), "old report");
    EXPECT_EQ(full.listing(), "report.pdf\n");

    // What fits is written.
    ASSERT_TRUE(files::WriteFileAtomically(file, std::string(1000, 's')).ok());
    EXPECT_EQ(contents(file), std::string(1000, 's'));
}

// The messages follow the language in force; the table's English texts are the built-in ones.
TEST_F(FileIo, MessagesAreToldInTheLanguageInForce) {
    const std::string missing = path("missing.zlk");
    const std::string nowhere = path("no/such/folder/a.zlk");
    const std::string folder = path("folder");
    fs::create_directories(folder);
    const std::string english[] = {files::ReadWholeFile(missing, 1024).message,
                                   files::WriteFileAtomically(nowhere, "x").message,
                                   files::ReadWholeFile(folder, 1024).message};
    base::setCurrentLanguage(base::kSpanish);
    files::LoadFileMessageTexts();
    const std::string spanish[] = {files::ReadWholeFile(missing, 1024).message,
                                   files::WriteFileAtomically(nowhere, "x").message,
                                   files::ReadWholeFile(folder, 1024).message};
    base::setCurrentLanguage(base::kEnglish);
    files::LoadFileMessageTexts();
    EXPECT_EQ(english[0], "cannot open " + missing + ": No such file or directory");
    EXPECT_EQ(english[1], "cannot write " + nowhere + ": the folder " + path("no/such/folder") +
                              " does not exist");
    EXPECT_EQ(english[2], "cannot open " + folder + ": it is a folder");
    EXPECT_EQ(spanish[0], "no se puede abrir " + missing + ": No existe el archivo o la carpeta");
    EXPECT_EQ(spanish[1], "no se puede escribir " + nowhere + ": la carpeta " +
                              path("no/such/folder") + " no existe");
    EXPECT_EQ(spanish[2], "no se puede abrir " + folder + ": es una carpeta");
    EXPECT_EQ(files::ReadWholeFile(missing, 1024).message, english[0]);
}

}  // namespace
