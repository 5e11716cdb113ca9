#include "runtime/StringUtil.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
    std::string text;
    std::string delimiter;
    Pieces pieces;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text) << " split at "
        << ::testing::PrintToString(c.delimiter);
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesThePiecesBetweenOccurrences) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(Split(c.text, c.delimiter), c.pieces);
}

TEST_P(SplitTest, InPlaceGivesTheSamePiecesAndEmptiesTheText) {
    const SplitCase& c = GetParam();
    std::string text = c.text;
    std::string delimiter = c.delimiter;
    EXPECT_EQ(SplitInPlace(text, delimiter), c.pieces);
    EXPECT_EQ(text, "");
    EXPECT_EQ(delimiter, c.delimiter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(SplitCase{"", ";", {""}}, SplitCase{"", "$$", {""}},
                      SplitCase{"a;", ";", {"a", ""}}, SplitCase{";a", ";", {"", "a"}},
                      SplitCase{"a;;b", ";", {"a", "", "b"}}, SplitCase{"abc", ";", {"abc"}},
                      SplitCase{"Safe", ";", {"Safe"}}, SplitCase{"a$$$b", "$$", {"a", "$b"}},
                      SplitCase{"$$$$", "$$", {"", "", ""}},
                      SplitCase{"TRUE CNF 100", "CNF", {"TRUE ", " 100"}},
                      SplitCase{"2", "CNF", {"2"}},
                      SplitCase{"12/31/2004", "/", {"12", "31", "2004"}},
                      SplitCase{"12//2004", "/", {"12", "", "2004"}},
                      SplitCase{"Red CNF 80,Blue CNF 60", ",", {"Red CNF 80", "Blue CNF 60"}},
                      SplitCase{"a$b$$c", "$", {"a", "b", "", "c"}},
                      // An empty delimiter must not hang: the text comes back whole.
                      SplitCase{"abc", "", {"abc"}}, SplitCase{"", "", {""}}),
    NumberedBy([](const SplitCase& c) { return c.text + " by " + c.delimiter; }));

struct TrimCase {
    std::string text;
    std::string trimmed;
};

void PrintTo(const TrimCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
}

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, RemovesExactlyTheFiveBlanksAtBothEnds) {
    EXPECT_EQ(Trim(GetParam().text), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimTest,
                         ::testing::Values(TrimCase{" \tx y\r\n", "x y"}, TrimCase{"   ", ""},
                                           TrimCase{"", ""}, TrimCase{"\v\vz\v", "z"},
                                           TrimCase{"TRUE ", "TRUE"}, TrimCase{"\fx", "\fx"},
                                           TrimCase{"x\f", "x\f"},
                                           TrimCase{std::string("x\0", 2), std::string("x\0", 2)},
                                           TrimCase{"a  b", "a  b"}),
                         NumberedBy([](const TrimCase& c) { return c.text; }));

// The comparisons without copies agree with comparing copies, for every pair of texts.
TEST(TrimmedEqualsTest, AgreesWithComparingTheTrimmedCopy) {
    const std::vector<std::string> texts = {
        "",      " ",    "x",    " x",   "x ",    "y",      "xy",  "yx",  "x y",
        "\tx\n", "Game", "Gamf", "fame", " Game", "Game\r", "\fx", "x\f", std::string("x\0", 2)};
    for (const std::string& text : texts) {
        for (const std::string& other : texts) {
            EXPECT_EQ(TrimmedEquals(text, other), Trim(text) == other) << text << "|" << other;
            EXPECT_EQ(SameText(text, other), text == other) << text << "|" << other;
        }
    }
}

struct LeftCase {
    std::string text;
    std::size_t n;
    std::string left;
};

void PrintTo(const LeftCase& c, std::ostream* os) {
    *os << "the first " << c.n << " of " << ::testing::PrintToString(c.text);
}

class LeftTest : public ::testing::TestWithParam<LeftCase> {};

TEST_P(LeftTest, GivesTheFirstCharacters) {
    EXPECT_EQ(Left(GetParam().text, GetParam().n), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftTest,
    ::testing::Values(LeftCase{"", 5, ""}, LeftCase{"abc", 0, ""}, LeftCase{"abc", 10, "abc"},
                      LeftCase{"abc", 3, "abc"}, LeftCase{"100.000000", 3, "100"},
                      LeftCase{"100", std::string::npos, "100"}, LeftCase{"&Red", 1, "&"},
                      LeftCase{"", 1, ""}),
    NumberedBy([](const LeftCase& c) { return c.text + " " + std::to_string(c.n); }));

struct ReplaceCase {
    std::string text;
    std::string search;
    std::string replacement;
    std::string result;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.search) << " by " << ::testing::PrintToString(c.replacement)
        << " in " << ::testing::PrintToString(c.text);
}

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, ReplacesInPlace) {
    const ReplaceCase& c = GetParam();
    std::string text = c.text;
    ReplaceAll(text, c.search, c.replacement);
    EXPECT_EQ(text, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    ::testing::Values(ReplaceCase{"a-b-c", "-", "+", "a+b+c"},
                      // After a removal the search resumes one character further on.
                      ReplaceCase{"aab", "a", "", "ab"}, ReplaceCase{"aaaa", "a", "", "aa"},
                      ReplaceCase{"x\\y\\z", "\\", "/", "x/y/z"},
                      ReplaceCase{"abcabc", "bc", "XYZ", "aXYZaXYZ"},
                      ReplaceCase{"none", "q", "r", "none"}, ReplaceCase{"", "a", "b", ""},
                      // Cases that would rescan their own replacement forever end at once.
                      ReplaceCase{"a", "a", "aa", "aa"}, ReplaceCase{"xax", "a", "ba", "xbax"},
                      ReplaceCase{"abc", "", "X", "abc"}),
    NumberedBy([](const ReplaceCase& c) { return c.text + " " + c.search + " " + c.replacement; }));

} // namespace
