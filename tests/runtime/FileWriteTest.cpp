#include "runtime/FileWrite.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(ReplaceFileTextTest, CreatesAndReplacesWithoutLeavingATemporary) {
    TempFolder folder;
    const std::string path = folder.File("Facts.cnf");
    ASSERT_TRUE(ReplaceFileText(path, "first\n"));
    EXPECT_EQ(ReadBytes(path), "first\n");
    ASSERT_TRUE(ReplaceFileText(path, ""));
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(folder.Listing(), "Facts.cnf\n");
}

TEST(ReplaceFileTextTest, KeepsThePermissionsOfTheOldFile) {
    TempFolder folder;
    const std::string path = folder.Write("Facts.cnf", "old");
    const fs::perms perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, perms);
    ASSERT_TRUE(ReplaceFileText(path, "new"));
    EXPECT_EQ(fs::status(path).permissions(), perms);
}

TEST(ReplaceFileTextTest, ReplacesTheTargetOfASymbolicLink) {
    TempFolder folder;
    const std::string target = folder.Write("real.cnf", "old");
    const std::string link = folder.File("link.cnf");
    fs::create_symlink(target, link);
    ASSERT_TRUE(ReplaceFileText(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(folder.Listing(), "link.cnf\nreal.cnf\n");
}

TEST(ReplaceFileTextTest, PathsThatCannotBeWrittenGiveFalse) {
    TempFolder folder;
    folder.Write("plain", "old");
    fs::create_directory(folder.Path() / "folder");
    for (const std::string& path :
         {folder.File("missing/Facts.cnf"), folder.File("plain/Facts.cnf"), folder.File("folder"),
          std::string()}) {
        EXPECT_FALSE(ReplaceFileText(path, "text")) << path;
    }
    EXPECT_EQ(ReadBytes(folder.File("plain")), "old");
    EXPECT_EQ(folder.Listing(), "folder\nplain\n");
}

// The temporary file's name must not outgrow the file system's limit when the target's name
// already reaches it.
TEST(ReplaceFileTextTest, WritesFilesWhoseNamesAreAsLongAsAllowed) {
    TempFolder folder;
    const std::string replaced = std::string(251, 'r') + ".cnf"; // 255 bytes
    const std::string created = std::string(251, 'c') + ".cnf";
    ASSERT_EQ(ReadBytes(folder.Write(replaced, "old")), "old");
    ASSERT_TRUE(ReplaceFileText(folder.File(replaced), "new"));
    ASSERT_TRUE(ReplaceFileText(folder.File(created), "made"));
    EXPECT_EQ(ReadBytes(folder.File(replaced)), "new");
    EXPECT_EQ(ReadBytes(folder.File(created)), "made");
    EXPECT_EQ(folder.Listing(), created + "\n" + replaced + "\n");
}

// A file that cannot be opened for writing is not replaced behind its protection. Root may
// write any file, so the write runs as an unprivileged user then, in a child process.
TEST(ReplaceFileTextDeathTest, LeavesAWriteProtectedFileAsItIs) {
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms::all);
    const std::string path = folder.Write("Facts.cnf", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) {
                std::_Exit(2);
            }
            std::_Exit(ReplaceFileText(path, "new") ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.Listing(), "Facts.cnf\n");
}

// A write that runs out of room (here: past the process's file-size limit) must leave the old
// file as it was and no temporary behind.
TEST(ReplaceFileTextTest, FailedWriteKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.Write("Facts.cnf", "old\n");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1024;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = ReplaceFileText(path, std::string(64 * 1024, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), "old\n");
    EXPECT_EQ(folder.Listing(), "Facts.cnf\n");
}

TEST(AppendFileTextTest, AppendsAndCreates) {
    TempFolder folder;
    const std::string path = folder.File("Kelvaroth.dat");
    ASSERT_TRUE(AppendFileText(path, "a\n"));
    ASSERT_TRUE(AppendFileText(path, "b"));
    EXPECT_EQ(ReadBytes(path), "a\nb");
    EXPECT_FALSE(AppendFileText(folder.File("missing/Kelvaroth.dat"), "a\n"));
}

TEST(ReadTextLineTest, StripsOneCarriageReturnPerLine) {
    std::istringstream in("a\r\nb\r\r\n\r\n\nlast");
    std::vector<std::string> lines;
    std::string line;
    while (ReadTextLine(in, line)) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b\r", "", "", "last"}));
}

TEST(ReadFileLinesTest, ReadsEveryLineLikeReadTextLine) {
    TempFolder folder;
    using Lines = std::vector<std::string>;
    EXPECT_EQ(ReadFileLines(folder.Write("a", "one\r\n\ntwo\n  \nlast")),
              (Lines{"one", "", "two", "  ", "last"}));
    EXPECT_EQ(ReadFileLines(folder.Write("b", "one\n\n")), (Lines{"one", ""}));
    EXPECT_EQ(ReadFileLines(folder.Write("c", "")), Lines{});
    EXPECT_EQ(ReadFileLines(folder.File("missing")), Lines{});
    EXPECT_EQ(ReadFileLines(folder.Path().string()), Lines{}); // a folder reads as nothing
}

} // namespace
