/*
 * Checks how explanation lines are built, collected and saved. AddExplanationLine and
 * ExplainFactFromFile append to the global g_explanation, the latter drawing on the rows in
 * g_facts, while WriteExplanationFile saves the list it is handed. Because of those globals the
 * fixture resets the runtime state before and after every test.
 */
#include "runtime/Explanation.h"

#include "runtime/RuntimeState.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class ExplanationTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRuntimeState(); }
    void TearDown() override { ResetRuntimeState(); }
};

TEST_F(ExplanationTest, AddExplanationLineCompletesTheLineAndAppendsACopy) {
    struct Case {
        std::string start;
        double cnf;
        std::string suffix;
        std::string expected;
    };
    // The number is cut at its decimal point and not rounded to a whole: 62.5 gives "62", and -0.4
    // gives "-0" with its sign kept.
    const Case cases[] = {
        {"\nKing2Knight is <= 1 CNF ", 100.0, " from the User",
         "\nKing2Knight is <= 1 CNF 100 from the User\n"},
        {"Game is Safe CNF ", 62.5, "", "Game is Safe CNF 62\n"},
        {"A is x CNF ", 0.0, "", "A is x CNF 0\n"},
        {"A is x CNF ", 99.9999999, "", "A is x CNF 100\n"}, // "%f" rounds, then the cut
        {"A is x CNF ", -0.4, "", "A is x CNF -0\n"},
        {"Game is ", 100.0, " from the Default Value", "Game is 100 from the Default Value\n"},
        {"\nOverall CNF is ", 100.0, "", "\nOverall CNF is 100\n"},
    };
    ExplanationList expected;
    for (const Case& c : cases) {
        std::string line = c.start;
        AddExplanationLine(line, c.cnf, c.suffix);
        EXPECT_EQ(line, c.expected);
        expected.push_back(c.expected);
    }
    // The list is not cleared between cases, so it must hold all the lines in call order.
    EXPECT_EQ(g_explanation, expected);
}

TEST_F(ExplanationTest, ExplainFactFromFileUsesTheFirstFactOfTheName) {
    struct Case {
        std::string cnfText;
        std::string expected;
    };
    // The stored text is cut at its point as well. ".5" has nothing before the point, which leaves
    // two blanks in a row in the line.
    const Case cases[] = {
        {"62.500000", "Game is Safe CNF 62 from the Fact File"},
        {"100", "Game is Safe CNF 100 from the Fact File"},
        {".5", "Game is Safe CNF  from the Fact File"},
    };
    for (const Case& c : cases) {
        g_explanation.clear();
        // The name is compared without its outer blanks, so " Game " matches, and the earlier of
        // the two matching rows supplies the value.
        g_facts = {{"King2Rook", "2", "100", "EndGame"},
                   {" Game ", "Safe", c.cnfText, "EndGame", " from the Fact File"},
                   {"Game", "Lost", "100", "EndGame", " from the Fact File"}};
        ExplainFactFromFile("Game");
        EXPECT_EQ(g_explanation, ExplanationList{c.expected});
    }
}

TEST_F(ExplanationTest, ExplainFactFromFileWithoutAFactOrFields) {
    // A row with nothing but a name still gives a line: the absent value and number read as empty,
    // and the source text appears although the row has none.
    g_facts = {{"Game "}};
    ExplainFactFromFile("Lost");
    EXPECT_TRUE(g_explanation.empty());
    ExplainFactFromFile("Game");
    EXPECT_EQ(g_explanation, ExplanationList{"Game is  CNF  from the Fact File"});
}

TEST_F(ExplanationTest, FileHoldsTheLinesThenOneLineBreak) {
    TempFolder folder;
    const std::string path = folder.File("Explanation.dat");
    // Lines are written back to back with nothing between them, then one "\n" ends the file. A
    // line break between two entries therefore comes from the entries themselves, and an empty
    // list gives a file of a single "\n".
    const std::pair<ExplanationList, std::string> cases[] = {
        {{"\nA is > 2 CNF 100 from the User\n", "\nOverall CNF is 100\n"},
         "\nA is > 2 CNF 100 from the User\n\nOverall CNF is 100\n\n"},
        {{"Game is Safe CNF 62 from the Fact File", "\nOverall CNF is 100\n"},
         "Game is Safe CNF 62 from the Fact File\nOverall CNF is 100\n\n"},
        {{"\nOverall CNF is 100\n"}, "\nOverall CNF is 100\n\n"},
        {{}, "\n"},
    };
    for (const auto& [lines, bytes] : cases) {
        ASSERT_TRUE(WriteExplanationFile(path, lines));
        EXPECT_EQ(ReadBytes(path), bytes);
    }
    // Repeated writes replace the same file and leave no other file beside it.
    EXPECT_EQ(folder.Listing(), "Explanation.dat\n");
}

TEST_F(ExplanationTest, FailedWriteReportsFalse) {
    TempFolder folder;
    folder.Write("file", "old");
    EXPECT_FALSE(WriteExplanationFile(folder.File("missing/Explanation.dat"), {"x\n"}));
    EXPECT_FALSE(WriteExplanationFile(folder.File("file/Explanation.dat"), {"x\n"}));
    // The plain file standing where a folder is needed keeps its content after the failed write.
    EXPECT_EQ(ReadBytes(folder.File("file")), "old");
    EXPECT_EQ(folder.Listing(), "file\n");
}

} // namespace
