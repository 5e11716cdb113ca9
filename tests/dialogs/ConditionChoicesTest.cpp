// The texts the condition picker offers from a catalogue, and the withdrawal of a pick.

#include "dialogs/ConditionChoices.h"
#include "runtime/ConditionCatalog.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// Clusters and conditions that differ by case, a blank or an "&", sharing names across them.
const ConditionCatalog kMixed = {
    {"Zeta", "Colour", "red", "0"},   {"Alpha", "Colour", "blue", "0"},
    {"alpha", "Size", "big", "0"},    {"Alpha ", "Size", "small", "0"},
    {"Zeta", "Colour", "red", "0"},   {"Zeta", "Colour", "RED", "0"},
    {"Zeta", "colour", "green", "0"}, {"Alpha", "Mark", "&hidden", "0"},
    {"Alpha", "Mark", "a&b", "0"},    {"Alpha", "Mark", " &shown", "0"},
    {"Alpha", "Mark", "", "0"},       {"", "Nameless", "x", "0"},
    {"Alpha", "Amp", "&", "0"},
};

// Names are compared exactly, so a change of case or a trailing blank makes another cluster, and
// the empty name counts as one too.
TEST(CatalogClusters, DistinctInOrderOfFirstAppearance) {
    EXPECT_EQ(CatalogClusters(kMixed), (Texts{"Zeta", "Alpha", "alpha", "Alpha ", ""}));
    EXPECT_EQ(CatalogClusters(GetConditionCatalog()), Texts{"EndGame"});
    EXPECT_EQ(CatalogClusters({}), Texts{});
}

// One key goes to both functions, so a cluster name expects no values and a condition name expects
// no conditions.
struct ListCase {
    const char* name;
    std::string key; // the cluster for conditions, the condition for values
    Texts conditions;
    Texts values;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogLists : public ::testing::TestWithParam<ListCase> {};

// Repeats are dropped and first appearance sets the order: for "Colour" the rows red, blue, red,
// RED give red, blue, RED. A value is withheld only if "&" is its first character, so "a&b" and "
// &shown" stay. A condition can be offered with no value left to pick, as "Amp" is under "Alpha".
TEST_P(CatalogLists, ConditionsOfTheClusterAndValuesOfTheCondition) {
    const ListCase& c = GetParam();
    EXPECT_EQ(CatalogConditions(kMixed, c.key), c.conditions);
    EXPECT_EQ(CatalogValues(kMixed, c.key), c.values);
}

INSTANTIATE_TEST_SUITE_P(
    Mixed, CatalogLists,
    ::testing::Values(
        ListCase{"ClusterExactly", "Alpha", {"Colour", "Mark", "Amp"}, {}},
        ListCase{"ClusterOfOtherCase", "alpha", {"Size"}, {}},
        ListCase{"ClusterWithTrailingBlank", "Alpha ", {"Size"}, {}},
        ListCase{"NameUnderTwoClustersOffersBothValues", "Colour", {}, {"red", "blue", "RED"}},
        ListCase{"ConditionOfOtherCase", "colour", {}, {"green"}},
        ListCase{"ConditionUnderClustersOfOtherCase", "Size", {}, {"big", "small"}},
        ListCase{"AmpersandFirstNotOffered", "Mark", {}, {"a&b", " &shown", ""}},
        ListCase{"LoneAmpersandNotOffered", "Amp", {}, {}},
        ListCase{"EmptyCluster", "", {"Nameless"}, {}}, ListCase{"UnknownText", "Zet", {}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CatalogValues, OfTheKnowledgeBase) {
    const ConditionCatalog catalog = GetConditionCatalog();
    EXPECT_EQ(CatalogConditions(catalog, "EndGame"),
              (Texts{"King2Knight", "King2Rook", "Knight2WKing", "KRKInLine", "Rook2WKing",
                     "RookOnKing", "RookOnKnight"}));
    // This is a list of one empty text, not an empty list: a row with an empty value still offers
    // that value.
    EXPECT_EQ(CatalogValues(catalog, "King2Knight"), Texts{""});
    EXPECT_EQ(CatalogValues(catalog, "RookOnKnight"), (Texts{"FALSE", "TRUE"}));
}

// The fourth field is the flag, and only exactly "1" protects a row. In FlaggedRowsStay the row
// flagged "1 " goes along with the one flagged "0". The cluster plays no part, so a pick removes
// the condition from every cluster.
TEST(WithdrawCondition, ErasesTheConditionsRowsUnlessFlaggedOne) {
    struct Case {
        const char* name;
        ConditionCatalog catalog;
        std::string condition;
        ConditionCatalog left;
    };
    // Two matching rows stand next to each other in the first case, because erasing while stepping
    // forward can skip the row that moves into the gap.
    const Case cases[] = {
        {"AdjacentRowsAllGo",
         {{"C", "A", "1", "0"}, {"C", "A", "2", "0"}, {"C", "B", "1", "0"}},
         "A",
         {{"C", "B", "1", "0"}}},
        {"EveryClusterAndValue",
         {{"C", "A", "1", "0"}, {"D", "A", "2", "x"}, {"C", "A", "", ""}},
         "A",
         {}},
        {"FlaggedRowsStay",
         {{"C", "A", "1", "1"}, {"C", "A", "2", "0"}, {"C", "A", "3", "1 "}},
         "A",
         {{"C", "A", "1", "1"}}},
        {"NameComparedExactly",
         {{"C", "a", "1", "0"}, {"C", "A ", "2", "0"}},
         "A",
         {{"C", "a", "1", "0"}, {"C", "A ", "2", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // WithdrawCondition edits the catalogue in place, so each case works on a copy of its
        // constant rows.
        ConditionCatalog catalog = c.catalog;
        WithdrawCondition(catalog, c.condition);
        EXPECT_EQ(catalog, c.left);
    }
}

TEST(WithdrawCondition, SevenPicksEmptyTheKnowledgeBaseCatalogue) {
    ConditionCatalog catalog = GetConditionCatalog();
    // The range expression is evaluated once, so the list of seven conditions is built before the
    // first withdrawal shrinks the catalogue.
    for (const std::string& condition : CatalogConditions(catalog, "EndGame")) {
        WithdrawCondition(catalog, condition);
    }
    // Ending empty also shows that no row of the knowledge base carries the flag "1", since such a
    // row would have stayed.
    EXPECT_TRUE(catalog.empty());
}

} // namespace
