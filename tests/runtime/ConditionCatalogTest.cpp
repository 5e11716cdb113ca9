/*
 * Checks the fixed table of conditions and the helpers that search, group and print rows of the
 * same shape. The catalogue and the fact table share one layout, with fields reached by position,
 * so the same functions serve both. A missing field counts as empty text throughout, which lets
 * short rows pass through searching, grouping and printing. Grouping collects the sorted cluster
 * names, and the report then walks the rows cluster by cluster, with external variables held back
 * for a section of their own.
 */
#include "runtime/ConditionCatalog.h"

#include <gtest/gtest.h>

namespace {

TEST(ConditionCatalogTest, HoldsTheEighteenConditionsInOrder) {
    ConditionCatalog expected;
    // Four attributes with three empty values and three with FALSE and TRUE make 4 * 3 + 3 * 2 =
    // 18 rows.
    const std::pair<const char*, std::vector<const char*>> attributes[] = {
        {"King2Knight", {"", "", ""}},      {"King2Rook", {"", "", ""}},
        {"Knight2WKing", {"", "", ""}},     {"KRKInLine", {"FALSE", "TRUE"}},
        {"Rook2WKing", {"", "", ""}},       {"RookOnKing", {"FALSE", "TRUE"}},
        {"RookOnKnight", {"FALSE", "TRUE"}}};
    for (const auto& [name, values] : attributes) {
        for (const char* value : values) {
            // The field order is cluster, name, value, certainty; the report and the lookups by
            // column rely on these positions.
            expected.push_back({"EndGame", name, value, "0"});
        }
    }
    ConditionCatalog first = GetConditionCatalog();
    EXPECT_EQ(first.size(), 18u);
    EXPECT_EQ(first, expected);
    // Changing the returned table must not reach the catalogue, so a caller may edit its own copy
    // freely.
    first[0][1] = "changed";
    first.pop_back();
    EXPECT_EQ(GetConditionCatalog(), expected);
}

TEST(ConditionCatalogTest, FindRowGivesTheFirstExactMatch) {
    // The two equal rows show that the first one wins. The short first row has no column 3.
    const FactTable rows = {{"a", "x"}, {"b", "y", "z", "C"}, {"b", "y", "z", "C"}, {"c"}};
    EXPECT_EQ(FindRow({}, "a", 0), -1);
    EXPECT_EQ(FindRow(rows, "b", 0), 1);
    EXPECT_EQ(FindRow(rows, "C", 3), 1);
    EXPECT_EQ(FindRow(rows, "c ", 0), -1);
    EXPECT_EQ(FindRow(rows, "", 3), 0); // a missing field reads as ""
    EXPECT_EQ(FindRow(rows, "a", -1), -1);
    // A column outside the row, negative or too large, is no error and gives -1 here.
    EXPECT_EQ(FindRow(rows, "x", 99), -1);
}

TEST(ConditionCatalogTest, SortUniqueAndClusterNames) {
    std::vector<std::string> list = {"b", "a", "b", "B"};
    SortUnique(list);
    // Sorting goes by character code, so the capital B comes before the small letters and remains
    // distinct from b.
    EXPECT_EQ(list, (std::vector<std::string>{"B", "a", "b"}));

    const FactTable rows = {{"n", "v", "c", "Z"},         {"n", "v", "c", "&ExtVar&"},
                            {"n", "v", "c", " &ExtVar&"}, {"n", "v", "c", "A"},
                            {"n", "v", "c", "Z"},         {"n"}};
    // Only the exact mark &ExtVar& is left out; with a leading blank it is an ordinary cluster
    // name. The row with one field adds the empty name.
    EXPECT_EQ(CollectClusterNames(rows), (std::vector<std::string>{"", " &ExtVar&", "A", "Z"}));
    EXPECT_TRUE(CollectClusterNames({}).empty());
}

TEST(ConditionCatalogTest, ReportGroupsByClusterThenListsExternalVariables) {
    const FactTable rows = {{"King2Rook", "3", "100.000000", "EndGame", " from the User"},
                            {"Ext1", "e1", "100", "&ExtVar&"},
                            {"A", "1", "50", "Alpha"},
                            {"Game", "Safe", "62.500000", "EndGame"},
                            {"Ext2", " e2 ", "100", "&ExtVar&"}};
    const FactTable copy = rows;
    // Clusters come sorted, but the rows within one keep their table order, so King2Rook stands
    // before Game. A blank line ends each condition and another each cluster, and two more follow
    // the last cluster. External variables are printed without certainty, and the blanks in " e2 "
    // are kept.
    EXPECT_EQ(FormatConditionReport(rows), "Cluster Name : Alpha\n"
                                           "Condition Name\t: A\n"
                                           "Condition Value : 1\n"
                                           "Cnf\t: 50\n"
                                           "\n"
                                           "\n"
                                           "Cluster Name : EndGame\n"
                                           "Condition Name\t: King2Rook\n"
                                           "Condition Value : 3\n"
                                           "Cnf\t: 100.000000\n"
                                           "\n"
                                           "Condition Name\t: Game\n"
                                           "Condition Value : Safe\n"
                                           "Cnf\t: 62.500000\n"
                                           "\n"
                                           "\n"
                                           "\n"
                                           "\n"
                                           "External variables\n"
                                           "Name\t: Ext1\n"
                                           "Value\t: e1\n"
                                           "Name\t: Ext2\n"
                                           "Value\t:  e2 \n");
    EXPECT_EQ(rows, copy);
}

TEST(ConditionCatalogTest, ReportEdgeCases) {
    // The two line ends after the clusters are written even without rows, but the heading for
    // external variables needs at least one such row.
    EXPECT_EQ(FormatConditionReport({}), "\n\n");
    EXPECT_EQ(FormatConditionReport({{"X", "1", "100", "C"}}),
              "Cluster Name : C\nCondition Name\t: X\nCondition Value : 1\nCnf\t: 100\n\n\n\n\n");
    EXPECT_EQ(FormatConditionReport({{"E", "v", "100", "&ExtVar&"}}),
              "\n\nExternal variables\nName\t: E\nValue\t: v\n");
    EXPECT_EQ(FormatConditionReport({{"short"}}),
              "Cluster Name : \nCondition Name\t: short\nCondition Value : \nCnf\t: \n\n\n\n\n");
}

} // namespace
