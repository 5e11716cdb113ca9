/*
 * Checks the conversion between calendar dates and day counts in both directions, with 30 December
 * 1899 as day 0. One table drives both: every entry is turned into its number and the number back
 * into the date. A separate test covers dates that must give no number at all.
 */
#include "runtime/DayNumber.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DayCase {
    const char* name;
    int year;
    int month;
    int day;
    long long number;
};

std::string DateText(const DayCase& c) {
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
}

// GoogleTest finds this overload through the argument's type and prints the date in failure
// messages instead of raw bytes.
void PrintTo(const DayCase& c, std::ostream* os) {
    *os << DateText(c);
}

class DayNumberCases : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayNumberCases, CountsFromTheThirtiethOfDecember1899AndBack) {
    const DayCase& c = GetParam();
    EXPECT_EQ(DayNumber(c.year, c.month, c.day), c.number);
    const CalendarDate date = DateOfDayNumber(c.number);
    EXPECT_EQ(date.year, c.year);
    EXPECT_EQ(date.month, static_cast<unsigned>(c.month));
    EXPECT_EQ(date.day, static_cast<unsigned>(c.day));
}

// The count runs straight through the centuries: 31 December 1999 is 36525, and 31 days of January
// plus 29 of February make leap day 2000 number 36585.
INSTANTIATE_TEST_SUITE_P(Dates, DayNumberCases,
                         ::testing::Values(DayCase{"DayZero", 1899, 12, 30, 0},
                                           DayCase{"DayBefore", 1899, 12, 29, -1},
                                           DayCase{"NewYear1900", 1900, 1, 1, 2},
                                           DayCase{"EndOf1999", 1999, 12, 31, 36525},
                                           DayCase{"LeapDay2000", 2000, 2, 29, 36585},
                                           DayCase{"EarliestYear", 100, 1, 1, -657434},
                                           DayCase{"LatestDay", 9999, 12, 31, 2958465}),
                         CaseNameField{});

TEST(DayNumber, RefusesDatesThatDoNotExist) {
    EXPECT_FALSE(DayNumber(2001, 2, 29));
    // 1900 is no leap year, because a century year must be divisible by 400.
    EXPECT_FALSE(DayNumber(1900, 2, 29));
    EXPECT_FALSE(DayNumber(2004, 2, 30));
    EXPECT_FALSE(DayNumber(2004, 13, 1));
    EXPECT_FALSE(DayNumber(2004, 0, 10));
    EXPECT_FALSE(DayNumber(2004, -1, 10));
    EXPECT_FALSE(DayNumber(2004, 1, 0));
    // Past the calendar types' storage: nothing wraps into a real date.
    EXPECT_FALSE(DayNumber(47, 1, 790042391)); // 790042391 % 256 == 23
    // Cut to eight bits, 266 would become day 10 and 257 month 1; cut to sixteen bits, 67536 would
    // become the year 2000.
    EXPECT_FALSE(DayNumber(2004, 1, 256 + 10));
    EXPECT_FALSE(DayNumber(2004, 256 + 1, 10));
    EXPECT_FALSE(DayNumber(65536 + 2000, 1, 10));
    EXPECT_FALSE(DayNumber(-32768, 1, 10));
    // The year 32767 is still accepted and is no leap year, so its last day lies 364 days after
    // its first.
    EXPECT_EQ(DayNumber(32767, 12, 31), DayNumber(32767, 1, 1).value() + 364);
}

} // namespace
