// The explanation trail's list: it reads as the lines appended, and a cleared list takes new
// lines in the room of the old ones.

#include "runtime/ExplanationList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// Copies the lines out through the iterators, so comparisons on the result do not depend on the
// list's own equality.
std::vector<std::string> Lines(const ExplanationList& list) {
    return {list.begin(), list.end()};
}

TEST(ExplanationListTest, ReadsAsTheLinesAppended) {
    ExplanationList list;
    EXPECT_TRUE(list.empty());
    const std::string kept = "\nKing2Knight is <= 1 CNF 100 from the Fact File\n";
    list.push_back(kept);
    list.push_back(std::string("Game is Safe CNF 62\n"));
    // Called without arguments, it appends an empty line and returns a reference to it, which is
    // then extended in place.
    list.emplace_back() += "built in place";
    // Takes a pointer and a length, so only "abc" of the six characters is appended.
    list.emplace_back("abcdef", std::size_t{3});
    list.emplace_back(kept);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_FALSE(list.empty());
    EXPECT_EQ(Lines(list), (std::vector<std::string>{kept, "Game is Safe CNF 62\n",
                                                     "built in place", "abc", kept}));
    EXPECT_EQ(list.front(), kept);
    EXPECT_EQ(list.back(), kept);
    EXPECT_EQ(list[2], "built in place");
    list.back() += "!";
    EXPECT_EQ(list[4], kept + "!");
}

TEST(ExplanationListTest, ClearedListTakesNewLinesInTheRoomOfTheOld) {
    // A hundred characters exceed the inline buffer of the common std::string implementations, so
    // the line's data pointer shows whether its allocated room was kept.
    const std::string longLine(100, 'x');
    ExplanationList list;
    const char* room = nullptr; // the first line's characters in the last run
    for (std::size_t run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        list.clear();
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.begin(), list.end());
        // Lines shorter, longer and as long as the last run's, in every way of appending one.
        const std::string first = run == 1 ? "short\n" : longLine;
        list.push_back(first);
        if (run > 0) {
            // Run 1 puts 6 characters and run 2 puts 100 into room made for 100. Neither needs
            // more, so the address must not change.
            EXPECT_EQ(list[0].data(), room) << "the first line took new room";
        }
        room = list[0].data();
        // The empty line lands where the last run had a long one.
        const std::string part = longLine.substr(0, 40 + 30 * run);
        // The order alternates so that slots change between empty and filled: slot 1 holds 40
        // characters in run 0, nothing in run 1 and 100 characters in run 2. Text left from an
        // earlier run would show in the comparison.
        if (run % 2 == 0) {
            list.emplace_back(part.data(), part.size());
            list.emplace_back();
        } else {
            list.emplace_back();
            list.emplace_back(part.data(), part.size());
        }
        list.push_back(std::string(run, 'r'));
        const ExplanationList expected =
            run % 2 == 0 ? ExplanationList{first, part, "", std::string(run, 'r')}
                         : ExplanationList{first, "", part, std::string(run, 'r')};
        EXPECT_EQ(list, expected);
    }
}

TEST(ExplanationListTest, EqualListsHoldEqualLinesWhateverRoomTheyKept) {
    // Three lines are cleared and one is put back, so whatever room the other two left behind must
    // not count in a comparison.
    ExplanationList used = {"a\n", "b\n", "c\n"};
    used.clear();
    used.push_back("a\n");
    const ExplanationList fresh = {"a\n"};
    EXPECT_EQ(used, fresh);
    // An extra empty line still makes the lists differ, since the number of lines counts as well
    // as their text.
    EXPECT_FALSE(used == (ExplanationList{"a\n", ""}));
    EXPECT_FALSE(used == (ExplanationList{"b\n"}));
    EXPECT_FALSE(used == ExplanationList{});
    used.clear();
    EXPECT_EQ(used, ExplanationList{});
}

TEST(ExplanationListTest, CopiesAndMovesCarryTheLinesOnly) {
    ExplanationList list = {"a\n", "b\n", "c\n"};
    list.clear();
    list.push_back("d\n");

    const ExplanationList copy = list;
    EXPECT_EQ(Lines(copy), std::vector<std::string>{"d\n"});
    ExplanationList assigned = {"x", "y"};
    // The target holds two lines beforehand and must come down to one.
    assigned = list;
    EXPECT_EQ(assigned, copy);

    ExplanationList moved = std::move(list);
    EXPECT_EQ(moved, copy);
    EXPECT_TRUE(list.empty()); // a list moved from is empty and takes new lines
    list.push_back("e\n");
    EXPECT_EQ(Lines(list), std::vector<std::string>{"e\n"});
    assigned = std::move(moved);
    EXPECT_EQ(assigned, copy);
    EXPECT_TRUE(moved.empty());
}

TEST(ExplanationListTest, LineAppendedFromTheListItselfWhileItGrows) {
    ExplanationList list = {"first line of some length\n"};
    for (int i = 0; i < 40; ++i) {
        // The argument refers to a line inside the list, and growing may move the lines. The text
        // must survive that move, or the new line would be built from released storage. Each pass
        // adds two lines, so 1 + 2 * 40 gives 81.
        list.push_back(list[0]);
        list.emplace_back(list.back());
    }
    ASSERT_EQ(list.size(), 81u);
    for (const std::string& line : list) {
        ASSERT_EQ(line, "first line of some length\n");
    }
}

TEST(ExplanationListTest, LongTrailsAndLongLinesClearAsShortOnes) {
    ExplanationList list;
    // Shrinking from 200 lines to 3 and growing to 100 makes the last run pass beyond the lines
    // used just before it, into places last filled in the first run.
    for (const std::size_t lines : {200u, 3u, 100u}) {
        list.clear();
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < lines; ++i) {
            expected.push_back(
                std::string(i % 7 == 0 ? 1000 : 10, static_cast<char>('a' + i % 26)));
            list.push_back(expected.back());
        }
        EXPECT_EQ(Lines(list), expected) << lines;
    }
}

} // namespace
