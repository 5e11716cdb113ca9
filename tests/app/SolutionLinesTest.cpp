// The solution lines of a consultation's goals and the status text they leave.

#include "app/SolutionLines.h"

#include "runtime/HookObserver.h"
#include "runtime/Numbers.h"
#include "support/CaseNames.h"
#include "support/SeamGuards.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

// A goal with the given entries, each made of a value and a whole-number CNF. A value may carry
// a "CNF" of its own to give the entry a CNF part with a fraction ("Safe CNF 75.9" becomes the
// entry "Safe CNF 75.9 CNF 0", whose CNF part is " 75.9 ").
CGoalVariable Goal(const std::string& name,
                   const std::vector<std::pair<std::string, double>>& values) {
    CGoalVariable goal;
    goal.SetName(name);
    // Each pair goes in by its own AddValues call and so becomes an entry with its own CNF.
    for (const auto& [value, cnf] : values) {
        goal.AddValues({value}, cnf);
    }
    return goal;
}

const std::string kAre = "The Solution for Game are ";
// Built from kAre, which must stay defined before it: constants in one source file are initialized
// in the order they appear. The width of 26 fits "Game" and other goal names of four letters.
const std::string kIndent(kAre.size(), ' ');

// The expected lines are those added by the call, without what the vector held before. anyValue is
// the expected return value, and failedHooks is how often OnConsultationFailed must be called.
struct FormatCase {
    const char* name;
    std::vector<CGoalVariable> goals;
    std::vector<std::string> lines;
    std::string status; // before: "previous"
    bool anyValue;
    int failedHooks;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatSolutionLinesTest : public ::testing::TestWithParam<FormatCase> {
protected:
    std::string status = "previous";
    std::vector<std::string> calls;
    // The status is copied at the moment of the hook, since FormatSolutionLines overwrites it
    // afterwards. The observer uses the members above it, so it is declared last and destroyed
    // first.
    std::vector<std::string> statusAtHook;
    ScopedHookObserver hookObserver{[this](const char* hook) {
        calls.emplace_back(hook);
        statusAtHook.push_back(status);
    }};
};

TEST_P(FormatSolutionLinesTest, FormatsTheGoals) {
    const FormatCase& c = GetParam();
    // The line already present must survive in front, which shows that the function appends and
    // does not clear the vector.
    std::vector<std::string> lines{"kept"};
    EXPECT_EQ(FormatSolutionLines(c.goals, lines, status), c.anyValue);
    std::vector<std::string> expected{"kept"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(status, c.status);
    // Builds failedHooks copies of the hook name. With zero it is an empty vector, so the check
    // also fails on an unexpected hook.
    EXPECT_EQ(calls, std::vector<std::string>(static_cast<std::size_t>(c.failedHooks),
                                              "OnConsultationFailed"));
}

// Entries are first sorted by falling CNF, then neighbours of equal value are thinned out, so 80
// and 60 of "Safe" leave 60. With several entries the parts keep their blanks: "Safe " and " 90"
// around " CNF " give "Safe  CNF  90", while a single entry is shown as stored. The status is left
// by the last goal: empty if it has a value, the "No Rules" text if not, and untouched when there
// are no goals. A goal without a value adds no line here.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatSolutionLinesTest,
    ::testing::Values(
        FormatCase{"OneEntry",
                   {Goal("Game", {{"Safe", 75}})},
                   {"The Solution for Game is  Safe CNF 75"},
                   "",
                   true,
                   0},
        FormatCase{"NoEntry", {Goal("Game", {})}, {}, "No Rules are satisfied", false, 1},
        FormatCase{"HighestCnfFirstAndIndented",
                   {Goal("Game", {{"Lost", 40}, {"Safe", 90}})},
                   {kAre + "Safe  CNF  90", kIndent + "Lost  CNF  40"},
                   "",
                   true,
                   0},
        FormatCase{"EqualCnfsKeepTheirOrder",
                   {Goal("Game", {{"Lost", 50}, {"Safe", 50}})},
                   {kAre + "Lost  CNF  50", kIndent + "Safe  CNF  50"},
                   "",
                   true,
                   0},
        FormatCase{"NeighbourWithTheHigherCnfGoesAndAreStays",
                   {Goal("Game", {{"Safe", 80}, {"Safe", 60}})},
                   {kAre + "Safe  CNF  60"},
                   "",
                   true,
                   0},
        FormatCase{"EqualNeighboursLeaveOne",
                   {Goal("Game", {{"Safe", 50}, {"Safe", 50}})},
                   {kAre + "Safe  CNF  50"},
                   "",
                   true,
                   0},
        FormatCase{"RemovalComparesAgainAtTheSamePlace",
                   {Goal("Game", {{"Safe", 90}, {"Safe", 80}, {"Safe", 70}})},
                   {kAre + "Safe  CNF  70"},
                   "",
                   true,
                   0},
        FormatCase{"OnlyNeighboursAreCompared",
                   {Goal("Game", {{"Lost", 90}, {"Safe", 80}, {"Lost", 70}})},
                   {kAre + "Lost  CNF  90", kIndent + "Safe  CNF  80", kIndent + "Lost  CNF  70"},
                   "",
                   true,
                   0},
        FormatCase{"ValueCaseAndBlanksCount",
                   {Goal("Game", {{"Safe", 90}, {"safe", 80}, {"Safe ", 70}})},
                   {kAre + "Safe  CNF  90", kIndent + "safe  CNF  80", kIndent + "Safe   CNF  70"},
                   "",
                   true,
                   0},
        // Fractions: both sort as 75 and keep their order; the removal reads the fraction and
        // drops 75.9, whichever comes first. A third "CNF" piece is dropped.
        FormatCase{"FractionsSortEqualHigherFirst",
                   {Goal("Game", {{"Safe CNF 75.9", 0}, {"Safe CNF 75.1", 0}})},
                   {kAre + "Safe  CNF  75.1 "},
                   "",
                   true,
                   0},
        FormatCase{"FractionsSortEqualLowerFirst",
                   {Goal("Game", {{"Safe CNF 75.1", 0}, {"Safe CNF 75.9", 0}})},
                   {kAre + "Safe  CNF  75.1 "},
                   "",
                   true,
                   0},
        FormatCase{"SecondGoalWithoutValue",
                   {Goal("Game", {{"Safe", 100}}), Goal("Other", {})},
                   {"The Solution for Game is  Safe CNF 100"},
                   "No Rules are satisfied",
                   true,
                   1},
        FormatCase{"FirstGoalWithoutValue",
                   {Goal("Other", {}), Goal("Game", {{"Lost", 100}})},
                   {"The Solution for Game is  Lost CNF 100"},
                   "",
                   true,
                   1},
        FormatCase{"TwoGoalsEachWithItsHeader",
                   {Goal("Game", {{"Safe", 100}}), Goal("Move", {{"Rook", 50}, {"King", 60}})},
                   {"The Solution for Game is  Safe CNF 100",
                    "The Solution for Move are King  CNF  60",
                    std::string(26, ' ') + "Rook  CNF  50"},
                   "",
                   true,
                   0},
        FormatCase{"NoGoals", {}, {}, "previous", false, 0}),
    CaseNameField{});

// While the hook runs the status holds the header without "is" or "are"; the "No Rules" text
// replaces it later. This is a TEST_F on a parameterized fixture, so it must not call GetParam(),
// which has no value here.
TEST_F(FormatSolutionLinesTest, HookOfAGoalWithoutValueSeesItsHeaderAsStatus) {
    std::vector<std::string> lines;
    FormatSolutionLines({Goal("Game", {})}, lines, status);
    EXPECT_EQ(statusAtHook, std::vector<std::string>{"The Solution for Game"});
}

struct CompareCase {
    const char* a;
    const char* b;
    bool greater;
};

TEST(CompareByCnfDesc, ComparesTheWholeNumbersOfTheCnfParts) {
    // Compared as text, " 9" would come before " 80", so the parts have to be read as numbers. The
    // fraction is ignored: 75 and 75.9 give false both ways and count as equal, which lets a
    // stable sort keep their order. Unreadable text counts as 0. Equal numbers must give false, as
    // a sort needs a strict order.
    const CompareCase cases[] = {
        {" 80", " 9", true},     {" 9", " 80", false},     {" 75", " 75.9", false},
        {" 75.9", " 75", false}, {"\t+76", " 75.9", true}, {" -5", " 0", false},
        {" 0", " -5", true},     {"abc", " 0", false},     {" 1", "abc", true},
    };
    for (const CompareCase& c : cases) {
        ValueEntryParts a;
        ValueEntryParts b;
        a.cnf = c.a;
        b.cnf = c.b;
        // Both texts go into the message, because the loop runs many pairs through one line and
        // the line number would not tell which failed.
        EXPECT_EQ(CompareByCnfDesc(a, b), c.greater) << '"' << c.a << "\" vs \"" << c.b << '"';
    }
}

// The neighbour removal done the plain way, on a list so that it stays fast: walk a position,
// drop the higher of two equal neighbours (on a tie the one at the position), then compare
// again at the same position.
std::vector<ValueEntryParts> PlainNeighbourRemoval(const std::vector<ValueEntryParts>& entries) {
    std::list<ValueEntryParts> list(entries.begin(), entries.end());
    // The end test comes first, so std::next is not applied to the end of an empty list. A removal
    // needs no step back: the entry left at the position has the same value as the one removed, so
    // it still differs from the entry before it.
    for (auto at = list.begin(); at != list.end() && std::next(at) != list.end();) {
        const auto next = std::next(at);
        if (at->value != next->value) {
            ++at;
        } else if (ReadDouble(next->cnf) > ReadDouble(at->cnf)) {
            // Erasing from a list leaves other iterators valid, so the position can be used again
            // for the next comparison. For CNFs 3 and 7, the 7 goes and the 3 meets whatever
            // followed it.
            list.erase(next);
        } else {
            // Also reached on a tie, where the later entry stays. The returned iterator is the old
            // neighbour, so the position cannot have become the end here.
            at = list.erase(at);
        }
    }
    return {list.begin(), list.end()};
}

// The values in these tests end in a blank and most CNFs begin with one, like the parts of an
// entry split at its "CNF".
ValueEntryParts Entry(const std::string& value, const std::string& cnf) {
    return {value, cnf, true};
}

// The entries as "value|cnf" texts, to compare and print.
std::vector<std::string> Texts(const std::vector<ValueEntryParts>& entries) {
    std::vector<std::string> texts;
    for (const ValueEntryParts& entry : entries) {
        // The third field of the parts is left out, so a difference there would not fail a
        // comparison.
        texts.push_back(entry.value + "|" + entry.cnf);
    }
    return texts;
}

struct NeighbourCase {
    const char* name;
    std::vector<ValueEntryParts> entries;
    std::vector<ValueEntryParts> kept;
};

void PrintTo(const NeighbourCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoveRepeatedNeighboursTest : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(RemoveRepeatedNeighboursTest, KeepsTheLastLowestOfEachRun) {
    const NeighbourCase& c = GetParam();
    // RemoveRepeatedNeighbours changes its argument, so it gets a copy and the case's own entries
    // stay as input for the plain walk. The result is checked against both the written list and
    // that walk, so a mistake in one of them shows up.
    std::vector<ValueEntryParts> entries = c.entries;
    RemoveRepeatedNeighbours(entries);
    EXPECT_EQ(Texts(entries), Texts(c.kept));
    EXPECT_EQ(Texts(entries), Texts(PlainNeighbourRemoval(c.entries)));
}

// Ties are spelled differently to show which entry stayed: 3.0 goes for the later 3, and then 4
// goes for 3. In "RunsApart" the Lost entries 8 and 6 both stay because Safe stands between them.
// In the last case " x" reads as 0 and drops 1, then ties with the empty text, which is later and
// stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveRepeatedNeighboursTest,
    ::testing::Values(
        NeighbourCase{"Empty", {}, {}},
        NeighbourCase{"Single", {Entry("Safe ", " 5")}, {Entry("Safe ", " 5")}},
        NeighbourCase{"LowestInTheMiddle",
                      {Entry("Safe ", " 9"), Entry("Safe ", " 3"), Entry("Safe ", " 7")},
                      {Entry("Safe ", " 3")}},
        NeighbourCase{"TiesKeepTheLast",
                      {Entry("Safe ", " 3.0"), Entry("Safe ", " 3"), Entry("Safe ", " 4")},
                      {Entry("Safe ", " 3")}},
        NeighbourCase{"RunsApart",
                      {Entry("Lost ", " 9"), Entry("Lost ", " 8"), Entry("Safe ", " 7"),
                       Entry("Lost ", " 6"), Entry("Lost ", " 6.5")},
                      {Entry("Lost ", " 8"), Entry("Safe ", " 7"), Entry("Lost ", " 6")}},
        NeighbourCase{"UnreadableCnfReadsAsZero",
                      {Entry("Safe ", " x"), Entry("Safe ", " 1"), Entry("Safe ", "")},
                      {Entry("Safe ", "")}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// 10^5 entries of one value with CNFs from a small set (many ties), and runs of two values
// mixed in: the one pass keeps exactly what the plain walk keeps.
TEST(RemoveRepeatedNeighbours, ManyEqualValuesMatchThePlainWay) {
    std::vector<ValueEntryParts> entries;
    // A fixed seed gives the same numbers in every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        // The unsigned product wraps modulo 2^32, which is well defined. The upper 16 bits are
        // returned because the low bits of such a generator repeat after a short period; results
        // lie between 0 and 65535.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 16;
    };
    for (int i = 0; i < 100000; ++i) {
        entries.push_back(Entry("Safe ", " " + std::to_string(next() % 7)));
    }
    for (int i = 0; i < 20000; ++i) {
        // The two next() calls are arguments of one call and may run in either order, so the
        // entries can differ between compilers. Both ways work on the same list, so the comparison
        // does not depend on it.
        entries.push_back(
            Entry(next() % 3 == 0 ? "Lost " : "Safe ", " " + std::to_string(next() % 5)));
    }
    // The removal works on this copy, as the plain walk still needs the full list.
    std::vector<ValueEntryParts> kept = entries;
    RemoveRepeatedNeighbours(kept);
    const std::vector<ValueEntryParts> plain = PlainNeighbourRemoval(entries);
    EXPECT_EQ(Texts(kept), Texts(plain));
    // Stops the test here if nothing was kept, since front() on an empty vector is undefined.
    ASSERT_FALSE(kept.empty());
    // The first run covers at least the 100000 "Safe" entries with CNFs from 0 to 6, and its
    // lowest, 0, is what must remain.
    EXPECT_EQ(kept.front().cnf, " 0");
}

} // namespace
