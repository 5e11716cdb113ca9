/*
 * Fixes the formats in which values, certainties and dates are stored and read back. An entry is a
 * value, the letters CNF and a certainty, and reading splits it at those letters, so text made by
 * one function must be readable by the other. Certainties have a full form with six decimals and a
 * shown form cut at the point. Dates become day numbers that can be compared, and unreadable ones
 * throw a TextError. The last test covers the joining of paths.
 */
#include "runtime/Values.h"
#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "runtime/StringUtil.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SourceTextTest, NamesTheSourceOfEachKindThatYieldsFacts) {
    EXPECT_EQ(SourceText(kSourceUser), " from the User");
    EXPECT_EQ(SourceText(kSourceDatabase), " from the Database");
    EXPECT_EQ(SourceText(kSourceCom), " from the COM");
    EXPECT_EQ(SourceText(kSourceFtp), " from the FTP");
    EXPECT_EQ(SourceText(kSourceSocket), " from the Socket");
    // The remaining kinds, including the negative one, give an empty text and not an error.
    for (const SourceKind other : {0, 2, 4, 7, 11, -1}) {
        EXPECT_EQ(SourceText(other), "") << other;
    }
}

// hasCnf is needed beside cnfValue because a missing certainty and an unreadable one both read as
// 0.
struct EntryCase {
    const char* name;
    std::string entry;
    std::string value;
    std::string cnf;
    bool hasCnf;
    double cnfValue;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.entry);
}

class ReadValueEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ReadValueEntryTest, SplitsAtTheLettersCnf) {
    const EntryCase& c = GetParam();
    const ValueEntryParts parts = ReadValueEntry(c.entry);
    EXPECT_EQ(parts.value, c.value);
    EXPECT_EQ(parts.cnf, c.cnf);
    EXPECT_EQ(parts.hasCnf, c.hasCnf);
    EXPECT_DOUBLE_EQ(parts.Cnf(), c.cnfValue);
}

// The parts are returned untrimmed: "TRUE CNF 100" gives "TRUE " and " 100", so callers that
// compare the value must trim it. In "XCNFY CNF 100" the first CNF ends the value and the second
// ends the certainty, which leaves "Y " and so 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadValueEntryTest,
    ::testing::Values(
        EntryCase{"Boolean", "TRUE CNF 100", "TRUE ", " 100", true, 100.0},
        EntryCase{"Integer", "2 CNF 90", "2 ", " 90", true, 90.0},
        EntryCase{"Word", "Safe CNF 62", "Safe ", " 62", true, 62.0},
        EntryCase{"FullCnfText", "Lost CNF 100.000000", "Lost ", " 100.000000", true, 100.0},
        // A value holding "CNF" does not read back.
        EntryCase{"ValueHoldingCnfNotReadBack", "XCNFY CNF 100", "X", "Y ", true, 0.0},
        EntryCase{"NoCnf", "A", "A", "", false, 0.0}, EntryCase{"Empty", "", "", "", false, 0.0},
        EntryCase{"BlankValue", " CNF 100", " ", " 100", true, 100.0}),
    CaseNameField{});

TEST(ValueEntryTest, MadeEntriesReadBack) {
    // 62.5 becomes "62.500000", then "62", and the entry is "Safe CNF 62". The fraction is lost
    // here, which is why 62.0 is read back below.
    const ValueEntry entry = MakeValueEntry("Safe", ShownCnfText(FullCnfText(62.5)));
    EXPECT_EQ(entry, "Safe CNF 62");
    const ValueEntryParts parts = ReadValueEntry(entry);
    EXPECT_EQ(Trim(parts.value), "Safe");
    EXPECT_EQ(parts.Cnf(), 62.0);
    EXPECT_EQ(MakeValueEntry("", "100"), " CNF 100");
}

TEST(ValueEntryTest, AStringAnswerWithACommaLosesItsFirstCnf) {
    // The entry is "A,B CNF 80", and splitting it at the comma gives "A" and "B CNF 80". Only the
    // last answer keeps the certainty.
    const std::vector<std::string> answers = Split(MakeValueEntry("A,B", "80"), ",");
    // An ASSERT, since the lines below index both pieces and must not run when there are fewer.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(ReadValueEntry(answers[0]).hasCnf);
    EXPECT_EQ(ReadValueEntry(answers[1]).Cnf(), 80.0);
}

// An empty full text means that it is not compared, which the row for 1e300 uses to avoid spelling
// out hundreds of digits.
struct CnfTextCase {
    const char* name;
    double cnf;
    std::string full;
    std::string shown;
};

void PrintTo(const CnfTextCase& c, std::ostream* os) {
    *os << "CNF " << ::testing::PrintToString(c.cnf);
}

class CnfTextTest : public ::testing::TestWithParam<CnfTextCase> {};

TEST_P(CnfTextTest, FullTextIsPercentFAndShownTextIsCutNotRounded) {
    const CnfTextCase& c = GetParam();
    const std::string full = FullCnfText(c.cnf);
    if (!c.full.empty()) {
        EXPECT_EQ(full, c.full);
    }
    EXPECT_EQ(ShownCnfText(full), c.shown);
}

// Rounding happens only when the six decimals are made, so 99.9999999 becomes "100.000000" and
// shows as 100. 99.9 becomes "99.900000" and is cut to 99. Cutting also keeps the sign of -0.4,
// shown as "-0".
INSTANTIATE_TEST_SUITE_P(
    Cases, CnfTextTest,
    ::testing::Values(CnfTextCase{"Hundred", 100.0, "100.000000", "100"},
                      CnfTextCase{"HalfCut", 62.5, "62.500000", "62"},
                      CnfTextCase{"RoundsUpToHundred", 99.9999999, "100.000000", "100"},
                      CnfTextCase{"CutNotRounded", 99.9, "99.900000", "99"},
                      CnfTextCase{"Zero", 0.0, "0.000000", "0"},
                      CnfTextCase{"NegativeKeepsSign", -0.4, "-0.400000", "-0"},
                      CnfTextCase{"Million", 1e6, "1000000.000000", "1000000"},
                      CnfTextCase{"HugeCutAtLength", 1e300, "", FullCnfText(1e300).substr(0, 301)}),
    CaseNameField{});

// The shown text made straight from the number is the one cut from its full text.
TEST(ShownCnfTextTest, ShownTextOfANumberIsTheCutFullText) {
    // ShownCnfOf skips the full text, so the values lie where a direct conversion could differ:
    // just outside the signed 32-bit range, around 1e15, past 2 to the power 53, numbers that
    // round up at six decimals, and negative zero.
    const double values[] = {100.0,      0.0,   -0.0,   -5.0,      62.5,         -62.5,
                             99.9999999, -0.4,  1e6,    1e14,      -1e14,        999999999999999.0,
                             1e15,       -1e15, 1e16,   1e300,     -1e300,       9007199254740993.0,
                             0.0000001,  150.0, -100.0, 1.0 / 3.0, 2147483648.0, -2147483649.0};
    for (const double value : values) {
        EXPECT_EQ(ShownCnfOf(value), ShownCnfText(FullCnfText(value))) << FullCnfText(value);
    }
    // The agreement above would also hold if both ways dropped the sign, so the expected texts are
    // written out here.
    EXPECT_EQ(ShownCnfOf(-0.0), "-0");
    EXPECT_EQ(ShownCnfOf(-5.0), "-5");
}

TEST(ShownCnfTextTest, CutsAtTheFirstPointWhereverItStands) {
    EXPECT_EQ(ShownCnfText("100"), "100");
    EXPECT_EQ(ShownCnfText(""), "");
    // With the point in first place nothing is left, not even a 0.
    EXPECT_EQ(ShownCnfText(".5"), "");
    EXPECT_EQ(ShownCnfText("1.2.3"), "1");
    EXPECT_EQ(ShownCnfText(FullCnfText(1e300)).size(), 301u);
}

TEST(MultiplyCnfTest, MultipliesOnTheHundredScale) {
    EXPECT_DOUBLE_EQ(MultiplyCnf(100, 90), 90);
    EXPECT_DOUBLE_EQ(MultiplyCnf(90, 90), 81);
    EXPECT_DOUBLE_EQ(MultiplyCnf(75, 75), 56.25);
    EXPECT_DOUBLE_EQ(MultiplyCnf(100, 0), 0);
    EXPECT_DOUBLE_EQ(MultiplyCnf(100, 100), 100);
    EXPECT_DOUBLE_EQ(MultiplyCnf(50, 50), 25);
    // Worked as (a / 100 * b / 100) * 100, nothing clamped.
    EXPECT_EQ(MultiplyCnf(62.5, 81.0), ((62.5 / 100) * (81.0 / 100)) * 100);
    // Two certainties above 100 give 2 * 2 * 100 = 400, so a caller that needs the 0 to 100 range
    // has to limit the result itself.
    EXPECT_DOUBLE_EQ(MultiplyCnf(200, 200), 400);
}

struct DateCase {
    const char* name;
    std::string text;
    double day;
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
}

class DateToDoubleTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateToDoubleTest, CountsDaysFromTheEndOf1899) {
    EXPECT_EQ(DateToDouble(GetParam().text), GetParam().day) << '"' << GetParam().text << '"';
}

// Day 0 is 12/30/1899, so 01/01/1900 is day 2. 1900 has no leap day: February 28 is day 60 and
// March 1 is day 61. Earlier dates count down below zero, and one or two digits are accepted for
// month and day.
INSTANTIATE_TEST_SUITE_P(Cases, DateToDoubleTest,
                         ::testing::Values(DateCase{"DayZero", "12/30/1899", 0},
                                           DateCase{"DayOne", "12/31/1899", 1},
                                           DateCase{"NewYear1900", "01/01/1900", 2},
                                           DateCase{"OneDigitMonthAndDay", "1/1/1900", 2},
                                           DateCase{"March1900", "03/01/1900", 61},
                                           DateCase{"EndOf1999", "12/31/1999", 36525},
                                           DateCase{"NewYear2000", "01/01/2000", 36526},
                                           DateCase{"LeapDay2000", "02/29/2000", 36585},
                                           DateCase{"LeapDay2004", "02/29/2004", 38046},
                                           DateCase{"EndOf2004", "12/31/2004", 38352},
                                           DateCase{"BeforeDayZero", "12/29/1899", -1},
                                           DateCase{"EarliestYear", "01/01/0100", -657434},
                                           DateCase{"LatestDay", "12/31/9999", 2958465},
                                           // The value part of an entry ends with a blank.
                                           DateCase{"TrailingBlank", "12/31/1999 ", 36525},
                                           DateCase{"BlanksAround", " \t12/31/1999\r\n", 36525}),
                         CaseNameField{});

TEST(DateToDoubleOrderTest, LaterDatesGiveLargerNumbers) {
    EXPECT_GT(DateToDouble("12/31/2004"), DateToDouble("01/01/2004"));
    // Compared as text, "01/02/2004" would sort before "12/31/2003". This is why dates are turned
    // into numbers before they are compared.
    EXPECT_GT(DateToDouble("01/02/2004"), DateToDouble("12/31/2003"));
    EXPECT_GT(DateToDouble("03/01/2004"), DateToDouble("02/29/2004"));
    EXPECT_EQ(DateToDouble("03/01/2001") - DateToDouble("02/28/2001"), 1);
    // 1900 is divisible by 100 but not by 400, so it is a common year, and the two dates are one
    // day apart.
    EXPECT_EQ(DateToDouble("03/01/1900") - DateToDouble("02/28/1900"), 1);
}

struct RefusedDate {
    const char* name;
    std::string text;
};

void PrintTo(const RefusedDate& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
}

class DateToDoubleRefusesTest : public ::testing::TestWithParam<RefusedDate> {};

TEST_P(DateToDoubleRefusesTest, ThrowsTheConversionText) {
    try {
        DateToDouble(GetParam().text);
        // Without this line a date that is wrongly accepted would let the test pass, because the
        // check of the text sits in the catch block.
        ADD_FAILURE() << "accepted \"" << GetParam().text << '"';
    } catch (const TextError& error) {
        EXPECT_EQ(error.Text(), "Error while converting date to double");
    }
}

// Blanks are allowed around the whole date but not inside it. Month and day take one or two
// digits, so "001" is refused even though its value is 1. The year needs four digits and must be
// at least 100, so "04" is not expanded to a century and "0099" is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateToDoubleRefusesTest,
    ::testing::Values(
        RefusedDate{"NoThirtiethOfFebruary", "02/30/2004"},
        RefusedDate{"MonthThirteen", "13/01/2004"},
        RefusedDate{"LeapDayOfCommonYear", "02/29/2001"},
        RefusedDate{"LeapDayOf1900", "02/29/1900"}, RefusedDate{"MonthZero", "00/10/2004"},
        RefusedDate{"DayZero", "01/00/2004"}, RefusedDate{"ThirtyFirstOfApril", "04/31/2004"},
        RefusedDate{"DayThirtyTwo", "01/32/2004"}, RefusedDate{"Letters", "abc"},
        RefusedDate{"Empty", ""}, RefusedDate{"Blank", " "}, RefusedDate{"NoYear", "12/31"},
        RefusedDate{"FourParts", "12/31/2004/1"}, RefusedDate{"EmptyDay", "12//2004"},
        RefusedDate{"EmptyMonth", "/12/2004"}, RefusedDate{"Dashes", "12-31-2004"},
        RefusedDate{"BlankInsideMonth", "1 2/31/2004"},
        RefusedDate{"BlankBeforeYear", "12/31/ 2004"}, RefusedDate{"TrailingLetter", "12/31/2004x"},
        RefusedDate{"PlusSign", "+1/01/2004"}, RefusedDate{"ThreeDigitMonth", "001/01/2004"},
        RefusedDate{"ThreeDigitDay", "01/001/2004"}, RefusedDate{"TwoDigitYear04", "01/01/04"},
        RefusedDate{"TwoDigitYear99", "01/01/99"}, RefusedDate{"FiveDigitYear", "01/01/10000"},
        RefusedDate{"YearBeforeHundred", "12/31/0099"},
        RefusedDate{"HugeMonth", "99999999999/1/2004"},
        RefusedDate{"LeadingFormFeed", "\f12/31/2004"}),
    CaseNameField{});

TEST(JoinPathTest, JoinsWithOneSlash) {
    EXPECT_EQ(JoinPath("/home/user", "Facts.cnf"), "/home/user/Facts.cnf");
    // The slash is added whatever the directory ends with, so "/" and "work/" give a double slash.
    EXPECT_EQ(JoinPath("/", "Kelvaroth.dat"), "//Kelvaroth.dat");
    EXPECT_EQ(JoinPath("work/", "Explanation.dat"), "work//Explanation.dat");
}

} // namespace
