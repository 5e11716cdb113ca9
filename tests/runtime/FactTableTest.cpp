/*
 * Checks fact lookups, insertion, source lookup and column removal, plus the list of unique names,
 * against exact stored text. Rows are string lists read by position: name, value, cnf, cluster,
 * source. Tests fill the global g_facts directly or through AddFact, then compare results or whole
 * tables, so a stray trim or reformatted number fails. Name lookups trim the stored side only,
 * while GetFactSource compares names exactly as stored.
 */
#include "runtime/FactTable.h"

#include "runtime/RuntimeState.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Resets on both sides of each test because g_facts and g_nameList are globals, so rows from one
// test cannot reach the next.
class FactTableTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRuntimeState(); }
    void TearDown() override { ResetRuntimeState(); }
};

const FactRow kSafe{"Game", "Safe", "80.000000", "EndGame", " from the Rules"};

TEST_F(FactTableTest, LookupsTrimTheStoredNameButNotTheArgument) {
    g_facts = {{" Game ", "Safe", "62.500000", "EndGame", " from the Rules"},
               {"Game", "Lost", "100", "EndGame", " from the User"}};
    EXPECT_TRUE(IsFact("Game"));
    EXPECT_FALSE(IsFact(" Game"));
    EXPECT_FALSE(IsFact("game"));
    EXPECT_EQ(FindFacts("Game"), (FactTable{{"Safe", "62.500000"}, {"Lost", "100"}}));
    EXPECT_TRUE(FindFacts(" Game").empty());
    // Both rows match "Game": GetFactValue takes the last match and GetFirstFactValue the first.
    // Without a match both give "", which looks the same as a stored empty value.
    EXPECT_EQ(GetFactValue("Game"), "Lost");
    EXPECT_EQ(GetFirstFactValue("Game"), "Safe");
    EXPECT_EQ(GetFactValue("King2Rook"), "");
    EXPECT_EQ(GetFirstFactValue("King2Rook"), "");
}

TEST_F(FactTableTest, LookupsCopyFieldsUntrimmedAndToleratePartialRows) {
    // Rows may be shorter than the fields a lookup reads; a missing value or cnf comes back as "".
    g_facts = {{"A"}, {"A", " x "}, {}};
    EXPECT_TRUE(IsFact("A"));
    EXPECT_EQ(FindFacts("A"), (FactTable{{"", ""}, {" x ", ""}}));
    EXPECT_EQ(GetFactValue("A"), " x ");
    EXPECT_EQ(GetFirstFactValue("A"), "");
    EXPECT_TRUE(IsFact("")); // the empty row has an empty name
}

TEST_F(FactTableTest, AddFactAppendsAFiveFieldRow) {
    AddFact("Game", "Safe", 80.0, "EndGame", " from the Rules");
    EXPECT_EQ(g_facts, FactTable{kSafe});
    // The value is part of the match, so a second value under the same name adds a row instead of
    // replacing one.
    AddFact("Game", "Lost", 80.0, "EndGame", " from the Rules");
    ASSERT_EQ(g_facts.size(), 2u);
    EXPECT_EQ(g_facts[1][1], "Lost");
}

TEST_F(FactTableTest, AddFactKeepsTheLowerCnf) {
    struct Case {
        std::string storedCnf;
        double cnf;
        std::string cluster;
        std::string expectedCnf;
    };
    // The stored text is rewritten, with six decimals, only when the new number is strictly lower:
    // " 90xyz" counts as 90, so 62.5 replaces it, while 10 against "abc" (0) does not.
    const Case cases[] = {
        {"80.000000", 50.0, "EndGame", "50.000000"},
        {"80.000000", 90.0, "EndGame", "80.000000"},
        {"80.000000", 80.0, "EndGame", "80.000000"},
        {"80.000000", 50.0, "Other", "50.000000"}, // the cluster takes no part
        {"100", 100.0, "EndGame", "100"},          // the stored text stays character for character
        {"abc", 10.0, "EndGame", "abc"},           // not a number: counts as 0
        {"abc", -1.0, "EndGame", "-1.000000"},
        {" 90xyz", 62.5, "EndGame", "62.500000"}, // the leading number counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedCnf + " / " + std::to_string(c.cnf));
        // The padded name and value must still match, and they keep their blanks and the old
        // source: a match changes field [2] alone.
        g_facts = {{" Game", "Safe ", c.storedCnf, "EndGame", " from the Rules"}};
        AddFact("Game", "Safe", c.cnf, c.cluster, " from the User");
        EXPECT_EQ(g_facts,
                  (FactTable{{" Game", "Safe ", c.expectedCnf, "EndGame", " from the Rules"}}));
    }
}

TEST_F(FactTableTest, AddFactComparesTheValueAsPassed) {
    AddFact("KRKInLine", "TRUE ", 100.0, "EndGame", " from the User");
    // The stored value is trimmed to "TRUE" but the argument keeps its blank, so this call misses
    // the row just added and appends another.
    AddFact("KRKInLine", "TRUE ", 50.0, "EndGame", " from the User");
    ASSERT_EQ(g_facts.size(), 2u);
    EXPECT_EQ(g_facts[0][2], "100.000000");
    EXPECT_EQ(g_facts[1][2], "50.000000");
}

TEST_F(FactTableTest, AddFactLowersOnlyTheFirstMatchAndMendsShortRows) {
    // The first row has no field [2], so lowering must extend it to three fields; the second stays
    // at "90" although -5 is lower too.
    g_facts = {{"A", "1"}, {"A", "1", "90"}};
    AddFact("A", "1", -5.0, "C", "S");
    EXPECT_EQ(g_facts, (FactTable{{"A", "1", "-5.000000"}, {"A", "1", "90"}}));
}

TEST_F(FactTableTest, GetFactSourceComparesUntrimmed) {
    g_facts = {{" King2Knight", "1", "100", "EndGame", " from the Fact File"},
               {"King2Rook", "2", "100", "EndGame"},
               {"KRKInLine", "TRUE ", "100.000000", "EndGame", " from the User"},
               {"KRKInLine", "FALSE", "100.000000", "EndGame", " from the Rules"}};
    const std::pair<std::string, std::string> cases[] = {{"King2Knight", ""},
                                                         {" King2Knight", " from the Fact File"},
                                                         {"King2Rook", ""},
                                                         {"KRKInLine", " from the User"},
                                                         {"Game", ""}};
    for (const auto& [name, source] : cases) {
        // GetFactSource overwrites its argument, name in and source out, so each case passes a
        // copy. No match and a row without a source both give "".
        std::string text = name;
        GetFactSource(text);
        EXPECT_EQ(text, source) << name;
    }
    EXPECT_TRUE(IsFact("King2Knight"));

    // The view gives what the lookup writes.
    for (const auto& [name, source] : cases) {
        EXPECT_EQ(FactSourceOf(name), source) << name;
    }
}

TEST_F(FactTableTest, DropSourceColumnRemovesFieldFourOnce) {
    // Removal goes by position: in the six-field row "f" moves into index 4, so a second call
    // removes it as well. Rows of four fields or fewer stay unchanged.
    FactTable rows = {
        {"a", "b", "c", "d", "e", "f"}, {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d"}, {}};
    DropSourceColumn(rows);
    EXPECT_EQ(
        rows,
        (FactTable{{"a", "b", "c", "d", "f"}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {}}));
    DropSourceColumn(rows);
    EXPECT_EQ(rows,
              (FactTable{{"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {}}));
    FactTable empty;
    DropSourceColumn(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(FactTableTest, AddUniqueNameComparesTrimmed) {
    AddUniqueName("X");
    AddUniqueName(" X");
    AddUniqueName("X ");
    // Stored with its blanks, since the first spelling is kept; "Y" then counts as a duplicate
    // because both sides are trimmed here.
    AddUniqueName(" Y ");
    AddUniqueName("Y");
    EXPECT_EQ(g_nameList, (std::vector<std::string>{"X", " Y "}));
}

} // namespace
