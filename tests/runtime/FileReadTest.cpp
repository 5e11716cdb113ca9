#include "runtime/FileRead.h"

#include "runtime/DataFile.h"
#include "runtime/FactsFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kAnySize = std::size_t(1) << 40;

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
    void SetUp() override { GetParam().make(m_path); }
    TempFolder m_folder;
    fs::path m_path = m_folder.Path() / "Facts.cnf";
};

TEST_P(SpecialPathTest, CannotBeOpenedAndReadsAsNothing) {
    const std::string path = m_path.string();
    EXPECT_EQ(ReadRegularFile(path, kAnySize), std::nullopt);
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
    EXPECT_EQ(ReadRegularFile(path, kAnySize), bytes);
    EXPECT_EQ(ReadRegularFile(folder.File("link.dat"), kAnySize), bytes);
    EXPECT_EQ(ReadRegularFile(folder.Write("empty.dat", ""), kAnySize), "");
}

// A file larger than the bound gives nothing: at the bound it is read whole, one byte over it
// is refused, and a sparse file of a terabyte is refused without being read.
TEST(ReadRegularFileTest, RefusesFilesLargerThanTheBound) {
    TempFolder folder;
    const std::string bytes(100000, 'p');
    const std::string path = folder.Write("picture", bytes);
    EXPECT_EQ(ReadRegularFile(path, bytes.size()), bytes);
    EXPECT_EQ(ReadRegularFile(path, bytes.size() - 1), std::nullopt);
    EXPECT_EQ(ReadRegularFile(path, 0), std::nullopt);
    const std::string sparse = folder.File("sparse");
    fs::resize_file(folder.Write("sparse", "x"), std::uintmax_t(1) << 40);
    EXPECT_EQ(ReadRegularFile(sparse, std::size_t(1) << 30), std::nullopt);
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

// The lines of the text as ReadTextLine reads them from a stream.
std::vector<std::string> StreamLines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; ReadTextLine(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> LinesInPieces(const std::string& path, std::size_t pieceSize) {
    std::vector<std::string> lines;
    const LineHandler handler{[&](std::string_view line) { lines.emplace_back(line); }, {}};
    EXPECT_TRUE(ForEachFileLineInPieces(path, handler, pieceSize));
    return lines;
}

// Lines many pieces long, and line ends, carriage returns and the closing Ctrl-Z just before,
// at and after a piece's edge, read the same at every piece size.
TEST(ReadFileLinesTest, LongLinesReadWholeAtEveryPieceSize) {
    TempFolder folder;
    for (const std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(7),
                                    std::size_t(64), std::size_t(4096)}) {
        std::vector<std::string> texts;
        for (const std::size_t length : {piece - 1, piece, piece + 1, 3 * piece + 2, 50 * piece}) {
            const std::string line(length, 'L');
            texts.push_back(line);
            texts.push_back(line + "\n" + line + "\r\n" + line);
            texts.push_back(line + "\r\n\x1A\r\n");
            texts.push_back("a\n" + line + "\r");
            texts.push_back(line + "\r\r\n\x1A\n" + line + "\n\x1A");
        }
        for (const std::string& text : texts) {
            ASSERT_EQ(LinesInPieces(folder.Write("long.txt", text), piece), StreamLines(text))
                << "piece " << piece << ", text of " << text.size() << " bytes";
        }
    }
}

// A declined line is dropped whole, however long, and its neighbours are not touched; the
// handler sees at least the start it was promised. A terabyte hole in a declined line is
// skipped, not read.
TEST(ReadFileLinesTest, DeclinedLinesAreSkippedUnheld) {
    TempFolder folder;
    const std::string drop(3 * kLineStartSize, 'D');
    const std::string keep(3 * kLineStartSize, 'K');
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ShortLinesAreNeverAsked", "Dx\nDy\r\n", {"Dx", "Dy"}},
        {"LongDeclinedLineGoes", "a\n" + drop + "\r\nb\n", {"a", "b"}},
        {"LastDeclinedLineGoes", "a\n" + drop, {"a"}},
        {"DeclinedLineBeforeMark", drop + "\n\x1A\n", {}},
        {"LongWantedLineStays", drop + "\n" + keep + "\n" + drop + "\n", {keep}},
    };
    for (const Case& c : cases) {
        // Every piece is shorter than the long lines, so none of them ends in the bytes at
        // hand when it is judged (a line that does is handed on, and its reader judges it).
        for (const std::size_t piece :
             {std::size_t(1), std::size_t(5), kLineStartSize, std::size_t(100), drop.size() - 1}) {
            std::vector<std::string> lines;
            const LineHandler handler{[&](std::string_view line) { lines.emplace_back(line); },
                                      [&](std::string_view start) {
                                          EXPECT_GE(start.size(), kLineStartSize) << c.name;
                                          return !start.starts_with('D');
                                      }};
            ASSERT_TRUE(ForEachFileLineInPieces(folder.Write("d.txt", c.text), handler, piece));
            EXPECT_EQ(lines, c.lines) << c.name << ", piece " << piece;
        }
    }

    const std::string sparse = folder.Write("sparse.txt", "a\nD");
    fs::resize_file(sparse, std::uintmax_t(1) << 40);
    std::ofstream(sparse, std::ios::in | std::ios::out | std::ios::ate) << "\nb\n";
    std::vector<std::string> lines;
    const LineHandler handler{[&](std::string_view line) { lines.emplace_back(line); },
                              [](std::string_view start) { return start[0] != 'D'; }};
    ASSERT_TRUE(ForEachFileLine(sparse, handler));
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
}

} // namespace
