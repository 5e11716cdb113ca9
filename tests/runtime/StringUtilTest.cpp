/*
 * Pins down the text helpers that entries, dates and lists are read with: splitting, trimming,
 * cutting and replacing. Each helper has a table of named rows, and a parameterized test runs once
 * per row. The helpers that change their argument get a copy, since the row is constant. Many rows
 * hold odd input, such as empty texts, empty delimiters and embedded NUL characters, where the
 * exact result matters to callers.
 */
#include "runtime/StringUtil.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string text;
    std::string delimiter;
    Pieces pieces;
};

// googletest finds this overload by the argument's type and uses it to describe a row.
// PrintToString puts the text in quotes, so blanks at its ends can be seen.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text) << " split at "
        << ::testing::PrintToString(c.delimiter);
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesThePiecesBetweenOccurrences) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(Split(c.text, c.delimiter), c.pieces);
}

// The in-place form must agree with Split on the same row, and it uses up its text: afterwards the
// text is empty, even when no delimiter occurred in it.
TEST_P(SplitTest, InPlaceGivesTheSamePiecesAndEmptiesTheText) {
    const SplitCase& c = GetParam();
    std::string text = c.text;
    // A separate copy, so that the last check can show the delimiter was left unchanged.
    std::string delimiter = c.delimiter;
    EXPECT_EQ(SplitInPlace(text, delimiter), c.pieces);
    EXPECT_EQ(text, "");
    EXPECT_EQ(delimiter, c.delimiter);
}

// A text with n matches gives n + 1 pieces, and empty ones are kept: "$$$$" at "$$" has two
// matches and three empty pieces. Matches are taken from the left without overlap, so "a$$$b" at
// "$$" is cut after the a and leaves "$b".
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    ::testing::Values(
        SplitCase{"EmptyText", "", ";", {""}}, SplitCase{"EmptyTextLongDelimiter", "", "$$", {""}},
        SplitCase{"EmptyLastPiece", "a;", ";", {"a", ""}},
        SplitCase{"EmptyFirstPiece", ";a", ";", {"", "a"}},
        SplitCase{"EmptyMiddlePiece", "a;;b", ";", {"a", "", "b"}},
        SplitCase{"NoDelimiter", "abc", ";", {"abc"}}, SplitCase{"OneWord", "Safe", ";", {"Safe"}},
        SplitCase{"OverlapTakesFirstMatch", "a$$$b", "$$", {"a", "$b"}},
        SplitCase{"OnlyDelimiters", "$$$$", "$$", {"", "", ""}},
        SplitCase{"WordDelimiter", "TRUE CNF 100", "CNF", {"TRUE ", " 100"}},
        SplitCase{"WordDelimiterAbsent", "2", "CNF", {"2"}},
        SplitCase{"DateParts", "12/31/2004", "/", {"12", "31", "2004"}},
        SplitCase{"DateEmptyDay", "12//2004", "/", {"12", "", "2004"}},
        SplitCase{"ValueList", "Red CNF 80,Blue CNF 60", ",", {"Red CNF 80", "Blue CNF 60"}},
        SplitCase{"EmptyPieceBetweenDoubles", "a$b$$c", "$", {"a", "b", "", "c"}},
        // An empty delimiter must not hang: the text comes back whole.
        SplitCase{"EmptyDelimiterGivesTextWhole", "abc", "", {"abc"}},
        SplitCase{"EmptyDelimiterEmptyText", "", "", {""}}),
    CaseNameField{});

struct TrimCase {
    const char* name;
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

// The blanks are space, tab, carriage return, line feed and vertical tab. Form feed is not one of
// them, so replacing the helper with isspace would break two rows. The NUL row passes the length
// 2, because a string built from the bare literal would end before the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTest,
    ::testing::Values(TrimCase{"AllFiveBlanks", " \tx y\r\n", "x y"},
                      TrimCase{"OnlyBlanks", "   ", ""}, TrimCase{"Empty", "", ""},
                      TrimCase{"VerticalTabs", "\v\vz\v", "z"},
                      TrimCase{"TrailingSpace", "TRUE ", "TRUE"},
                      TrimCase{"LeadingFormFeedKept", "\fx", "\fx"},
                      TrimCase{"TrailingFormFeedKept", "x\f", "x\f"},
                      TrimCase{"TrailingNulKept", std::string("x\0", 2), std::string("x\0", 2)},
                      TrimCase{"InnerBlanksKept", "a  b", "a  b"}),
    CaseNameField{});

// The comparisons without copies agree with comparing copies, for every pair of texts.
TEST(TrimmedEqualsTest, AgreesWithComparingTheTrimmedCopy) {
    // The 18 texts give 324 ordered pairs. "Gamf" and "fame" have the length of "Game" and differ
    // from it only in the last or the first letter, so a comparison that checks too few characters
    // is caught.
    const std::vector<std::string> texts = {
        "",      " ",    "x",    " x",   "x ",    "y",      "xy",  "yx",  "x y",
        "\tx\n", "Game", "Gamf", "fame", " Game", "Game\r", "\fx", "x\f", std::string("x\0", 2)};
    for (const std::string& text : texts) {
        for (const std::string& other : texts) {
            // Only the first argument is trimmed: " x" against "x" is equal, but "x" against " x"
            // is not. That is why both orders of each pair are tried.
            EXPECT_EQ(TrimmedEquals(text, other), Trim(text) == other) << text << "|" << other;
            EXPECT_EQ(SameText(text, other), text == other) << text << "|" << other;
        }
    }
}

struct LeftCase {
    const char* name;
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

// A count beyond the end is cut to the length of the text, and npos, the largest size, therefore
// gives the whole text.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeftTest,
    ::testing::Values(LeftCase{"EmptyText", "", 5, ""}, LeftCase{"ZeroCount", "abc", 0, ""},
                      LeftCase{"CountBeyondEnd", "abc", 10, "abc"},
                      LeftCase{"CountIsLength", "abc", 3, "abc"},
                      LeftCase{"NumberPrefix", "100.000000", 3, "100"},
                      LeftCase{"NposGivesWhole", "100", std::string::npos, "100"},
                      LeftCase{"OneCharacter", "&Red", 1, "&"},
                      LeftCase{"EmptyTextOneCharacter", "", 1, ""}),
    CaseNameField{});

struct ReplaceCase {
    const char* name;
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
    // ReplaceAll edits its argument, so it works on a copy of the row's text.
    std::string text = c.text;
    ReplaceAll(text, c.search, c.replacement);
    EXPECT_EQ(text, c.result);
}

// For "aaaa" with a removed, the first removal leaves "aaa" and the search goes on at index 1. The
// second leaves "aa" and goes on at index 2, which is the end. For "xax" with a replaced by "ba",
// the new a at index 2 belongs to the replacement and is not replaced again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    ::testing::Values(ReplaceCase{"EverySeparator", "a-b-c", "-", "+", "a+b+c"},
                      // After a removal the search resumes one character further on.
                      ReplaceCase{"RemovalSkipsNext", "aab", "a", "", "ab"},
                      ReplaceCase{"RemovalsHalveRun", "aaaa", "a", "", "aa"},
                      ReplaceCase{"Backslashes", "x\\y\\z", "\\", "/", "x/y/z"},
                      ReplaceCase{"LongerReplacement", "abcabc", "bc", "XYZ", "aXYZaXYZ"},
                      ReplaceCase{"NotFound", "none", "q", "r", "none"},
                      ReplaceCase{"EmptyText", "", "a", "b", ""},
                      // Cases that would rescan their own replacement forever end at once.
                      ReplaceCase{"ReplacementHoldsSearch", "a", "a", "aa", "aa"},
                      ReplaceCase{"ReplacementEndsWithSearch", "xax", "a", "ba", "xbax"},
                      ReplaceCase{"EmptySearchChangesNothing", "abc", "", "X", "abc"}),
    CaseNameField{});

} // namespace
