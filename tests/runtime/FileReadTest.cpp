#include "runtime/FileRead.h"

#include "runtime/DataFile.h"
#include "runtime/FactsFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Paths that are not regular files, each made in the folder and named "Facts.cnf". A pipe
// without a writer would block a plain open for good; /dev/zero never ends.
struct SpecialPath {
    const char* name;
    void (*make)(const fs::path& path);
};

void PrintTo(const SpecialPath& special, std::ostream* os) {
    *os << special.name;
}

const SpecialPath kSpecialPaths[] = {
    {"Missing", [](const fs::path&) {}},
    {"Folder", [](const fs::path& path) { fs::create_directory(path); }},
    {"NamedPipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }},
    {"LinkToPipe",
     [](const fs::path& path) {
         ASSERT_EQ(::mkfifo((path.string() + ".fifo").c_str(), 0666), 0);
         fs::create_symlink(path.filename().string() + ".fifo", path);
     }},
    {"LinkToZeroDevice", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    {"DanglingLink", [](const fs::path& path) { fs::create_symlink("nowhere", path); }},
};

class SpecialPathTest : public ::testing::TestWithParam<SpecialPath> {
protected:
    void SetUp() override { GetParam().make(path_); }
    TempFolder folder_;
    fs::path path_ = folder_.Path() / "Facts.cnf";
};

TEST_P(SpecialPathTest, CannotBeOpenedAndReadsAsNothing) {
    const std::string path = path_.string();
    EXPECT_EQ(ReadRegularFile(path), std::nullopt);
    EXPECT_TRUE(ReadFactsFile(path).empty());
    EXPECT_TRUE(ReadDataFile(path).empty());
    EXPECT_EQ(ScanExternalSources(path), 0u);
    EXPECT_TRUE(ReadFileLines(path).empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, SpecialPathTest, ::testing::ValuesIn(kSpecialPaths),
                         [](const ::testing::TestParamInfo<SpecialPath>& param) {
                             return std::string(param.param.name);
                         });

TEST(ReadRegularFileTest, ReadsRegularFilesAndLinksToThemWhole) {
    TempFolder folder;
    const std::string bytes = std::string("a\0b\r\n\x1A", 6) + std::string(200000, 'x');
    const std::string path = folder.Write("Kelvaroth.dat", bytes);
    fs::create_symlink("Kelvaroth.dat", folder.Path() / "link.dat");
    EXPECT_EQ(ReadRegularFile(path), bytes);
    EXPECT_EQ(ReadRegularFile(folder.File("link.dat")), bytes);
    EXPECT_EQ(ReadRegularFile(folder.Write("empty.dat", "")), "");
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
    EXPECT_EQ(ReadFileLines(folder.Write("d", "one\n\x1a\r\n")), Lines{"one"}); // closing Ctrl-Z
}

} // namespace
