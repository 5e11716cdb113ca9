#include "runtime/FactsFile.h"

#include "runtime/FactTable.h"
#include "runtime/FileRead.h"
#include "runtime/RuntimeState.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSrc = " from the Fact File";

const std::pair<std::string, FactTable> kAwkwardLines[] = {
    {"King2Knight$1$100$EndGame\n", {{"King2Knight", "1", "100", "EndGame", kSrc}}},
    {"a$b$c$d\r\ne$f$g$h", {{"a", "b", "c", "d", kSrc}, {"e", "f", "g", "h", kSrc}}},
    {"\n \t\n\r\n\r\na$b$c$d\n\n", {{"a", "b", "c", "d", kSrc}}},
    {"a$b$c\nname\n", {{"a", "b", "c", "", kSrc}, {"name", "", "", "", kSrc}}},
    {"$\n", {{"", "", "", "", kSrc}}},
    {"a$b$c$", {{"a", "b", "c", "", kSrc}}},
    {"KRKInLine$TRUE$100$EndGame$ from the User\n",
     {{"KRKInLine", "TRUE", "100", "EndGame", " from the User", kSrc}}},
    {"a$b$c$d$e$f\n", {{"a", "b", "c", "d", "e", "f", kSrc}}},
    // "$" as the last byte of a sixteen-byte span and the first of the next ones.
    {"0123456789abcde$0123456789abcde$$x\n",
     {{"0123456789abcde", "0123456789abcde", "", "x", kSrc}}},
    {std::string(33, 'a') + "$" + std::string(31, 'b') + "$c\r\n",
     {{std::string(33, 'a'), std::string(31, 'b'), "c", "", kSrc}}},
    {"$$$$$\n", {{"", "", "", "", "", "", kSrc}}},
    {"a$$b\n", {{"a", "", "b", "", kSrc}}},
    {" a $ b $c$d \r\r\n", {{" a ", " b ", "c", "d \r", kSrc}}},
    // A last line that is only Ctrl-Z ends the file; anywhere else it is a field.
    {"a$b$c$d\r\n\x1A", {{"a", "b", "c", "d", kSrc}}},
    {"a$b$c$d\n\x1A\r\n", {{"a", "b", "c", "d", kSrc}}},
    {"\x1A\na$b$c$d\n", {{"\x1A", "", "", "", kSrc}, {"a", "b", "c", "d", kSrc}}},
    {"a$b$c$d\x1A", {{"a", "b", "c", "d\x1A", kSrc}}},
    {"", {}},
};

class FactsFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRuntimeState(); }
    void TearDown() override { ResetRuntimeState(); }
    TempFolder m_folder;
};

TEST_F(FactsFileTest, TextJoinsFieldsWithDollarAndEndsEveryLine) {
    const std::pair<FactTable, std::string> cases[] = {
        {{}, ""},
        {{{"Game", "Safe", "100.000000", "EndGame"}}, "Game$Safe$100.000000$EndGame\n"},
        {{{"one"}}, "one\n"},
        {{{}}, "\n"},
        {{{"a$b", "", "c"}}, "a$b$$c\n"},
        {{{"x", "y"}, {"x", "y"}}, "x$y\nx$y\n"},
    };
    for (const auto& [rows, text] : cases) {
        EXPECT_EQ(FactsFileText(rows), text);
    }
}

TEST_F(FactsFileTest, WriteTableFileReplacesTheFile) {
    const std::string path = m_folder.Write("Facts.cnf", "old$line$1$X\nmore\n");
    ASSERT_TRUE(WriteTableFile(path, {{"KRKInLine", "TRUE ", "100.000000", "EndGame"}}));
    EXPECT_EQ(ReadBytes(path), "KRKInLine$TRUE $100.000000$EndGame\n");
    ASSERT_TRUE(WriteTableFile(path, {}));
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(m_folder.Listing(), "Facts.cnf\n");
}

// The file is written as it is formed, through a buffer: a table far larger than the buffer,
// and a field larger than it, arrive whole and in order.
TEST_F(FactsFileTest, WriteTableFileWritesALargeTableWhole) {
    FactTable rows;
    for (int i = 0; i < 30000; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({"Fact" + n, "value" + n, "100.000000", "Other"});
    }
    rows.insert(rows.begin() + 1000, FactRow{std::string(600000, 'v'), "x"});
    const std::string path = m_folder.File("Facts.cnf");
    ASSERT_TRUE(WriteTableFile(path, rows));
    EXPECT_EQ(ReadBytes(path), FactsFileText(rows));
    EXPECT_EQ(ReadFactsFile(path).size(), rows.size());
}

TEST_F(FactsFileTest, WriteTableFileFailureKeepsTheOldFile) {
    const std::string old = m_folder.Write("Facts.cnf", "old\n");
    m_folder.Write("plain", "");
    EXPECT_FALSE(WriteTableFile(m_folder.File("missing/Facts.cnf"), {{"a"}}));
    EXPECT_FALSE(WriteTableFile(m_folder.File("plain/Facts.cnf"), {{"a"}}));
    EXPECT_EQ(ReadBytes(old), "old\n");
    EXPECT_EQ(m_folder.Listing(), "Facts.cnf\nplain\n");
}

TEST_F(FactsFileTest, ReadFactRowsOfAwkwardLines) {
    for (const auto& [text, rows] : kAwkwardLines) {
        std::istringstream in(text);
        EXPECT_EQ(ReadFactRows(in), rows) << text;
    }
}

// A file reads as the same text read as a stream: the awkward lines, and large files whose
// lines cross the reader's pieces, vary in length and are long enough to end a piece alone.
TEST_F(FactsFileTest, ReadFactsFileReadsAsTheStreamReader) {
    for (const auto& [text, rows] : kAwkwardLines) {
        EXPECT_EQ(ReadFactsFile(m_folder.Write("awkward.cnf", text)), rows) << text;
    }
    std::string varied;
    for (int i = 0; i < 20000; ++i) {
        const std::string n = std::to_string(i);
        varied += "Fact" + n + "$" + std::string(static_cast<std::size_t>(i % 97), 'v') + "$" + n +
                  (i % 5 == 0 ? "\r\n" : "\n") + (i % 7 == 0 ? "\n \n" : "");
    }
    std::string longLines = "short$1\n";
    for (const std::size_t size : {65535u, 65536u, 65537u, 200000u}) {
        longLines += "long$" + std::string(size, 'x') + "$end\n";
        longLines += "$between\n";
    }
    // Few short lines first, then rows far longer: the table still holds every row.
    std::string shortThenLong;
    for (int i = 0; i < 2000; ++i) {
        shortThenLong += "s$" + std::to_string(i) + "\n";
    }
    for (int i = 0; i < 300; ++i) {
        shortThenLong += std::string(3000, 'w') + "$" + std::to_string(i) + "\n";
    }
    for (const std::string* text : {&varied, &longLines, &shortThenLong}) {
        std::istringstream in(*text);
        const FactTable expected = ReadFactRows(in);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(ReadFactsFile(m_folder.Write("large.cnf", *text)), expected);
    }
}

// Short lines are split where their line end and "$" are found in the same 16-byte looks: a
// "\n", a "\r\n" or a "$" on either side of a look's edge, lines near the 64-byte limit, and
// the same lines where too few bytes follow them for a look (the file's last ones), read as
// the stream reader reads them.
TEST_F(FactsFileTest, ShortLinesAtTheEdgesOfEachLookReadAsTheStreamReader) {
    const std::string filler = "Fact1$value1$100.000000$Other1\n";
    std::string text;
    for (const std::size_t at :
         {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 47u, 48u, 49u, 62u, 63u, 64u, 65u, 66u}) {
        const std::string before(at, 'a');
        for (const std::string& line :
             {before + "\n", before + "\r\n", before + "$b\n", before + "$\n", "$" + before + "$\n",
              before + "$$\r\n", std::string(at, '$') + "\n", std::string(at, ' ') + "\n"}) {
            text += filler + line + filler + filler + line + line;
        }
    }
    for (const std::string& ending :
         {std::string(), filler, filler + "a$b", std::string("a$b\r"), std::string("\x1A")}) {
        const std::string file = text + ending;
        std::istringstream in(file);
        const FactTable expected = ReadFactRows(in);
        ASSERT_GT(expected.size(), 300u);
        EXPECT_EQ(ReadFactsFile(m_folder.Write("edges.cnf", file)), expected) << ending;
    }
}

// Lines across the read's pieces: ending exactly at a piece's end, a "\r" last in one piece
// and its "\n" first in the next, a last line without "\n", and lines longer than a piece, in
// every piece size from one byte up and in the reader's own piece size.
TEST_F(FactsFileTest, LinesAcrossPiecesReadAsTheStreamReader) {
    std::string lines;
    for (int i = 0; i < 12; ++i) {
        lines += "Fact" + std::to_string(i) + "$v$" +
                 std::string(static_cast<std::size_t>(i * 9), 'x') + (i % 3 == 0 ? "\r\n" : "\n");
    }
    lines += "last$line$without$end";
    std::istringstream in(lines);
    const FactTable expected = ReadFactRows(in);
    const std::string path = m_folder.Write("pieces.cnf", lines);
    for (std::size_t piece = 1; piece <= lines.size() + 1; ++piece) {
        ASSERT_EQ(ReadFactsFileInPieces(path, piece), expected) << "piece size " << piece;
    }

    // The reader's own pieces: a line ends exactly at the first piece's end, then a "\r" ends
    // the second piece and its "\n" begins the third.
    const std::string filler = "Fact1$value1$100.000000$Other1\n";
    std::string atPieces;
    while (atPieces.size() + filler.size() <= kFileReadPieceSize) {
        atPieces += filler;
    }
    atPieces += std::string(kFileReadPieceSize - atPieces.size() - 1, 'e') + "\n";
    ASSERT_EQ(atPieces.size(), kFileReadPieceSize);
    while (atPieces.size() + filler.size() < 2 * kFileReadPieceSize) {
        atPieces += filler;
    }
    atPieces += std::string(2 * kFileReadPieceSize - atPieces.size() - 1, 'c') + "\r";
    ASSERT_EQ(atPieces.size(), 2 * kFileReadPieceSize);
    atPieces += "\n" + filler + "a$b";
    std::istringstream atPiecesIn(atPieces);
    const FactTable atPiecesRows = ReadFactRows(atPiecesIn);
    const FactTable read = ReadFactsFile(m_folder.Write("at-pieces.cnf", atPieces));
    EXPECT_EQ(read, atPiecesRows);
    ASSERT_GT(read.size(), 2u);
    EXPECT_EQ(read.back(), (FactRow{"a", "b", "", "", kSrc}));
}

// Random files of short and long lines, blank ones, "\r", "\x1A" and runs of "$", read in
// random piece sizes, give what the stream reader gives.
TEST_F(FactsFileTest, RandomFilesInRandomPiecesReadAsTheStreamReader) {
    std::mt19937 random(21);
    const std::string path = m_folder.File("random.cnf");
    for (int trial = 0; trial < 300; ++trial) {
        std::string text;
        const std::size_t lineCount = random() % 60;
        for (std::size_t i = 0; i < lineCount; ++i) {
            const auto kind = random() % 20;
            const std::size_t length = kind == 0 ? 60 + random() % 400 : random() % 70;
            for (std::size_t k = 0; k < length; ++k) {
                text += "aaab $$\r\t\x1A"[random() % 10];
            }
            text += random() % 4 == 0 ? "\r\n" : "\n";
        }
        if (random() % 3 == 0 && !text.empty()) {
            text.pop_back(); // a last line without its "\n"
        }
        std::istringstream in(text);
        const FactTable expected = ReadFactRows(in);
        m_folder.Write("random.cnf", text);
        const std::size_t piece = random() % 4 == 0 ? kFileReadPieceSize : 1 + random() % 200;
        ASSERT_EQ(ReadFactsFileInPieces(path, piece), expected)
            << "trial " << trial << ", piece size " << piece;
    }
}

TEST_F(FactsFileTest, MergeReplacesRowsOfTheSameNameAndCluster) {
    g_facts = {{"King2Knight", "3", "100.000000", "EndGame", " from the User"},
               {" King2Knight ", "2", "90.000000", " EndGame", " from the User"},
               {"King2Knight", "2", "100.000000", "Other", " from the User"},
               {"King2Rook", "1", "100.000000", "EndGame", " from the User"},
               {"king2knight", "1", "100.000000", "EndGame", " from the User"}};
    const std::string path = m_folder.Write("mine.cnf", "King2Knight$1$100$EndGame\r\n"
                                                        "Game$Safe$100$EndGame\n"
                                                        " Game$Lost$50$EndGame");
    MergeFactsFromFile(path);
    EXPECT_EQ(g_facts, (FactTable{{"King2Knight", "2", "100.000000", "Other", " from the User"},
                                  {"King2Rook", "1", "100.000000", "EndGame", " from the User"},
                                  {"king2knight", "1", "100.000000", "EndGame", " from the User"},
                                  {"King2Knight", "1", "100", "EndGame", kSrc},
                                  {"Game", "Safe", "100", "EndGame", kSrc},
                                  {" Game", "Lost", "50", "EndGame", kSrc}}));
}

TEST_F(FactsFileTest, MergeToleratesShortRowsInTheTable) {
    g_facts = {{"A"}, {"A", "1", "100"}, {}, {"B", "1", "100", "C"}};
    MergeFactRows(g_facts, {{"A", "2", "100", "", kSrc}});
    EXPECT_EQ(g_facts, (FactTable{{}, {"B", "1", "100", "C"}, {"A", "2", "100", "", kSrc}}));
}

TEST_F(FactsFileTest, MergeOfAFileThatCannotBeReadChangesNothing) {
    const FactTable before = {{"A", "1", "100.000000", "EndGame", " from the User"}};
    g_facts = before;
    MergeFactsFromFile(m_folder.File("missing.cnf"));
    MergeFactsFromFile(m_folder.Path().string());
    MergeFactsFromFile(m_folder.Write("empty.cnf", ""));
    MergeFactsFromFile(m_folder.Write("blank.cnf", "\r\n  \n"));
    EXPECT_EQ(g_facts, before);
}

// The consultation's write: every row loses its field [4], whether a marked source text of a
// row read from a file or a stored one, and the file holds the rows as they are then.
TEST_F(FactsFileTest, WriteWithoutSourcesDropsFieldFourThenWrites) {
    const std::string read = m_folder.Write(
        "in.cnf", "Game$Safe$100.000000$EndGame\na$b\nKRKInLine$TRUE$100$EndGame$ from the "
                  "User$more\n" +
                      std::string(70000, 'w') + "$1$2$3\n");
    FactTable rows = ReadFactsFile(read);
    rows.push_back({"x", "y", "100", "C", " from the User"});
    rows.push_back({"short", "row"});
    rows.push_back({});
    rows.push_back({"a", "b", "c", "d", kSrc, kSrc});
    FactTable dropped = rows;
    DropSourceColumn(dropped);
    const std::string path = m_folder.File("Facts.cnf");
    ASSERT_TRUE(WriteTableFileWithoutSources(path, rows));
    EXPECT_EQ(rows, dropped);
    EXPECT_EQ(ReadBytes(path), FactsFileText(dropped));
    EXPECT_EQ(ReadBytes(path).substr(0, 67), "Game$Safe$100.000000$EndGame\na$b$$\nKRKInLine$TRUE$"
                                             "100$EndGame$more$");
    EXPECT_FALSE(WriteTableFileWithoutSources(m_folder.File("missing/Facts.cnf"), rows));
}

TEST_F(FactsFileTest, WrittenRowsReadBackWithTheSourceAppended) {
    const FactTable rows = {{"Game", "Safe", "100.000000", "EndGame"},
                            {"KRKInLine", "TRUE", "100", "EndGame", " from the User"}};
    const std::string path = m_folder.File("Facts.cnf");
    ASSERT_TRUE(WriteTableFile(path, rows));
    EXPECT_EQ(ReadFactsFile(path),
              (FactTable{{"Game", "Safe", "100.000000", "EndGame", kSrc},
                         {"KRKInLine", "TRUE", "100", "EndGame", " from the User", kSrc}}));
    EXPECT_TRUE(ReadFactsFile(m_folder.File("missing.cnf")).empty());
}

} // namespace
