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
    std::string text;
    double value;
};

void PrintTo(const DoubleCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
}

class ReadDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(ReadDoubleTest, ReadsLikeTheClassicAtof) {
    EXPECT_DOUBLE_EQ(ReadDouble(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDoubleTest,
    ::testing::Values(DoubleCase{"100.000000", 100.0}, DoubleCase{" 100", 100.0},
                      DoubleCase{"62.5", 62.5}, DoubleCase{" \t\n\v\f\r7", 7.0},
                      DoubleCase{"-0.4", -0.4}, DoubleCase{"+3", 3.0}, DoubleCase{"1e5", 1e5},
                      DoubleCase{"1.5E-3", 1.5e-3}, DoubleCase{"2E+2", 200.0},
                      DoubleCase{".5", 0.5}, DoubleCase{"5.", 5.0}, DoubleCase{"007.25", 7.25},
                      // Reading stops at the first character that cannot continue the number.
                      DoubleCase{"12abc", 12.0}, DoubleCase{"1e", 1.0}, DoubleCase{"1e+", 1.0},
                      DoubleCase{"1ex", 1.0}, DoubleCase{"3.5.1", 3.5}, DoubleCase{"1,5", 1.0},
                      DoubleCase{"42 CNF 10", 42.0}, DoubleCase{"1e5e3", 1e5},
                      // Nothing readable gives 0.
                      DoubleCase{"", 0.0}, DoubleCase{"   ", 0.0}, DoubleCase{"abc", 0.0},
                      DoubleCase{"-", 0.0}, DoubleCase{"+-1", 0.0}, DoubleCase{"- 1", 0.0},
                      DoubleCase{".", 0.0}, DoubleCase{"e5", 0.0}, DoubleCase{"Y ", 0.0},
                      // No hex, infinity or NaN spellings.
                      DoubleCase{"0x1A", 0.0}, DoubleCase{"inf", 0.0}, DoubleCase{"-INFINITY", 0.0},
                      DoubleCase{"nan", 0.0},
                      // Underflow gives zero; long mantissas and huge exponents are read safely.
                      DoubleCase{"1e-400", 0.0}, DoubleCase{"0.000e99999999999999999999", 0.0},
                      DoubleCase{"1e-99999999999999999999", 0.0},
                      DoubleCase{"0." + std::string(400, '0') + "1e400", 0.1}),
    NumberedBy([](const DoubleCase& c) { return c.text; }));

TEST(ReadDoubleOverflowTest, GivesHugeValWithTheSign) {
    EXPECT_EQ(ReadDouble("1e400"), HUGE_VAL);
    EXPECT_EQ(ReadDouble("-1e400"), -HUGE_VAL);
    EXPECT_EQ(ReadDouble(std::string(400, '9')), HUGE_VAL);
    EXPECT_EQ(ReadDouble("1e99999999999999999999"), HUGE_VAL);
    // Long mantissas move the first digit far from the point; the exponent still decides.
    const std::string zeros(200000, '0');
    EXPECT_EQ(ReadDouble("0." + zeros + "1e1500000"), HUGE_VAL);
    EXPECT_EQ(ReadDouble("-0." + zeros + "1e1500000"), -HUGE_VAL);
    EXPECT_EQ(ReadDouble("1" + zeros + "e-1500000"), 0.0);
    EXPECT_EQ(ReadDouble("0." + zeros + "1e200002"), 10.0);
    EXPECT_EQ(ReadDouble("1" + zeros + "e-200000"), 1.0);
}

TEST(ReadDoubleOverflowTest, KeepsTheLargestAndSmallestDoubles) {
    EXPECT_EQ(ReadDouble("1.7976931348623157e308"), std::numeric_limits<double>::max());
    EXPECT_EQ(ReadDouble("4.9406564584124654e-324"), std::numeric_limits<double>::denorm_min());
}

TEST(ReadDoubleSignTest, NegativeZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(ReadDouble("-0.0")));
    EXPECT_FALSE(std::signbit(ReadDouble("0.0")));
}

struct IntCase {
    std::string text;
    std::int32_t value;
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
}

class ReadIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ReadIntTest, ReadsLikeTheClassicAtoiAndAtol) {
    EXPECT_EQ(ReadInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
    EXPECT_EQ(ReadLong(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntTest,
    ::testing::Values(IntCase{"2", 2}, IntCase{"2 ", 2}, IntCase{" \t\n\v\f\r-17", -17},
                      IntCase{"+5", 5}, IntCase{"100.000000", 100}, IntCase{"62.5", 62},
                      IntCase{"12abc", 12}, IntCase{"1e5", 1}, IntCase{"", 0}, IntCase{"abc", 0},
                      IntCase{"-", 0}, IntCase{"--1", 0}, IntCase{"0x1F", 0}, IntCase{"inf", 0},
                      IntCase{"00042", 42},
                      // Clamped at the 32-bit range.
                      IntCase{"2147483647", kMax}, IntCase{"2147483648", kMax},
                      IntCase{"-2147483648", kMin}, IntCase{"-2147483649", kMin},
                      IntCase{"99999999999999999999999", kMax},
                      IntCase{"-99999999999999999999999", kMin}),
    NumberedBy([](const IntCase& c) { return c.text; }));

struct FormatCase {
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

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    ::testing::Values(FormatCase{100.0, "100.000000"}, FormatCase{62.5, "62.500000"},
                      FormatCase{0.0, "0.000000"}, FormatCase{-0.0, "-0.000000"},
                      FormatCase{-0.4, "-0.400000"}, FormatCase{99.9999999, "100.000000"},
                      // Rounding follows the double's exact binary value, ties to even.
                      FormatCase{0.0000005, "0.000000"}, FormatCase{0.0000015, "0.000002"},
                      FormatCase{0.0078125, "0.007812"}, FormatCase{0.0234375, "0.023438"},
                      FormatCase{1e6, "1000000.000000"}, FormatCase{56.25, "56.250000"},
                      FormatCase{1.0 / 3.0, "0.333333"}),
    NumberedBy([](const FormatCase& c) { return c.text; }));

TEST(FormatFixedLargeTest, WritesEveryDigitOfAHugeNumber) {
    const std::string text = FormatFixed(1e300);
    // The exact decimal expansion of the double nearest 1e300, as printf gives it.
    EXPECT_EQ(text.substr(0, 17), "10000000000000000");
    EXPECT_EQ(text.size(), 301u + 7u);
    EXPECT_EQ(text.substr(text.size() - 7), ".000000");
    EXPECT_EQ(ReadDouble(text), 1e300);
    const std::string max = FormatFixed(-std::numeric_limits<double>::max());
    EXPECT_EQ(max.size(), 1u + 309u + 7u);
    EXPECT_EQ(ReadDouble(max), -std::numeric_limits<double>::max());
}

// The C library's own "%f" and strtod in the "C" locale are the reference.
class CLibraryReferenceTest : public ::testing::Test {
protected:
    static std::string Printf(double value) {
        // Room for the 309 integer digits of the largest double, the point and six decimals.
        std::vector<char> text(400);
        const int size = std::snprintf(text.data(), text.size(), "%f", value);
        return std::string(text.data(), static_cast<std::size_t>(size));
    }
};

TEST_F(CLibraryReferenceTest, FormatAndReadAgreeWithTheCLibrary) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> cnf(-200.0, 200.0);
    std::uniform_int_distribution<int> exponent(-30, 300);
    for (int i = 0; i < 2000; ++i) {
        const double values[] = {cnf(random), cnf(random) * std::pow(10.0, exponent(random)),
                                 std::round(cnf(random) * 1e6) / 1e6 + 5e-7};
        for (const double value : values) {
            const std::string text = Printf(value);
            ASSERT_EQ(FormatFixed(value), text) << value;
            ASSERT_EQ(ReadDouble(text), std::strtod(text.c_str(), nullptr)) << text;
        }
    }
}

// Restores the "C" locale however the test ends.
class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (scripts generate it with "
                            "locale-gen); the comma-decimal check did not run";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocaleTest, NumbersKeepThePointAndRoundTrip) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(FormatFixed(62.5), "62.500000");
    EXPECT_EQ(ReadDouble("62.5"), 62.5);
    EXPECT_EQ(ReadDouble("62,5"), 62.0);
    for (const double cnf : {0.0, 12.345678, 62.5, 81.0, 100.0}) {
        EXPECT_EQ(ReadDouble(FormatFixed(cnf)), cnf);
    }
    EXPECT_EQ(ReadInt("1.000"), 1);
}

} // namespace
