// The quick paths of the runtime give exactly what the plain ways give.

#include "runtime/Explanation.h"
#include "runtime/FactTable.h"
#include "runtime/FactsFile.h"
#include "runtime/GoalVariable.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/ValueEntries.h"
#include "runtime/Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Most tests here work out the expected result with a slower reference, such as strtod, printf, a
// row-by-row erase or an entry joined as text, and then demand the same from the runtime function.
// Random inputs come from generators with fixed seeds, so a failing trial comes up again on the
// next run. Inside the random loops ASSERT stops at the first mismatch, while the short tables of
// chosen values use EXPECT and report each one. Doubles are compared by their bytes or by their
// printed text, so a lost minus sign on zero counts as a failure. The tests share no state except
// g_explanation, which its test empties before and after use.
std::string PrintfFixed(double value) {
    // The longest finite double needs 309 digits before the point, so with sign, point, six
    // decimals and the closing zero it takes 318 bytes and is never cut off.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

// Compares bytes because == calls 0.0 and -0.0 equal, and the sign of zero is one of the things
// the tests check.
bool SameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(FastPathTest, ReadDoubleOfDecimalTextsIsWhatStrtodReads) {
    std::mt19937_64 random(7);
    const auto digits = [&](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += static_cast<char>('0' + random() % 10);
        }
        return text;
    };
    for (int trial = 0; trial < 200000; ++trial) {
        std::string text = trial % 7 == 0 ? " \t" : "";
        // The minus is tested first, so a trial divisible by both 5 and 11, such as 55, gets "-"
        // and never both signs.
        text += trial % 5 == 0 ? "-" : trial % 11 == 0 ? "+" : "";
        // Zero to 20 digits: the longest exceed both the 53 bits a double holds exactly and the
        // range of a 64-bit integer, and an empty run leaves texts such as "-" or ".5".
        text += digits(random() % 21);
        if (random() % 2) {
            // The fraction may be empty too, which gives "12." or a lone ".".
            text += "." + digits(random() % 12);
        }
        // Trailing text must end the number without changing it.
        text += trial % 3 == 0 ? " CNF" : "";
        const double expected = std::strtod(text.c_str(), nullptr);
        // A text without any digit reads as +0 (strtod gives the sign's -0 for "-.").
        const bool noDigit = text.find_first_of("0123456789") == std::string::npos;
        ASSERT_TRUE(SameDouble(ReadDouble(text), noDigit ? 0.0 : expected)) << "'" << text << "'";
    }
    EXPECT_TRUE(SameDouble(ReadDouble("-0"), -0.0));
    EXPECT_TRUE(SameDouble(ReadDouble("-"), 0.0));
    // This is 2^53 + 1, halfway between two doubles; the tie goes to the even one, 2^53.
    EXPECT_EQ(ReadDouble("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(ReadDouble("0.1"), 0.1);
    EXPECT_EQ(ReadDouble(" 100.000000 "), 100.0);
}

TEST(FastPathTest, FormatFixedIsWhatPrintfWrites) {
    std::mt19937_64 random(11);
    for (int trial = 0; trial < 200000; ++trial) {
        double value = 0.0;
        switch (trial % 3) {
        case 0: // whole 64ths, the quick path's values
            // The cast comes before the subtraction, which would otherwise wrap around in unsigned
            // arithmetic. A 64th is 0.015625, so six decimals show these values exactly and no
            // rounding is involved.
            value = static_cast<double>(static_cast<std::int64_t>(random() % 100000000) - 5000000) /
                    64.0;
            break;
        case 1: // near the quick path's bound
            // Up to 4095 times 2^34 to 2^49: 4095 * 2^34 is just below 2^46, and larger exponents
            // go well past it.
            value = std::ldexp(static_cast<double>(random() % 4096),
                               34 + static_cast<int>(random() % 16));
            break;
        default: { // any finite double
            std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            // Random bits can also form an infinity or a NaN; the continue leaves the switch and
            // skips the whole trial.
            if (!std::isfinite(value)) {
                continue;
            }
        }
        }
        ASSERT_EQ(FormatFixed(value), PrintfFixed(value)) << value;
    }
    // 57.99999999999999 and 99.9999999 must carry into the whole part and print as 58.000000 and
    // 100.000000.
    for (double value : {0.0, -0.0, 100.0, 87.5, 57.99999999999999, 99.9999999, 0x1p46, -0x1p46,
                         0x1p46 - 1.0 / 64, 1e300}) {
        EXPECT_EQ(FormatFixed(value), PrintfFixed(value)) << value;
    }
}

TEST(FastPathTest, TrimmedEqualsIsTrimThenCompare) {
    const char* texts[] = {"",    " ",     "a",     " a",   "a ",     "\ta\n",  "ab",
                           "a b", " a b ", "TRUE ", "TRUE", "\vTRUE", "\fTRUE", "TRUE\r"};
    for (const char* text : texts) {
        for (const char* other : texts) {
            // Only the first argument is trimmed: " a" equals "a", but "a" does not equal " a".
            EXPECT_EQ(TrimmedEquals(text, other), Trim(text) == other)
                << "'" << text << "' '" << other << "'";
            EXPECT_EQ(std::string(TrimView(text)), Trim(text));
        }
    }
}

// Rows match when fields 0 and 3 agree after trimming, with case counting: a new " A" in " X "
// removes an old "A" in "X" but not an old "a".
TEST(FastPathTest, MergeFactRowsRemovesWhatEachNewRowInTurnWouldRemove) {
    const std::vector<std::string> names = {"A", " A", "A\t", "B", "", "a"};
    const std::vector<std::string> clusters = {"X", " X ", "Y", ""};
    std::mt19937 random(3);
    const auto table = [&](std::size_t count) {
        FactTable rows;
        for (std::size_t i = 0; i < count; ++i) {
            const auto fields = static_cast<std::size_t>(random() % 6);
            // The row's index goes into field 1, so rows with the same key can still be told apart
            // and a wrong survivor or order shows.
            FactRow row = {names[random() % names.size()], std::to_string(i), "100",
                           clusters[random() % clusters.size()], " from the User"};
            // With fewer than four fields, field 3 reads as "" and the row matches old rows whose
            // cluster is empty.
            row.Resize(fields); // short rows read their missing fields as ""
            rows.push_back(row);
        }
        return rows;
    };
    for (int trial = 0; trial < 2000; ++trial) {
        FactTable merged = table(random() % 8);
        const FactTable rows = table(random() % 5);
        FactTable expected = merged;
        for (const FactRow& row : rows) {
            std::erase_if(expected, [&](const FactRow& old) {
                return TrimView(FactField(old, 0)) == TrimView(FactField(row, 0)) &&
                       TrimView(FactField(old, 3)) == TrimView(FactField(row, 3));
            });
        }
        // Appending waits until the erasing is done, so new rows that share a key do not remove
        // each other and all stay.
        expected.insert(expected.end(), rows.begin(), rows.end());
        MergeFactRows(merged, rows);
        ASSERT_EQ(merged, expected) << "trial " << trial;
    }
}

TEST(FastPathTest, FactEntriesReadFromTheirTextsAsTheJoinedEntryReads) {
    // Besides numbers around the 32-bit limit, these hold "CNF" or pieces of it, so that a value
    // cannot be mistaken for the part of the entry that follows it.
    const std::vector<std::string> values = {
        "1",
        " 2 ",
        "TRUE",
        "\tFALSE\n",
        "",
        " ",
        "CNF",
        "C",
        "CN",
        "xCNFy",
        "-7",
        "2147483647",
        "2147483648",
        "999999999999999",
        "0001",
        "12 ",
        "+3x",
        "NF",
        " a value long enough that its entry is joined the long way round, past 64 characters "};
    const std::vector<std::string> cnfs = {"100",
                                           " 60",
                                           "80.5",
                                           "",
                                           "-0",
                                           "CNF",
                                           "NF 5",
                                           "1e999",
                                           "999999999999999",
                                           "9999999999999999",
                                           "007",
                                           "5 CNF 7",
                                           "C",
                                           " 100.000000 "};
    std::mt19937 random(17);
    for (int trial = 0; trial < 20000; ++trial) {
        ValueEntries quick;
        ValueEntries plain;
        // One to three entries, so each must still read correctly with others beside it.
        const std::size_t count = 1 + random() % 3;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string value = values[random() % values.size()];
            const std::string cnf = cnfs[random() % cnfs.size()];
            quick.AppendFact(value, cnf);
            plain.Append(MakeValueEntry(value, cnf));
        }
        ASSERT_EQ(quick.Texts(), plain.Texts());
        for (std::size_t i = 0; i < count; ++i) {
            const ValueEntries::Parts a = quick[i];
            const ValueEntries::Parts b = plain[i];
            ASSERT_EQ(a.value, b.value) << "'" << plain.Text(i) << "'";
            ASSERT_EQ(a.trimmed, b.trimmed) << "'" << plain.Text(i) << "'";
            // By bytes, since "-0" must keep its sign on both ways.
            ASSERT_TRUE(SameDouble(a.cnf, b.cnf)) << "'" << plain.Text(i) << "'";
            ASSERT_EQ(a.number, b.number) << "'" << plain.Text(i) << "'";
        }
    }
}

TEST(FastPathTest, ExplanationLineJoinedAtOnceIsPrefixShownCnfAndSuffix) {
    const std::vector<double> cnfs = {100.0,
                                      0.0,
                                      -0.0,
                                      87.5,
                                      57.99999999999999,
                                      -20.0,
                                      1e15,
                                      999999999999999.0,
                                      -999999999999999.0,
                                      1e300,
                                      62.0,
                                      7.0};
    std::mt19937 random(23);
    const auto text = [&](std::size_t length) {
        std::string piece;
        for (std::size_t i = 0; i < length; ++i) {
            piece += static_cast<char>('a' + random() % 26);
        }
        return piece;
    };
    g_explanation.clear();
    for (int trial = 0; trial < 5000; ++trial) {
        const std::string prefix = text(random() % 100);
        const std::string suffix = text(random() % 40);
        // A third of the trials use whole numbers from -50 to 150; the rest draw from the list,
        // which has both sides of 1e15.
        const double cnf = trial % 3 == 0 ? static_cast<double>(random() % 201) - 50.0
                                          : cnfs[random() % cnfs.size()];
        AppendExplanationLine(prefix, cnf, suffix);
        ASSERT_EQ(g_explanation.back(), prefix + ShownCnfText(FullCnfText(cnf)) + suffix + "\n")
            << cnf;
    }
    g_explanation.clear();
}

TEST(FastPathTest, GoalValueAddedAloneIsTheEntryOfTheListWay) {
    const std::vector<std::string> values = {"Lost", "Safe", "", " a ",
                                             "a value long enough to grow"};
    const std::vector<double> cnfs = {100.0, 0.0, -0.0, 87.5, 99.999, -20.0, 1e300, 150.0, 1e15};
    for (const std::string& value : values) {
        for (const double cnf : cnfs) {
            // Both goals are new for each pair, so the value is the first and only one added.
            CGoalVariable alone;
            CGoalVariable listed;
            alone.AddValue(value, cnf);
            listed.AddValues({value}, cnf);
            EXPECT_EQ(alone.GetValues(), listed.GetValues()) << cnf;
            // Ties the result to the entry built by hand, which catches an error that both ways of
            // adding share.
            EXPECT_EQ(alone.GetValues().front(),
                      MakeValueEntry(value, ShownCnfText(FullCnfText(cnf))));
        }
    }
}

TEST(FastPathTest, FullCnfTextIsWhatPrintfWrites) {
    std::mt19937_64 random(31);
    for (int trial = 0; trial < 100000; ++trial) {
        double value = 0.0;
        switch (trial % 3) {
        case 0: // whole numbers, most of them small
            // Gives -150 to 249.
            value = static_cast<double>(static_cast<std::int64_t>(random() % 400) - 150);
            break;
        case 1: // whole numbers up to and past the quick path's bound
            value =
                std::ldexp(static_cast<double>(random() % 4096), static_cast<int>(random() % 60));
            // A zero may be negated here too, and -0.0 must print as "-0.000000".
            value = random() % 2 ? -value : value;
            break;
        default: // whole 64ths
            value = static_cast<double>(static_cast<std::int64_t>(random() % 100000) - 5000) / 64.0;
        }
        ASSERT_EQ(FullCnfText(value), PrintfFixed(value)) << value;
    }
    // 999999999999999 is the last whole number with 15 digits and 1e15 the first with 16.
    for (double value : {0.0, -0.0, 100.0, 1e15, -1e15, 999999999999999.0, 1e300, 87.5}) {
        EXPECT_EQ(FullCnfText(value), PrintfFixed(value)) << value;
    }
}

} // namespace
