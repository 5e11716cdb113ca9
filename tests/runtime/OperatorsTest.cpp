// The comparisons rules make on attribute values: results, the premise CNF and the failures.

#include "runtime/Errors.h"
#include "runtime/RuntimeState.h"
#include "runtime/Variable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Comparison = std::function<bool(const CVariable&)>;

// Builds a fresh attribute with a given data type and entries, so no row can see the values of
// another. An empty list gives an attribute that is defined but holds no values, which the tests
// below use to show what happens before an entry is read.
CVariable MakeVariable(DataType type, std::vector<std::string> values) {
    CVariable variable;
    variable.Define("Attr", type, kSourceUser, false, "", 0.0, 0.0, "EndGame", "", "");
    variable.SetValues(std::move(values));
    return variable;
}

// One row of the table: the entries, a comparison to run on them, and both of its effects.
// premiseBefore stands last with a default so that a row may leave it out. A row that sets it,
// such as 50 before and 50 after with an entry of CNF 80, shows that a match does not raise the
// premise.
struct Case {
    const char* what;
    DataType type;
    std::vector<std::string> values;
    Comparison test;
    bool expected;
    double premiseAfter; // from a premise of 100 unless premiseBefore says otherwise
    double premiseBefore = 100.0;
};

// The comparisons report their certainty through the global g_dPremiseCnf, so the state is shared
// by the tests of this executable and has to be put back after each one.
class OperatorsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetRuntimeState(); }
};

// Checks the two outputs of a comparison together: the bool it returns and what it leaves in
// g_dPremiseCnf. A comparison that holds lowers the premise to the CNF of the entry it used when
// that is smaller, so 100 with an entry of CNF 60 becomes 60. The lambdas take v as a const
// CVariable, so the operators have to be const members even though they change the global premise.
TEST_F(OperatorsTest, ResultsAndPremise) {
    // With CNF 100 the premise stays at 100 whether the comparison holds or not, so the rows using
    // this list test the result alone.
    const std::vector<std::string> two = {"2 CNF 100"};
    // The two entries differ in value and CNF, which shows the one that was read. For <= 1 the
    // premise ends at 60, not 90. For > 2 the result is false although the second entry, 3, would
    // satisfy it.
    const std::vector<std::string> oneThenThree = {"1 CNF 60", "3 CNF 90"};
    // Text equality looks past the first entry: "TRUE" matches the second and gives 40, "FALSE"
    // matches the first and gives 70. The text "true" matches neither, so the premise stays at
    // 100.
    const std::vector<std::string> falseTrue = {"FALSE CNF 70", "TRUE CNF 40"};
    // The row that joins <= and >= lowers the premise twice with the same CNF. The result is still
    // 80, because the smaller value is taken and the CNFs are not multiplied.
    const std::vector<std::string> date = {"12/31/2004 CNF 80"};
    // For == with the argument "A,B", the entries A CNF 90 and B CNF 30 give true and min(100, 90,
    // 30) = 30. With A alone the result is false, yet the premise has already dropped to 90. For
    // != "A", the entries A CNF 50 and B CNF 20 give true and 20, since only the unequal entry
    // counts, and A alone gives false and leaves 100.
    const std::vector<Case> cases = {
        // The distance tests of the knowledge base.
        {"2 <= 1", kTypeInteger, two, [](auto& v) { return v <= 1; }, false, 100},
        {"2 > 1", kTypeInteger, two, [](auto& v) { return v > 1; }, true, 100},
        {"2 <= 2", kTypeInteger, two, [](auto& v) { return v <= 2; }, true, 100},
        {"2 > 2", kTypeInteger, two, [](auto& v) { return v > 2; }, false, 100},
        // Numbers: the first entry only.
        {"first entry <= 1", kTypeInteger, oneThenThree, [](auto& v) { return v <= 1; }, true, 60},
        {"second entry ignored", kTypeInteger, oneThenThree, [](auto& v) { return v > 2; }, false,
         100},
        {"premise only lowered",
         kTypeInteger,
         {"2 CNF 80"},
         [](auto& v) { return v > 1; },
         true,
         50,
         50},
        {"false keeps premise",
         kTypeInteger,
         {"2 CNF 10"},
         [](auto& v) { return v < 1; },
         false,
         100},
        {"int >= and !=",
         kTypeInteger,
         {"-4 CNF 30"},
         [](auto& v) { return v >= -4 && v != 3; },
         true,
         30},
        // int and long make no type check: text reads as 0.
        {"int on boolean",
         kTypeBoolean,
         {"TRUE CNF 100"},
         [](auto& v) { return v <= 1; },
         true,
         100},
        {"long on string", kTypeString, {"abc CNF 55"}, [](auto& v) { return v == 0L; }, true, 55},
        {"long on date",
         kTypeDate,
         {"12/31/2004 CNF 45"},
         [](auto& v) { return v == 12L; },
         true,
         45},
        // long is 32 bits: the value part clamps at the 32-bit range.
        {"long clamps",
         kTypeLong,
         {"3000000000 CNF 50"},
         [](auto& v) { return v == 2147483647L; },
         true,
         50},
        {"long below",
         kTypeLong,
         {"-5 CNF 50"},
         [](auto& v) { return v < -4L && v <= -5L; },
         true,
         50},
        {"long above",
         kTypeLong,
         {"7 CNF 50"},
         [](auto& v) { return v > 6L && v >= 7L; },
         true,
         50},
        {"long unequal", kTypeLong, {"7 CNF 50"}, [](auto& v) { return v != 7L; }, false, 100},
        // double on data type double.
        {"double <", kTypeDouble, {"2.5 CNF 70"}, [](auto& v) { return v < 3.0; }, true, 70},
        {"double ==", kTypeDouble, {"2.5 CNF 70"}, [](auto& v) { return v == 2.5; }, true, 70},
        {"double >=", kTypeDouble, {"2.5 CNF 70"}, [](auto& v) { return v >= 2.6; }, false, 100},
        {"double <= > !=",
         kTypeDouble,
         {"1e2 CNF 65"},
         [](auto& v) { return v <= 100.0 && v > 99.5 && v != 1.0; },
         true,
         65},
        // Text == on yes/no values: every entry is tried.
        {"== TRUE", kTypeBoolean, falseTrue, [](auto& v) { return v == "TRUE"; }, true, 40},
        {"== FALSE", kTypeBoolean, falseTrue, [](auto& v) { return v == "FALSE"; }, true, 70},
        {"== is case-sensitive", kTypeBoolean, falseTrue, [](auto& v) { return v == "true"; },
         false, 100},
        {"both sides trimmed",
         kTypeBoolean,
         {"TRUE  CNF 100"},
         [](auto& v) { return v == " TRUE\t"; },
         true,
         100},
        // Several parts: every match counts and lowers the premise, also when it ends false.
        {"== A,B both",
         kTypeString,
         {"A CNF 90", "B CNF 30"},
         [](auto& v) { return v == "A,B"; },
         true,
         30},
        {"== A,B one", kTypeString, {"A CNF 90"}, [](auto& v) { return v == "A,B"; }, false, 90},
        {"== A, empty part",
         kTypeString,
         {"A CNF 90"},
         [](auto& v) { return v == "A,"; },
         false,
         90},
        {"== empty value",
         kTypeString,
         {" CNF 100", "X CNF 20"},
         [](auto& v) { return v == ""; },
         true,
         100},
        // Text !=: the whole argument against each entry.
        {"!= A alone", kTypeString, {"A CNF 50"}, [](auto& v) { return v != "A"; }, false, 100},
        {"!= A with B",
         kTypeString,
         {"A CNF 50", "B CNF 20"},
         [](auto& v) { return v != "A"; },
         true,
         20},
        {"!= is not split",
         kTypeString,
         {"A CNF 50"},
         [](auto& v) { return v != "A,B"; },
         true,
         50},
        // Dates: the first entry, its value part with the blank before "CNF".
        {"date >", kTypeDate, date, [](auto& v) { return v > "01/01/2004"; }, true, 80},
        {"date <", kTypeDate, date, [](auto& v) { return v < "01/01/2004"; }, false, 100},
        {"date <= >=", kTypeDate, date,
         [](auto& v) { return v <= "12/31/2004" && v >= "12/31/2004"; }, true, 80},
        {"date ==", kTypeDate, date, [](auto& v) { return v == "12/31/2004"; }, true, 80},
        {"date !=", kTypeDate, date, [](auto& v) { return v != "12/31/2004"; }, false, 100},
        {"date != later", kTypeDate, date, [](auto& v) { return v != "01/01/2005"; }, true, 80},
        // Entries out of the common form: one reader, so no CNF part reads as 0.
        {"number without CNF", kTypeInteger, {"5"}, [](auto& v) { return v == 5; }, true, 0},
        {"text without CNF", kTypeString, {"A"}, [](auto& v) { return v == "A"; }, true, 0},
        {"value holding CNF",
         kTypeString,
         {"XCNFY CNF 100"},
         [](auto& v) { return v == "X"; },
         true,
         0},
        {"CNF above 100", kTypeInteger, {"1 CNF 150"}, [](auto& v) { return v == 1; }, true, 100},
        {"null text",
         kTypeString,
         {" CNF 40"},
         [](auto& v) { return v == static_cast<const char*>(nullptr); },
         true,
         40},
    };
    for (const Case& c : cases) {
        // The rows share the same two expectations, so without the label a failure would not tell
        // which row it came from.
        SCOPED_TRACE(c.what);
        const CVariable variable = MakeVariable(c.type, c.values);
        // Has to be set for each row. The row before may have lowered the premise, and
        // ResetRuntimeState leaves it at 0, from where no lowering could be seen.
        g_dPremiseCnf = c.premiseBefore;
        // The comparison runs here and changes the premise as a side effect, so this line must
        // stay ahead of the premise check.
        EXPECT_EQ(c.test(variable), c.expected);
        EXPECT_DOUBLE_EQ(g_dPremiseCnf, c.premiseAfter);
    }
}

// Each member with the data types it serves, on an attribute without values.
TEST_F(OperatorsTest, NoValuesGiveFalseAndKeepThePremise) {
    // Each chain of || goes on to its next operand only while the results are false, so an
    // expected false means that every operator in the row was run. The boolean row also shows that
    // == "" needs an entry with an empty value: having no entry at all is not a match.
    const std::vector<std::pair<DataType, Comparison>> cases = {
        {kTypeInteger, [](auto& v) { return v < 1 || v <= 1 || v > 1 || v >= 1 || v == 1; }},
        {kTypeInteger, [](auto& v) { return v != 1 || v != 1L || v == 1L || v < 1L || v >= 1L; }},
        {kTypeDouble, [](auto& v) { return v < 1.0 || v <= 1.0 || v > 1.0 || v >= 1.0; }},
        {kTypeDouble, [](auto& v) { return v == 1.0 || v != 1.0; }},
        {kTypeBoolean, [](auto& v) { return v == "TRUE" || v != "TRUE" || v == ""; }},
        {kTypeDate, [](auto& v) { return v == "01/01/2004" || v != "01/01/2004"; }},
        {kTypeDate, [](auto& v) { return v < "01/01/2004" || v <= "01/01/2004"; }},
        {kTypeDate, [](auto& v) { return v > "01/01/2004" || v >= "01/01/2004"; }},
    };
    for (const auto& [type, test] : cases) {
        // The rows have no label here, so the trace shows the data type's value. Several rows
        // share a type, so it narrows the failure down without naming one row.
        SCOPED_TRACE(type);
        g_dPremiseCnf = 100.0;
        // The temporary attribute lives until the end of the full expression, so the reference
        // passed to the comparison stays valid while it runs.
        EXPECT_FALSE(test(MakeVariable(type, {})));
        EXPECT_DOUBLE_EQ(g_dPremiseCnf, 100.0);
    }
}

// A row whose comparison must throw. The type may also be 0, for an attribute of undefined type,
// and text is the whole message, operator sign included.
struct Failure {
    const char* what;
    DataType type;
    std::vector<std::string> values;
    Comparison test;
    const char* text;
};

TEST_F(OperatorsTest, FailuresThrowTheirExactText) {
    const std::vector<std::string> three = {"3 CNF 100"};
    // Rows with an empty list prove that the check comes before any entry is read: on a matching
    // type the same call would return false instead of throwing. The bad date argument works
    // likewise, as "abc" throws without any values to compare. In the bad date entry row the
    // argument is readable, so the failure comes from the entry.
    const std::vector<Failure> cases = {
        // double members check the type first, with or without values.
        {"double <",
         kTypeInteger,
         {},
         [](auto& v) { return v < 1.0; },
         "Operator < datatype mismatch"},
        {"double <=",
         kTypeInteger,
         {},
         [](auto& v) { return v <= 1.0; },
         "Operator <= datatype mismatch"},
        {"double >", kTypeInteger, three, [](auto& v) { return v > 1.0; },
         "Operator > datatype mismatch"},
        {"double >=", kTypeLong, three, [](auto& v) { return v >= 1.0; },
         "Operator >= datatype mismatch"},
        {"double ==",
         kTypeString,
         {},
         [](auto& v) { return v == 1.0; },
         "Operator == datatype mismatch"},
        {"double !=",
         kTypeDate,
         {},
         [](auto& v) { return v != 1.0; },
         "Operator != datatype mismatch"},
        // Date members serve the date type only.
        {"date <",
         kTypeString,
         {},
         [](auto& v) { return v < "01/01/2004"; },
         "Operator < datatype mismatch"},
        {"date <=",
         kTypeDouble,
         {},
         [](auto& v) { return v <= "01/01/2004"; },
         "Operator <= datatype mismatch"},
        {"date >", kTypeInteger, three, [](auto& v) { return v > "01/01/2004"; },
         "Operator > datatype mismatch"},
        {"date >= on boolean",
         kTypeBoolean,
         {"TRUE CNF 100"},
         [](auto& v) { return v >= "01/01/2004"; },
         "Operator >= datatype mismatch"},
        // Text == and != serve string, date and boolean.
        {"text == on long",
         kTypeLong,
         {},
         [](auto& v) { return v == "1"; },
         "Operator == datatype mismatch"},
        {"text == on integer", kTypeInteger, three, [](auto& v) { return v == "3"; },
         "Operator == datatype mismatch"},
        {"text != on double",
         kTypeDouble,
         {},
         [](auto& v) { return v != "1"; },
         "Operator != datatype mismatch"},
        {"text != on undefined type",
         0,
         {},
         [](auto& v) { return v != "1"; },
         "Operator != datatype mismatch"},
        // A date that cannot be read, the argument before the values.
        {"bad date argument",
         kTypeDate,
         {},
         [](auto& v) { return v < "abc"; },
         "Error while converting date to double"},
        {"bad date argument ==",
         kTypeDate,
         {},
         [](auto& v) { return v == "abc"; },
         "Error while converting date to double"},
        {"bad date entry",
         kTypeDate,
         {"abc CNF 100"},
         [](auto& v) { return v != "01/01/2004"; },
         "Error while converting date to double"},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.what);
        const CVariable variable = MakeVariable(c.type, c.values);
        // Starts at 100 so that a lowering made before the throw would show in the check after the
        // catch block.
        g_dPremiseCnf = 100.0;
        try {
            c.test(variable);
            // Reached only when the comparison returned normally. ADD_FAILURE does not end the
            // test, so the premise check and the remaining rows still run.
            ADD_FAILURE() << "no exception";
        } catch (const TextError& error) {
            EXPECT_EQ(error.Text(), c.text);
        }
        // Stands outside the try block so that it is checked after a throw as well: a failed
        // comparison must leave the premise as it was.
        EXPECT_DOUBLE_EQ(g_dPremiseCnf, 100.0);
    }
}

// The operators and GetValueCnf read entries the same way, odd entries included.
TEST_F(OperatorsTest, TextEqualityAgreesWithValueCnf) {
    // Pairs an entry with the label its value part gives once trimmed. The value ends at the first
    // "CNF" and the certainty at the next one, so "C  CNF 35 CNF 90" has the label C and the CNF
    // 35, and "XCNFY CNF 100" has the label X and the unreadable certainty "Y ", which counts as
    // 0.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"TRUE CNF 80.000000", "TRUE"},
        {"A", "A"},
        {"XCNFY CNF 100", "X"},
        {"B CNF x", "B"},
        {" CNF 100", ""},
        {"C  CNF 35 CNF 90", "C"},
        {"D CNF 12.75", "D"},
        {"E CNF -5", "E"}};
    for (const auto& [entry, label] : entries) {
        SCOPED_TRACE(entry);
        const CVariable variable = MakeVariable(kTypeString, {entry});
        g_dPremiseCnf = 100.0;
        // c_str() picks the text comparison that rules use with literals. It must run before the
        // premise is read on the next line.
        EXPECT_TRUE(variable == label.c_str());
        // The minimum with 100 repeats what the operator does from a premise of 100. The expected
        // number comes from GetValueCnf itself, so the check is that both agree, not that either
        // gives a fixed value.
        EXPECT_DOUBLE_EQ(g_dPremiseCnf, std::min(100.0, variable.GetValueCnf(label)));
    }
}

} // namespace
