/*
 * Checks how one fact line is split at single "$" signs into a list of fields that the caller
 * supplies and may reuse. The table pairs each line with the expected return value and fields, and
 * a line of nothing but blanks is refused.
 */
#include "runtime/FactLine.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Fields = std::vector<std::string_view>;

struct LineCase {
    const char* name;
    std::string line;
    bool read;
    Fields fields;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.line);
}

class FactLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(FactLineTest, GivesTheFieldsPaddedToFour) {
    const LineCase& c = GetParam();
    Fields fields = {"left", "over"}; // a list kept from an earlier line
    // The list must be replaced even when the line is refused: the blank cases expect it empty,
    // without "left" and "over".
    EXPECT_EQ(ReadFactLineFields(c.line, fields), c.read);
    EXPECT_EQ(fields, c.fields);
}

// Padding only fills up to four fields and never cuts: "hk$TRUE" gains two empty ones, while the
// four separators of "$$$$" make five. A vertical tab counts as blank but a form feed does not, so
// "\f" is a field.
INSTANTIATE_TEST_SUITE_P(
    Cases, FactLineTest,
    ::testing::Values(LineCase{"FullRow",
                               "hk$TRUE$100$EndGame$ from the User",
                               true,
                               {"hk", "TRUE", "100", "EndGame", " from the User"}},
                      LineCase{"ShortRowPadded", "hk$TRUE", true, {"hk", "TRUE", "", ""}},
                      LineCase{"EmptyFieldsKept", "$$$$", true, {"", "", "", "", ""}},
                      LineCase{"BlanksKeptInFields",
                               " hk $ TRUE$100$EndGame",
                               true,
                               {" hk ", " TRUE", "100", "EndGame"}},
                      LineCase{"FormFeedIsNotBlank", "\f", true, {"\f", "", "", ""}},
                      LineCase{"EmptyLine", "", false, {}},
                      LineCase{"BlankLine", " \t\v\r\n", false, {}}),
    CaseNameField{});

} // namespace
