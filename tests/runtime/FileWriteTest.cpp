#include "runtime/FileWrite.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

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

// A path typed without a folder names a file in the current folder, as a plain write takes it.
// Content handed over in pieces of every size, small ones gathered and large ones written at
// once, in any mix, gives the pieces' bytes in their order.
TEST(ReplaceFileContentTest, PiecesOfAnySizeArriveInOrder) {
    constexpr std::size_t kKiB = 1024;
    const struct {
        const char* name;
        std::vector<std::size_t> sizes;
    } cases[] = {
        {"small pieces only", {1, 7, 0, 300}},
        {"a large piece after small ones", {10, 200 * kKiB, 5}},
        {"large pieces back to back", {130 * kKiB, 128 * kKiB, 255 * kKiB, 256 * kKiB}},
        {"pieces that fill the buffer", {128 * kKiB - 1, 128 * kKiB + 1, 1, 256 * kKiB - 1}},
        {"one piece larger than the buffer", {3, 600 * kKiB, 3}},
    };
    TempFolder folder;
    const std::string path = folder.File("Facts.cnf");
    for (const auto& c : cases) {
        std::vector<std::string> pieces;
        std::string expected;
        for (const std::size_t size : c.sizes) {
            pieces.emplace_back(size, static_cast<char>('a' + pieces.size()));
            expected += pieces.back();
        }
        const FileContent content{expected.size(), [&](FileSink& sink) {
                                      for (const std::string& piece : pieces) {
                                          sink.Append(piece);
                                      }
                                  }};
        ASSERT_TRUE(ReplaceFileContent(path, content)) << c.name;
        EXPECT_TRUE(ReadBytes(path) == expected) << c.name;
    }
}

TEST(ReplaceFileTextTest, WritesAPathWithoutAFolderInTheCurrentOne) {
    TempFolder folder;
    const fs::path original = fs::current_path();
    fs::current_path(folder.Path());
    const bool created = ReplaceFileText("Facts.cnf", "first\n");
    const bool replaced = ReplaceFileText("Facts.cnf", "second\n");
    fs::current_path(original);
    EXPECT_TRUE(created);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(ReadBytes(folder.File("Facts.cnf")), "second\n");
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

// Writes far past a small file-size limit with SIGXFSZ at its default, so the kernel itself
// ends the process during the write of the new content.
[[noreturn]] void WriteUntilKilled(const std::string& path) {
    const rlimit noCore{0, 0};
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    ReplaceFileText(path, std::string(1024 * 1024, 'x'));
    std::_Exit(0);
}

// A writer killed midway leaves the old file and nothing else.
TEST(ReplaceFileTextDeathTest, KilledMidwayLeavesNothingBehind) {
    TempFolder folder;
    const std::string path = folder.Write("Facts.cnf", "old\n");
    EXPECT_EXIT(WriteUntilKilled(path), ::testing::KilledBySignal(SIGXFSZ), "");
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

} // namespace
