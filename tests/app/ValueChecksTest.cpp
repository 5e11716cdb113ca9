// The value checks, the range texts and the date bound texts of the question dialog.

#include "app/ValueChecks.h"
#include "app/DateBoundText.h"
#include "app/FactsDlg.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

// The two flags are independent. Numeric means digits with at most one leading minus and one
// point, and at least one digit. Integer is false just for the texts in the table that hold a
// point, so "" and "$5" count as integer without being numeric, and "12.0" is numeric without
// being integer.
struct NumberCase {
    const char* text;
    bool numeric;
    bool integer;
};

TEST(ValueChecks, NumericAndIntegerTexts) {
    const NumberCase cases[] = {
        {"12", true, true},      {"-12", true, true},  {"0", true, true},
        {"4.5", true, false},    {"-.5", true, false}, {"5.", true, false},
        {"12.0", true, false},   {"007", true, true},  {"", false, true},
        {"-", false, true},      {".", false, false},  {"-.", false, false},
        {"1.2.3", false, false}, {"12-", false, true}, {"--1", false, true},
        {"-1-", false, true},    {"+1", false, true},  {"1e5", false, true},
        {"1,000", false, true},  {"1 2", false, true}, {" 1", false, true},
        {"$5", false, true},     {"5\n", false, true}, {"\xc2\xbd", false, true},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumericText(c.text), c.numeric);
        // Decoding turns the bytes c2 bd into the single character for one half. Unicode classes
        // it as a number, yet it must not pass as a digit here.
        EXPECT_EQ(CFactsDlg::IsNumeric(QString::fromUtf8(c.text)), c.numeric);
        EXPECT_EQ(CFactsDlg::IsInteger(QString::fromUtf8(c.text)), c.integer);
    }
}

// Only the ends are trimmed, so "4 2" keeps its inner blank, and a text of nothing but white space
// becomes empty.
TEST(ValueChecks, TrimWhiteSpaceTakesTheCLibrarysWhiteSpaceFromBothEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {" \t\n\v\f\r42 \t\n\v\f\r", "42"},
        {"\f1/2/2000\f", "1/2/2000"},
        {"4 2", "4 2"},
        {" \f ", ""},
        {"", ""},
        {"\a5\x0e", "\a5\x0e"},     // other control characters stay
        {"5\xc2\xa0", "5\xc2\xa0"}, // and so does a no-break space
    };
    for (const auto& [text, trimmed] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TrimWhiteSpace(text), trimmed);
    }
}

// The type picks the format: 2 and 3 give whole numbers, 5 gives two decimals, and the other types
// in the table (0, 1, 4, 6) give an empty text.
struct RangeCase {
    double bound;
    int type;
    const char* text;
};

// Whole types cut toward zero, so -12.9 gives "-12" and -0.5 gives "0" without a sign, and they
// stop at the limits of a 32-bit int. Type 5 rounds before it groups: 999.999 becomes 1000.00 and
// then "1,000.00".
TEST(ValueChecks, FormatRangeValueGroupsDigitsByType) {
    const double huge = 1e300;
    const RangeCase cases[] = {
        {1234567, 3, "1,234,567"},
        {1000, 3, "1,000"},
        {999, 3, "999"},
        {0, 3, "0"},
        {12.9, 3, "12"},
        {-12.9, 3, "-12"},
        {-0.5, 3, "0"},
        {-1234, 2, "-1,234"},
        {-123456, 2, "-123,456"},
        {-1234567, 2, "-1,234,567"},
        {huge, 2, "2,147,483,647"},
        {-huge, 3, "-2,147,483,648"},
        {1234.5, 5, "1,234.50"},
        {999.999, 5, "1,000.00"},
        {0, 5, "0.00"},
        {-0.5, 5, "-0.50"},
        {-123456.125, 5, "-123,456.12"},
        {0.125, 5, "0.12"}, // printf rounds the exact binary value: half to even
        {1234, 4, ""},
        {1234, 1, ""},
        {1234, 6, ""},
        {1234, 0, ""},
    };
    for (const RangeCase& c : cases) {
        // The type belongs in the trace because the bound alone does not tell the cases apart:
        // 1234 occurs with four types.
        SCOPED_TRACE(std::to_string(c.bound) + " type " + std::to_string(c.type));
        EXPECT_EQ(FormatRangeValue(c.bound, c.type), c.text);
    }
    // NaN compares false with both int limits, so clamping alone would not catch it, and
    // converting it to int is undefined. The whole types must still give "0".
    EXPECT_EQ(FormatRangeValue(std::nan(""), 3), "0");
    // Words as "%.2f" prints them, never split by a group separator.
    EXPECT_EQ(FormatRangeValue(-std::nan(""), 5), "-nan");
    EXPECT_EQ(FormatRangeValue(std::nan(""), 5), "nan");
    EXPECT_EQ(FormatRangeValue(-HUGE_VAL, 5), "-inf");
    EXPECT_EQ(FormatRangeValue(HUGE_VAL, 5), "inf");
    // Type 5 has no int limit, so the full length must fit: (301 - 1) / 3 = 100 separators and
    // ".00" make 404 characters.
    EXPECT_EQ(FormatRangeValue(1e300, 5).size(), 301u + 100u + 3u); // 301 digits, 100 ","
}

struct DateCase {
    const char* text;
    bool valid;
};

// Atoi skips leading blanks and stops at the first non-digit, which is why "1/ 2/2000" and
// "1/2/2000x" pass. A fourth piece fails even when empty, as in "1/2/2000/". Years run from 1900
// to 9999 and short ones are not expanded, so "1/2/99" is the year 99 and fails.
TEST(ValueChecks, IsValidDateReadsThreePiecesAsAtoiDoes) {
    const DateCase cases[] = {
        {"2/29/2000", true},        {"2/29/2004", true},  {"2/29/1900", false},
        {"2/29/2001", false},       {"2/28/2001", true},  {"1/1/1900", true},
        {"12/31/9999", true},       {"4/31/2000", false}, {"13/1/2000", false},
        {"0/1/2000", false},        {"1/0/2000", false},  {"12/31/1899", false},
        {"1/1/10000", false},       {"1/2/2000", true},   {"01/02/2000", true},
        {"1/2/99", false},          {"", false},          {"1/2", false},
        {"1/2/2000/", false},       {"1//2000", false},   {"1/ 2/2000", true},
        {"1/2/2000x", true},        {"-1/2/2000", false}, {"99999999999/1/2000", false},
        {"1/2/99999999999", false},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidDate(c.text), c.valid);
    }
}

TEST(ValueChecks, CheckDateTestsMonthThenDayThenYear) {
    EXPECT_TRUE(CheckDate(2, 29, 2000));
    EXPECT_FALSE(CheckDate(2, 29, 1900));
    EXPECT_FALSE(CheckDate(2, 30, 2000));
    EXPECT_TRUE(CheckDate(12, 31, 1900));
    EXPECT_FALSE(CheckDate(0, 1, 2000));
    EXPECT_FALSE(CheckDate(13, 1, 2000));
    EXPECT_FALSE(CheckDate(6, 31, 2000));
    EXPECT_FALSE(CheckDate(1, 1, 1899));
    // The extremes of int arrive here without any parsing. The other two arguments are valid, so
    // the refusal can come only from the extreme one.
    EXPECT_FALSE(CheckDate(std::numeric_limits<int>::min(), 1, 2000));
    EXPECT_FALSE(CheckDate(1, std::numeric_limits<int>::max(), 2000));
}

TEST(ValueChecks, IsLeapYearFollowsTheGregorianRule) {
    EXPECT_EQ(IsLeapYear(2000), 1);
    EXPECT_EQ(IsLeapYear(2004), 1);
    EXPECT_EQ(IsLeapYear(1900), 0);
    EXPECT_EQ(IsLeapYear(2001), 0);
    // Zero is a multiple of 400, and -4 % 4 is 0 in C++, so neither zero nor a negative year needs
    // a special case.
    EXPECT_EQ(IsLeapYear(0), 1);
    EXPECT_EQ(IsLeapYear(-4), 1);
}

// The point differs from the bound where the text drops part of a second or where the bound is
// negative with a fraction.
struct BoundCase {
    double bound;
    const char* text;
    double point; // the text read back
};

// Day 0 is 12/30/1899, and its date is left out, as is a time of midnight. The fraction of a
// negative bound counts forward from its day: -1.25 is day -1 at 06:00, which reads back as -1 +
// 0.25 = -0.75. For 36526.99999 the time is 86399.136 seconds, cut to 23:59:59.
TEST(DateBoundText, FormatsAndReadsBackBounds) {
    const BoundCase cases[] = {
        {0.0, "00:00:00", 0.0},
        {0.75, "18:00:00", 0.75},
        {-0.5, "12:00:00", 0.5},
        {36526.0, "01/01/2000", 36526.0},
        {36526.5, "01/01/2000 12:00:00", 36526.5},
        {36526.9999999, "01/02/2000", 36527.0}, // six decimals first
        {36526.99999, "01/01/2000 23:59:59", 36526.0 + 86399.0 / 86400.0},
        {-1.25, "12/29/1899 06:00:00", -0.75},
        {-657434.0, "01/01/0100", -657434.0},
        {2958465.5, "12/31/9999 12:00:00", 2958465.5},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatDateBound(c.bound), c.text);
        const auto point = ReadDateBound(c.text);
        // An assertion that ends the test is needed here, since the next line dereferences the
        // optional.
        ASSERT_TRUE(point.has_value());
        // The tolerance is about 0.09 milliseconds in days, far below the one second that the text
        // can resolve.
        EXPECT_NEAR(*point, c.point, 1e-9);
    }
    // The first two lie one day outside the range from 01/01/0100 to 12/31/9999.
    for (double outside : {-657435.0, 2958466.0, 1e300, -1e300}) {
        EXPECT_EQ(FormatDateBound(outside), "") << outside;
    }
    for (double word : {std::nan(""), -std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_EQ(FormatDateBound(word), "") << word; // not "nan" read back as day 0
    }
    // Reading a bound is stricter than IsValidDate: it wants two-digit months and days, seconds in
    // the time, and nothing after the text.
    for (const char* text : {"", "1/1/2000", "13/01/2000", "02/30/2000", "01/01/2000 24:00:00",
                             "01/01/2000 ", "01/01/2000x", "12:00", "x"}) {
        EXPECT_FALSE(ReadDateBound(text).has_value()) << text;
    }
}

TEST(DateBoundText, ValidDateValueIsTheDayAsIsValidDateReadsIt) {
    EXPECT_EQ(ValidDateValue("1/1/2000"), 36526.0);
    EXPECT_EQ(ValidDateValue("01/ 02/2000x"), 36527.0);
    // 1/1/1900 is day 2, and 1900 has 365 days, so its last day is 2 + 364 = 366.
    EXPECT_EQ(ValidDateValue("12/31/1900"), 366.0);
}

} // namespace
