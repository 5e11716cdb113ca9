/*
 * Checks the conversions between text and numbers: ReadDouble, ReadInt and ReadLong for reading,
 * FormatFixed for writing. Tables of named cases drive the parameterized tests, and separate tests
 * cover overflow, signed zero and very long digit strings. Random values are then compared with
 * the C library, which serves as a reference only while the numeric locale is "C". The last
 * fixture switches the whole process to a comma-decimal locale to show that the conversions ignore
 * it, and must switch back so that later tests still find "C".
 */
#include "runtime/Numbers.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct DoubleCase {
    const char* name;
    std::string text;
    double value;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the case type. It prints the text quoted and escaped, which keeps blanks such as \t and \v
// visible in a failure message.
void PrintTo(const DoubleCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
}

class ReadDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(ReadDoubleTest, ReadsLikeTheClassicAtof) {
    // This comparison allows a difference of up to 4 units in the last place and treats -0.0 as
    // equal to 0.0. Exact limits and the sign of zero therefore have tests of their own below.
    EXPECT_DOUBLE_EQ(ReadDouble(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

// Mantissa and exponent have to be weighed together: in LongMantissaHugeExponent the digit 1
// stands at 10^-401, and the exponent 400 brings it to 0.1. Judging by the exponent alone would
// give overflow, and judging by the mantissa alone would give zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDoubleTest,
    ::testing::Values(
        DoubleCase{"FixedSix", "100.000000", 100.0}, DoubleCase{"LeadingBlank", " 100", 100.0},
        DoubleCase{"Fraction", "62.5", 62.5},
        DoubleCase{"AllSixBlanksSkipped", " \t\n\v\f\r7", 7.0},
        DoubleCase{"Negative", "-0.4", -0.4}, DoubleCase{"PlusSign", "+3", 3.0},
        DoubleCase{"Exponent", "1e5", 1e5},
        DoubleCase{"NegativeExponentCapitalE", "1.5E-3", 1.5e-3},
        DoubleCase{"PlusExponent", "2E+2", 200.0}, DoubleCase{"NoLeadingDigit", ".5", 0.5},
        DoubleCase{"NoFractionDigit", "5.", 5.0}, DoubleCase{"LeadingZeros", "007.25", 7.25},
        // Reading stops at the first character that cannot continue the number.
        DoubleCase{"StopsAtLetters", "12abc", 12.0}, DoubleCase{"BareExponentMark", "1e", 1.0},
        DoubleCase{"ExponentSignWithoutDigits", "1e+", 1.0},
        DoubleCase{"ExponentMarkThenLetter", "1ex", 1.0},
        DoubleCase{"SecondPointEnds", "3.5.1", 3.5}, DoubleCase{"CommaEnds", "1,5", 1.0},
        DoubleCase{"ValueEntry", "42 CNF 10", 42.0}, DoubleCase{"SecondExponentEnds", "1e5e3", 1e5},
        // Nothing readable gives 0.
        DoubleCase{"Empty", "", 0.0}, DoubleCase{"OnlyBlanks", "   ", 0.0},
        DoubleCase{"Letters", "abc", 0.0}, DoubleCase{"LoneMinus", "-", 0.0},
        DoubleCase{"TwoSigns", "+-1", 0.0}, DoubleCase{"BlankAfterSign", "- 1", 0.0},
        DoubleCase{"LonePoint", ".", 0.0}, DoubleCase{"ExponentWithoutMantissa", "e5", 0.0},
        DoubleCase{"LetterThenBlank", "Y ", 0.0},
        // No hex, infinity or NaN spellings.
        DoubleCase{"NoHex", "0x1A", 0.0}, DoubleCase{"NoInf", "inf", 0.0},
        DoubleCase{"NoInfinity", "-INFINITY", 0.0}, DoubleCase{"NoNan", "nan", 0.0},
        // Underflow gives zero; long mantissas and huge exponents are read safely.
        DoubleCase{"Underflow", "1e-400", 0.0},
        DoubleCase{"ZeroWithHugeExponent", "0.000e99999999999999999999", 0.0},
        DoubleCase{"HugeNegativeExponent", "1e-99999999999999999999", 0.0},
        DoubleCase{"LongMantissaHugeExponent", "0." + std::string(400, '0') + "1e400", 0.1}),
    CaseNameField{});

TEST(ReadDoubleOverflowTest, GivesHugeValWithTheSign) {
    EXPECT_EQ(ReadDouble("1e400"), HUGE_VAL);
    EXPECT_EQ(ReadDouble("-1e400"), -HUGE_VAL);
    EXPECT_EQ(ReadDouble(std::string(400, '9')), HUGE_VAL);
    // This exponent does not fit a 64-bit integer, so it must be limited while it is read;
    // wrapping around could turn an overflow into a small number.
    EXPECT_EQ(ReadDouble("1e99999999999999999999"), HUGE_VAL);
    // Long mantissas move the first digit far from the point; the exponent still decides.
    const std::string zeros(200000, '0');
    // The digit 1 stands at 10^-200001, so the result would be 10^1299999, far above the largest
    // double.
    EXPECT_EQ(ReadDouble("0." + zeros + "1e1500000"), HUGE_VAL);
    EXPECT_EQ(ReadDouble("-0." + zeros + "1e1500000"), -HUGE_VAL);
    // The reverse case: 10^200000 scaled by 10^-1500000 is 10^-1300000, which underflows to zero.
    EXPECT_EQ(ReadDouble("1" + zeros + "e-1500000"), 0.0);
    // Here the two nearly cancel: 10^-200001 times 10^200002 is 10. Limiting the exponent too
    // early, or dropping far digits without counting their places, would break this.
    EXPECT_EQ(ReadDouble("0." + zeros + "1e200002"), 10.0);
    EXPECT_EQ(ReadDouble("1" + zeros + "e-200000"), 1.0);
}

TEST(ReadDoubleOverflowTest, KeepsTheLargestAndSmallestDoubles) {
    // Seventeen significant digits are enough to identify a double, so exact equality is required
    // at both ends of the range.
    EXPECT_EQ(ReadDouble("1.7976931348623157e308"), std::numeric_limits<double>::max());
    EXPECT_EQ(ReadDouble("4.9406564584124654e-324"), std::numeric_limits<double>::denorm_min());
}

TEST(ReadDoubleSignTest, NegativeZeroKeepsItsSign) {
    // -0.0 == 0.0 is true, so only the sign bit can tell the two apart.
    EXPECT_TRUE(std::signbit(ReadDouble("-0.0")));
    EXPECT_FALSE(std::signbit(ReadDouble("0.0")));
}

struct IntCase {
    const char* name;
    std::string text;
    std::int32_t value;
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
}

class ReadIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadIntTest, ReadsLikeTheClassicAtoiAndAtol) {
    EXPECT_EQ(ReadInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
    // ReadLong is held to the same 32-bit results as ReadInt, so it clamps at that range even on
    // platforms where long has 64 bits.
    EXPECT_EQ(ReadLong(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Both ends are tested at the limit and one step past it: 2147483647 is read as it is, and
// 2147483648 gives the same result instead of wrapping to a negative number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntTest,
    ::testing::Values(IntCase{"Digit", "2", 2}, IntCase{"TrailingBlank", "2 ", 2},
                      IntCase{"AllSixBlanksThenNegative", " \t\n\v\f\r-17", -17},
                      IntCase{"PlusSign", "+5", 5}, IntCase{"StopsAtPoint", "100.000000", 100},
                      IntCase{"FractionCut", "62.5", 62}, IntCase{"StopsAtLetters", "12abc", 12},
                      IntCase{"StopsAtExponent", "1e5", 1}, IntCase{"Empty", "", 0},
                      IntCase{"Letters", "abc", 0}, IntCase{"LoneMinus", "-", 0},
                      IntCase{"TwoMinus", "--1", 0}, IntCase{"NoHex", "0x1F", 0},
                      IntCase{"NoInf", "inf", 0}, IntCase{"LeadingZeros", "00042", 42},
                      // Clamped at the 32-bit range.
                      IntCase{"Largest", "2147483647", kMax},
                      IntCase{"OneOverLargestClamped", "2147483648", kMax},
                      IntCase{"Smallest", "-2147483648", kMin},
                      IntCase{"OneUnderSmallestClamped", "-2147483649", kMin},
                      IntCase{"HugeClampedHigh", "99999999999999999999999", kMax},
                      IntCase{"HugeClampedLow", "-99999999999999999999999", kMin}),
    CaseNameField{});

struct FormatCase {
    const char* name;
    double value;
    std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.value);
}

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, WritesLikePrintfF) {
    EXPECT_EQ(FormatFixed(GetParam().value), GetParam().text);
}

// The two binary ties are exact in a double: 0.0078125 is 7812.5 millionths and goes down to the
// even 7812, while 0.0234375 is 23437.5 millionths and goes up to the even 23438. Rounding halves
// always up would break the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    ::testing::Values(FormatCase{"Hundred", 100.0, "100.000000"},
                      FormatCase{"Half", 62.5, "62.500000"}, FormatCase{"Zero", 0.0, "0.000000"},
                      FormatCase{"NegativeZero", -0.0, "-0.000000"},
                      FormatCase{"NegativeFraction", -0.4, "-0.400000"},
                      FormatCase{"RoundsUpToHundred", 99.9999999, "100.000000"},
                      // Rounding follows the double's exact binary value, ties to even.
                      FormatCase{"HalfMillionthTiesToEven", 0.0000005, "0.000000"},
                      FormatCase{"OneAndHalfMillionthsRoundUp", 0.0000015, "0.000002"},
                      FormatCase{"BinaryTieDown", 0.0078125, "0.007812"},
                      FormatCase{"BinaryTieUp", 0.0234375, "0.023438"},
                      FormatCase{"Million", 1e6, "1000000.000000"},
                      FormatCase{"Quarter", 56.25, "56.250000"},
                      FormatCase{"Third", 1.0 / 3.0, "0.333333"}),
    CaseNameField{});

TEST(FormatFixedLargeTest, WritesEveryDigitOfAHugeNumber) {
    const std::string text = FormatFixed(1e300);
    // The exact decimal expansion of the double nearest 1e300, as printf gives it.
    EXPECT_EQ(text.substr(0, 17), "10000000000000000");
    // 1e300 has 301 integer digits; the other 7 characters are the point and six decimals.
    EXPECT_EQ(text.size(), 301u + 7u);
    EXPECT_EQ(text.substr(text.size() - 7), ".000000");
    EXPECT_EQ(ReadDouble(text), 1e300);
    const std::string max = FormatFixed(-std::numeric_limits<double>::max());
    // One character for the minus sign, 309 integer digits, then the point and six decimals.
    EXPECT_EQ(max.size(), 1u + 309u + 7u);
    EXPECT_EQ(ReadDouble(max), -std::numeric_limits<double>::max());
}

// The C library's own "%f" and strtod in the "C" locale are the reference.
class CLibraryReferenceTest : public ::testing::Test {
protected:
    static std::string Printf(double value) {
        // Room for the 309 integer digits of the largest double, the point and six decimals.
        std::vector<char> text(400);
        // snprintf returns the length without the terminating null, which is exactly the size the
        // string needs. The longest possible text, 317 characters with a sign, fits the buffer.
        const int size = std::snprintf(text.data(), text.size(), "%f", value);
        return std::string(text.data(), static_cast<std::size_t>(size));
    }
};

TEST_F(CLibraryReferenceTest, FormatAndReadAgreeWithTheCLibrary) {
    // Passing null only queries the locale. snprintf and strtod follow LC_NUMERIC, so under a
    // comma locale the reference itself would differ.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> cnf(-200.0, 200.0);
    std::uniform_int_distribution<int> exponent(-30, 300);
    for (int i = 0; i < 2000; ++i) {
        // Three kinds of value: ordinary ones, ones spread over many magnitudes, and ones close to
        // a rounding tie. The last are rounded to six decimals and then moved by half a millionth,
        // as in 12.345678 becoming about 12.3456785.
        const double values[] = {cnf(random), cnf(random) * std::pow(10.0, exponent(random)),
                                 std::round(cnf(random) * 1e6) / 1e6 + 5e-7};
        for (const double value : values) {
            const std::string text = Printf(value);
            ASSERT_EQ(FormatFixed(value), text) << value;
            // The result is compared with strtod on the same text, not with the original value,
            // because six decimals can lose digits of small numbers.
            ASSERT_EQ(ReadDouble(text), std::strtod(text.c_str(), nullptr)) << text;
        }
    }
}

// Restores the "C" locale however the test ends.
class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed setlocale returns null and leaves the locale unchanged. Skipping in SetUp keeps
        // the test body from running, but TearDown still runs.
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts generate it with "
                            "locale-gen); the comma-decimal check did not run";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocaleTest, NumbersKeepThePointAndRoundTrip) {
    // Confirms that the comma is really in force; without it the checks below would pass without
    // testing anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(FormatFixed(62.5), "62.500000");
    EXPECT_EQ(ReadDouble("62.5"), 62.5);
    EXPECT_EQ(ReadDouble("62,5"), 62.0);
    // These values have at most six decimals, so the fixed format loses nothing and reading must
    // return the same double.
    for (const double cnf : {0.0, 12.345678, 62.5, 81.0, 100.0}) {
        EXPECT_EQ(ReadDouble(FormatFixed(cnf)), cnf);
    }
    // The point groups thousands in this locale, yet reading stops there and gives 1, not 1000.
    EXPECT_EQ(ReadInt("1.000"), 1);
}

} // namespace
