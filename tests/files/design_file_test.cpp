#include "files/design_file.h"

#include "base/language.h"
#include "base/string_table.h"
#include "design_test_support.h"
#include "files/file_io.h"
#include "full_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using ZelkEngine::DesignCase;

class DesignFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("zelk-files-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code error;
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(m_dir, error);
    }
    std::string path(const char* name) const { return (m_dir / name).string(); }
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path m_dir;
};

TEST_F(DesignFile, SaveAndOpenRestoreEverything) {
    const DesignCase design = files_test::unusualDesign();
    const base::ZelkOptions options = files_test::unusualOptions();
    const std::string file = path("well.zlk");
    const files::SaveResult saved = files::SaveDesignFile(file, design, options);
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(contents(file).rfind("Version:Zelk3.1.0.0\r\nTitle:", 0), 0u);

    DesignCase read;
    base::ZelkOptions readOptions;
    const files::OpenResult opened = files::OpenDesignFile(file, read, readOptions);
    ASSERT_TRUE(opened.ok()) << opened.message;
    EXPECT_EQ(opened.format, files::DesignFormat::KeyedText);
    files_test::expectSameDesign(read, design);
    EXPECT_EQ(readOptions, options);
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(DesignFile, ChoosesTheReaderByTheFirstLine) {
    struct Row {
        const char* name;
        std::string content;
        files::OpenResult::Status status;
        files::DesignFormat format;
    };
    const Row rows[] = {
        {"current", "Version:Zelk3.1.0.0\nTitle:Keyed\n", files::OpenResult::Status::Opened,
         files::DesignFormat::KeyedText},
        {"older_three", "Version:Zelk3.0.10\r\nTitle:Keyed\r\n", files::OpenResult::Status::Opened,
         files::DesignFormat::KeyedText},
        {"version_two", "Version:Zelk2.0\nTitle:Old\n", files::OpenResult::Status::NotADesign,
         files::DesignFormat::Legacy},
        {"empty", "", files::OpenResult::Status::NotADesign, files::DesignFormat::Legacy},
        {"binary", contents(files_test::dataDir() + "/legacy/legacy-full.zlk"),
         files::OpenResult::Status::Opened, files::DesignFormat::Legacy},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = path("in.zlk");
        write(file, row.content);
        DesignCase design;
        design.m_title = "before";
        base::ZelkOptions options;
        const files::OpenResult result = files::OpenDesignFile(file, design, options);
        EXPECT_EQ(result.status, row.status) << result.message;
        EXPECT_EQ(result.format, row.format);
        if (!result.ok()) {
            EXPECT_EQ(design.m_title, "before");
            EXPECT_FALSE(result.message.empty());
        }
    }
}

TEST_F(DesignFile, AValueThatCannotBeReadRefusesTheFileNamingLineAndKey) {
    struct Row {
        const char* lines;
        int textId;
        const char* message;  // after the path
    };
    const Row rows[] = {
        {"Title:x\r\nPumpDepth:5000 ft\r\n", files::kDesignValueNotANumber,
         ", line 3: PumpDepth holds \"5000 ft\", which is not a number."},
        {"RodNumber:76.5\n", files::kDesignValueNotInRange,
         ", line 2: RodNumber holds \"76.5\"; it must be a whole number from 0 to 2147483647."},
        {"Title:x\rTitle:y\rNumTubingAnchorData:-2\r", files::kDesignValueNotInRange,
         ", line 4: NumTubingAnchorData holds \"-2\"; it must be a whole number from 0 to 4096."},
        {"StrokeRate:1e999\n", files::kDesignValueOutOfRange,
         ", line 2: StrokeRate holds \"1e999\", which is out of range."},
        {"SmallLengthUnits:LB\n", files::kDesignValueNotAUnit,
         ", line 2: SmallLengthUnits names \"LB\", which is not a unit for it. Use one of: FT, "
         "IN, M, CM, MM, YD, MILE, KM."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lines);
        const std::string file = path("damaged.zlk");
        write(file, std::string("Version:Zelk3.1.0.0\n") + row.lines);
        DesignCase design = files_test::unusualDesign();
        base::ZelkOptions options = files_test::unusualOptions();
        const files::OpenResult result = files::OpenDesignFile(file, design, options);
        EXPECT_EQ(result.status, files::OpenResult::Status::Refused);
        EXPECT_EQ(result.textId, row.textId);
        EXPECT_EQ(result.message, file + row.message);
        ASSERT_GE(result.textArguments.size(), 4u);
        EXPECT_EQ(result.textArguments[0], file);
        // Nothing already in the window is lost.
        files_test::expectSameDesign(design, files_test::unusualDesign());
        EXPECT_EQ(options, files_test::unusualOptions());
    }
}

TEST_F(DesignFile, RefusalTextsAreThoseOfTheStringTable) {
    for (int id : {files::kDesignValueNotANumber, files::kDesignValueNotInRange,
                   files::kDesignValueOutOfRange, files::kDesignValueNotAUnit}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(files::DesignRefusalEnglishText(id),
                  base::StringTable::builtIn().text(id, base::kEnglish));
        EXPECT_NE(base::StringTable::builtIn().text(id, base::kSpanish),
                  base::StringTable::builtIn().text(id, base::kEnglish));
    }
}

TEST_F(DesignFile, MissingFileChangesNothingAndSaysWhy) {
    DesignCase design = files_test::unusualDesign();
    base::ZelkOptions options;
    const files::OpenResult result = files::OpenDesignFile(path("absent.zlk"), design, options);
    EXPECT_EQ(result.status, files::OpenResult::Status::CannotOpen);
    EXPECT_NE(result.message.find("absent.zlk"), std::string::npos);
    files_test::expectSameDesign(design, files_test::unusualDesign());
    EXPECT_EQ(files::OpenDesignFile(m_dir.string(), design, options).status,
              files::OpenResult::Status::CannotOpen);
}

TEST_F(DesignFile, AFailedSaveLeavesThePreviousFile) {
    const std::string file = path("keep.zlk");
    write(file, "previous contents");
    if (::geteuid() == 0) {
        // root writes into read-only folders; a path through a plain file fails for everyone.
        const files::SaveResult result =
            files::SaveDesignFile(file + "/inside.zlk", DesignCase(), base::ZelkOptions());
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.message.empty());
    } else {
        fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
        const files::SaveResult result =
            files::SaveDesignFile(file, DesignCase(), base::ZelkOptions());
        fs::permissions(m_dir, fs::perms::owner_all);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.message.empty());
    }
    EXPECT_EQ(contents(file), "previous contents");

    const files::SaveResult intoFolder =
        files::SaveDesignFile(m_dir.string(), DesignCase(), base::ZelkOptions());
    EXPECT_FALSE(intoFolder.ok);
    const files::SaveResult noFolder =
        files::SaveDesignFile(path("missing/sub.zlk"), DesignCase(), base::ZelkOptions());
    EXPECT_FALSE(noFolder.ok);
    EXPECT_NE(noFolder.message.find("sub.zlk"), std::string::npos);
}

TEST_F(DesignFile, AReadOnlyDesignIsNotOverwrittenAndALinkedOneIsWrittenWhereItPoints) {
    const std::string locked = path("locked.zlk");
    write(locked, "previous contents");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    const files::SaveResult refused =
        files::SaveDesignFile(locked, DesignCase(), base::ZelkOptions());
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.readOnly);
    EXPECT_NE(refused.message.find("read-only"), std::string::npos) << refused.message;
    EXPECT_EQ(contents(locked), "previous contents");

    fs::create_directories(m_dir / "wells");
    write(path("wells/real.zlk"), "previous contents");
    fs::create_symlink("wells/real.zlk", m_dir / "shortcut.zlk");
    DesignCase design;
    design.m_title = "through the link";
    const files::SaveResult saved =
        files::SaveDesignFile(path("shortcut.zlk"), design, base::ZelkOptions());
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_FALSE(saved.readOnly);
    EXPECT_TRUE(fs::is_symlink(m_dir / "shortcut.zlk"));
    DesignCase read;
    base::ZelkOptions options;
    ASSERT_TRUE(files::OpenDesignFile(path("wells/real.zlk"), read, options).ok());
    EXPECT_EQ(read.m_title, "through the link");
}

TEST_F(DesignFile, ASaveOntoAFullDiskKeepsThePreviousFile) {
    testsupport::FullFolder full;
    ASSERT_FALSE(full.path().empty());
    const std::string file = full.file("well.zlk");
    DesignCase small;
    small.m_title = "fits";
    ASSERT_TRUE(files::SaveDesignFile(file, small, base::ZelkOptions()).ok);
    full.fill();
    // Two hundred anchor depths make a file larger than the space left.
    DesignCase large = files_test::unusualDesign();
    large.m_tubingAnchorCatcherState.assign(231, 1234.5);
    const files::SaveResult result = files::SaveDesignFile(file, large, base::ZelkOptions());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.readOnly);
    EXPECT_NE(result.message.find("well.zlk"), std::string::npos);
    DesignCase read;
    base::ZelkOptions options;
    ASSERT_TRUE(files::OpenDesignFile(file, read, options).ok());
    EXPECT_EQ(read.m_title, "fits");
    EXPECT_EQ(full.listing(), "well.zlk\n");
}

TEST_F(DesignFile, AFileLargerThanAnyDesignIsRefusedUnread) {
    const std::string file = path("large.zlk");
    write(file, "Version:Zelk3.1.0.0\r\nTitle:Large\r\n");
    fs::resize_file(file, files::kMaxDesignFileBytes + 1);
    DesignCase design;
    design.m_title = "before";
    base::ZelkOptions options;
    const files::OpenResult result = files::OpenDesignFile(file, design, options);
    EXPECT_EQ(result.status, files::OpenResult::Status::CannotOpen);
    EXPECT_NE(result.message.find("larger than 1 MB"), std::string::npos) << result.message;
    EXPECT_EQ(design.m_title, "before");
    fs::resize_file(file, files::kMaxDesignFileBytes);
    EXPECT_TRUE(files::OpenDesignFile(file, design, options).ok());
    EXPECT_EQ(design.m_title, "Large");
}

TEST_F(DesignFile, SaveReplacesAnExistingFile) {
    const std::string file = path("over.zlk");
    write(file, "old");
    DesignCase design;
    design.m_title = "new";
    ASSERT_TRUE(files::SaveDesignFile(file, design, base::ZelkOptions()).ok);
    DesignCase read;
    base::ZelkOptions options;
    ASSERT_TRUE(files::OpenDesignFile(file, read, options).ok());
    EXPECT_EQ(read.m_title, "new");
}

}  // namespace
