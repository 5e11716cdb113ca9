#include "runtime/FileRead.h"

#include "runtime/DataFile.h"
#include "runtime/FactsFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>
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

// The file is read in pieces of 64 KiB: lines, carriage returns and the closing Ctrl-Z that
// straddle or end at a piece's edge read as ReadTextLine reads the whole text.
TEST(ReadFileLinesTest, PiecewiseReadAgreesWithReadTextLine) {
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<std::string> contents = {"",         "\n",          "a",           "\r",
                                         "\x1A",     "\x1A\n",      "\x1A\r\n",    "\x1A\r",
                                         "a\n\x1A",  "a\n\x1A\n\n", "\x1A\nb",     "\x1A\x1A\n",
                                         "\n\x1A\n", "a\r\r\n",     "\x1A\n\x1A\n"};
    for (const std::string tail : {"\n\x1A\n", "\r\n\x1A", "\n\x1A\nz", "\r\nb\n", "\n\n"}) {
        for (std::size_t before = kPiece - 4; before <= kPiece + 1; ++before) {
            contents.push_back(std::string(before, 'x') + tail);
        }
    }
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial) {
        std::string text(trial % 3 == 0 ? kPiece - random() % 8 : 0, 'y');
        for (std::size_t n = random() % 40; n > 0; --n) {
            text += "ab\r\n\x1A"[random() % 5];
        }
        contents.push_back(text);
    }
    TempFolder folder;
    for (const std::string& text : contents) {
        std::istringstream in(text);
        std::vector<std::string> expected;
        for (std::string line; ReadTextLine(in, line);) {
            expected.push_back(line);
        }
        ASSERT_EQ(ReadFileLines(folder.Write("lines.txt", text)), expected)
            << ::testing::PrintToString(text.substr(text.size() < 12 ? 0 : text.size() - 12));
    }
}

} // namespace
