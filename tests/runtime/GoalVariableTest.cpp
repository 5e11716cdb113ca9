// The goal record: its value entries and what Define, SetName and copying keep.

#include "runtime/GoalVariable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::string>;

TEST(GoalVariableTest, NewRecordIsEmpty) {
    const CGoalVariable goal;
    EXPECT_EQ(goal.GetName(), "");
    EXPECT_EQ(goal.GetType(), 0);
    EXPECT_FALSE(goal.GetFlag());
    EXPECT_TRUE(goal.GetAllowedValues().empty());
    EXPECT_TRUE(goal.GetValues().empty());
}

// The entry carries the whole-number part of the "%f" text: cut, not rounded, no width limit.
TEST(GoalVariableTest, AddValuesShowsTheCnfCut) {
    // Each value is first rounded to six decimals, then cut at the point. 99.9999999 becomes
    // "100.000000" and shows 100, while 99.9999994 becomes "99.999999" and shows 99. The cut goes
    // toward zero, so -3.5 shows -3. 1e20 is beyond the range of a 64-bit integer, so a cut made
    // by converting to one would fail that case.
    const std::vector<std::pair<double, std::string>> cases = {
        {100.0, "Safe CNF 100"},
        {62.5, "Safe CNF 62"},
        {0.4, "Safe CNF 0"},
        {-3.5, "Safe CNF -3"},
        {99.9999999, "Safe CNF 100"},
        {99.9999994, "Safe CNF 99"},
        {1000000.0, "Safe CNF 1000000"},
        {1e20, "Safe CNF 100000000000000000000"},
    };
    for (const auto& [cnf, entry] : cases) {
        SCOPED_TRACE(cnf);
        CGoalVariable goal;
        EXPECT_TRUE(goal.AddValues({"Safe"}, cnf));
        EXPECT_EQ(goal.GetValues(), Values{entry});
    }
}

TEST(GoalVariableTest, AddValuesAppendsEveryValueUnchanged) {
    CGoalVariable goal;
    goal.SetAllowedValues({"Lost", "Safe"});
    goal.AddValues({"Safe"}, 100.0);
    goal.AddValues({"Lost", "Safe"}, 75.0);
    goal.AddValues({"", " Other "}, 100.0); // no trimming, no check against the allowed values
    // An empty list succeeds and adds no entry, so the five entries expected below come from the
    // three calls before it: one, two and two. " Other " keeps its own trailing blank in front of
    // the one that starts " CNF ", hence the two blanks.
    EXPECT_TRUE(goal.AddValues({}, 50.0));
    EXPECT_EQ(goal.GetValues(), (Values{"Safe CNF 100", "Lost CNF 75", "Safe CNF 75", " CNF 100",
                                        " Other  CNF 100"}));
}

TEST(GoalVariableTest, GetValuesIsACopy) {
    CGoalVariable goal;
    goal.AddValues({"Safe"}, 100.0);
    Values copy = goal.GetValues();
    copy.clear();
    EXPECT_EQ(goal.GetValues().size(), 1u);
}

TEST(GoalVariableTest, DefineAndSetNameKeepTheRest) {
    CGoalVariable goal;
    goal.AddValues({"Safe"}, 80.0);
    // The entry is added before the first Define, so this also shows that defining a record does
    // not reset values it already holds.
    EXPECT_TRUE(goal.Define("Game", kTypeString, true));
    EXPECT_TRUE(goal.SetAllowedValues({"Lost", "Safe"}));
    goal.SetName("Other");
    EXPECT_EQ(goal.GetName(), "Other");
    EXPECT_EQ(goal.GetType(), kTypeString);
    EXPECT_TRUE(goal.GetFlag());
    EXPECT_EQ(goal.GetAllowedValues(), (Values{"Lost", "Safe"}));
    EXPECT_EQ(goal.GetValues(), Values{"Safe CNF 80"});

    EXPECT_TRUE(goal.Define("Game", kTypeDate, false)); // the lists stay
    EXPECT_EQ(goal.GetAllowedValues(), (Values{"Lost", "Safe"}));
    EXPECT_EQ(goal.GetValues(), Values{"Safe CNF 80"});
    // Setting the allowed values replaces the old list instead of adding to it, so an empty list
    // clears both.
    EXPECT_TRUE(goal.SetAllowedValues({}));
    EXPECT_TRUE(goal.GetAllowedValues().empty());
}

TEST(GoalVariableTest, AssignmentReplacesAllFiveFields) {
    CGoalVariable source;
    source.Define("Game", kTypeBoolean, true);
    source.SetAllowedValues({"TRUE"});
    source.AddValues({"TRUE"}, 90.0);

    CGoalVariable target;
    // Every field of the target starts out different from the source and both lists are longer, so
    // a field left out or a list merged instead of replaced would show.
    target.Define("Old", kTypeString, false);
    target.SetAllowedValues({"A", "B"});
    target.AddValues({"A", "B"}, 10.0);
    target = source;
    source.AddValues({"FALSE"}, 10.0); // copies share nothing

    EXPECT_EQ(target.GetName(), "Game");
    EXPECT_EQ(target.GetType(), kTypeBoolean);
    EXPECT_TRUE(target.GetFlag());
    EXPECT_EQ(target.GetAllowedValues(), Values{"TRUE"});
    EXPECT_EQ(target.GetValues(), Values{"TRUE CNF 90"});
}

// The first entry is kept apart from the later ones: copies and GetValues keep every entry in
// the order added, whichever way it came.
TEST(GoalVariableTest, CopiesKeepEveryEntryInOrder) {
    const std::vector<Values> cases = {
        {},
        {"Safe CNF 62"},
        {"Safe CNF 62", "Lost CNF 100"},
        {"Safe CNF 62", " CNF 100", "Lost CNF 100", "a value long enough to need room CNF 100"}};
    for (const Values& expected : cases) {
        SCOPED_TRACE(expected.size());
        CGoalVariable goal;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The value is recovered from the expected entry by cutting at the first " CNF ". For
            // " CNF 100" that is position 0, which gives an empty value.
            const std::string value = expected[i].substr(0, expected[i].find(" CNF "));
            const double cnf = expected[i].ends_with("62") ? 62.5 : 100.0;
            // Even positions go in through AddValue and odd ones through AddValues, so the longer
            // lists mix both ways within one record.
            if (i % 2 == 0) {
                goal.AddValue(value, cnf);
            } else {
                goal.AddValues({value}, cnf);
            }
        }
        EXPECT_EQ(goal.GetValues(), expected);
        const CGoalVariable copy = goal;
        CGoalVariable assigned;
        // Two old entries make the assignment drop both a first entry and a later one, even when
        // the source is empty.
        assigned.AddValues({"Old", "Older"}, 1.0);
        assigned = goal;
        // The source grows only after both copies are taken; storage shared with either would make
        // "Later CNF 1" appear there.
        goal.AddValue("Later", 1.0);
        EXPECT_EQ(copy.GetValues(), expected);
        EXPECT_EQ(assigned.GetValues(), expected);
    }
}

} // namespace
