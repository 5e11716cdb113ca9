// The facts-only evaluation of plain facts gives exactly what the general evaluation gives, and
// takes the shortcut only for facts that are each one plain value of an attribute.

#include "knowledge/PlainFacts.h"
#include "EndGameTestData.h"
#include "knowledge/RuleCluster.h"
#include "runtime/RuntimeState.h"
#include "support/PositionLabels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Compares the bits, not the values: 0.0 and -0.0 differ here though == calls them equal, and a
// NaN matches a NaN with the same bits, which == denies.
bool SameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Everything an evaluation leaves behind that the rest of the program, or a test, reads.
struct Outcome {
    std::vector<std::string> goalNames;
    std::vector<std::vector<std::string>> goalValues;
    FactTable facts;
    std::vector<std::string> explanation;
    std::vector<std::string> texts; // the scratch texts, in a fixed order
    std::vector<double> numbers;    // the CNF accumulators and scratch numbers
    std::vector<bool> flags;
    std::vector<std::vector<std::string>> records;
    std::vector<std::vector<double>> recordNumbers;    // per record: each entry's CNF and number
    std::vector<std::vector<std::string>> recordParts; // per record: value and trimmed parts
};

// withRecords: the cluster's records are read after the pass (not after a facts-only pass that
// decided plain facts, which leaves them undefined as nothing reads them).
Outcome Capture(const std::vector<CGoalVariable>& result, const CRuleCluster& cluster,
                bool withRecords) {
    // The globals are copied into the outcome, so this has to run right after its evaluation: the
    // next StartFrom overwrites g_facts, g_explanation and the scratch texts.
    Outcome outcome;
    for (const CGoalVariable& goal : result) {
        outcome.goalNames.push_back(goal.GetName());
        outcome.goalValues.push_back(goal.GetValues());
    }
    outcome.facts = g_facts;
    outcome.explanation.assign(g_explanation.begin(), g_explanation.end());
    outcome.texts = {g_strExplainLine,    g_strExplainSource,    g_strFactSource,
                     g_strConditionValue, g_strConclusionValues, g_strFactName,
                     g_strFactValue,      g_strFactCluster,      g_strExternalValue};
    outcome.numbers = {g_dOverallCnf, g_dPremiseCnf, g_dExplainCnf, g_dDefaultCnf};
    outcome.flags = {g_bRunRules, g_bAcquirePass, g_bStopRun, g_bFactsEdited,
                     cluster.m_bNoRuleFired};
    for (const CVariable& record : cluster.Variables()) {
        // Without records the three record lists stay empty. Both captures of one comparison must
        // get the same withRecords, or ExpectSame would hold filled lists against empty ones.
        if (!withRecords) {
            break;
        }
        outcome.records.push_back(record.GetValues());
        outcome.records.back().push_back(record.GetName());
        std::vector<double> numbers;
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < record.GetEntries().size(); ++i) {
            const ValueEntries::Parts entry = record.GetEntries()[i];
            // The CNF and number of entry i land at 2i and 2i + 1, as do its value and trimmed
            // text in parts. Index 5 in a failure message therefore means the number or the
            // trimmed text of entry 2.
            numbers.push_back(entry.cnf);
            numbers.push_back(entry.number);
            parts.emplace_back(entry.value);
            parts.emplace_back(entry.trimmed);
        }
        outcome.recordNumbers.push_back(numbers);
        outcome.recordParts.push_back(parts);
    }
    return outcome;
}

void ExpectSame(const Outcome& quick, const Outcome& plain) {
    EXPECT_EQ(quick.goalNames, plain.goalNames);
    EXPECT_EQ(quick.goalValues, plain.goalValues);
    EXPECT_EQ(quick.facts, plain.facts);
    EXPECT_EQ(quick.explanation, plain.explanation);
    EXPECT_EQ(quick.texts, plain.texts);
    // The loop indexes both lists by the size of the quick one, so a difference in size has to
    // stop here. An ASSERT leaves this helper alone; its caller goes on.
    ASSERT_EQ(quick.numbers.size(), plain.numbers.size());
    for (std::size_t i = 0; i < quick.numbers.size(); ++i) {
        // EXPECT_EQ would accept 0.0 for -0.0. The index and both values are streamed in because a
        // failed EXPECT_TRUE would by itself report just a bool.
        EXPECT_TRUE(SameDouble(quick.numbers[i], plain.numbers[i]))
            << i << ": " << quick.numbers[i] << " " << plain.numbers[i];
    }
    EXPECT_EQ(quick.flags, plain.flags);
    EXPECT_EQ(quick.records, plain.records);
    EXPECT_EQ(quick.recordNumbers, plain.recordNumbers);
    EXPECT_EQ(quick.recordParts, plain.recordParts);
}

// The goal records in full: definition, allowed values and values.
void ExpectSameGoalRecords(const std::vector<CGoalVariable>& quick,
                           const std::vector<CGoalVariable>& plain) {
    ASSERT_EQ(quick.size(), plain.size());
    for (std::size_t g = 0; g < quick.size(); ++g) {
        EXPECT_EQ(quick[g].GetName(), plain[g].GetName());
        EXPECT_EQ(quick[g].GetType(), plain[g].GetType());
        EXPECT_EQ(quick[g].GetFlag(), plain[g].GetFlag());
        EXPECT_EQ(quick[g].GetAllowedValues(), plain[g].GetAllowedValues());
        EXPECT_EQ(quick[g].GetValues(), plain[g].GetValues());
    }
}

// The scratch state an evaluation starts from: left over from an earlier run, so a global that
// one way sets and the other does not shows; and the separator of a conclusion's values, when
// not the usual one.
void StartFrom(const FactTable& facts, const char* separator) {
    // The reset comes first, as it would wipe what the lines below set. Both runs of a comparison
    // start through here, so they differ in nothing but the way they evaluate.
    ResetRuntimeState();
    // Selects the facts-only pass, in which a missing attribute is not asked for; the runs need no
    // question asker.
    g_bAcquirePass = false;
    // nullptr keeps the separator that the reset left, while "" sets an empty one: these are two
    // different cases.
    if (separator != nullptr) {
        g_strValueSeparator = separator;
    }
    g_facts = facts;
    g_explanation.push_back("an earlier line\n");
    g_strExplainLine = "left over";
    g_strExplainSource = " from elsewhere";
    g_strFactSource = "old source";
    g_strConditionValue = "old condition";
    g_strConclusionValues = "old;values";
    g_strFactName = "OldName";
    g_strFactValue = "old value";
    g_strFactCluster = "OldCluster";
    // Three different numbers, none of them 0 or 100, so a run that leaves one alone can't be
    // mistaken for one that sets it to a limit.
    g_dOverallCnf = 80.0;
    g_dPremiseCnf = 12.5;
    g_dExplainCnf = 33.0;
}

// Both ways on the same facts; true when the facts took the shortcut.
bool CompareWays(const FactTable& facts, const char* separator = nullptr) {
    PlainFacts plain;
    // Asked separately, because the result of Evaluate doesn't tell which way it went.
    const bool shortcut = ReadPlainFacts(facts, plain);
    StartFrom(facts, separator);
    CRuleCluster quickCluster;
    const std::vector<CGoalVariable> quickResult = quickCluster.Evaluate();
    // If the facts are plain and the goal got a value, the shortcut decided and the records may
    // not be compared. In the other cases they are compared as well. front() relies on Evaluate
    // returning a goal record even when it concludes nothing.
    const bool decided = shortcut && !quickResult.front().GetValues().empty();
    const Outcome quick = Capture(quickResult, quickCluster, !decided);
    // The first run may have added its conclusion to g_facts and lines to g_explanation. Without
    // the same start again, the second run would find the goal among the facts.
    StartFrom(facts, separator);
    CRuleCluster plainCluster;
    const std::vector<CGoalVariable> plainResult = plainCluster.EvaluateInGeneral();
    ExpectSame(quick, Capture(plainResult, plainCluster, !decided));
    if (decided) {
        ExpectSameGoalRecords(quickResult, plainResult);
    }
    // The answer is about the facts, not the outcome: it is true for plain facts even if the goal
    // stayed without a value.
    return shortcut;
}

// The number is the attribute's place in kAttributeNames: 3, 5 and 6 hold TRUE or FALSE, and 0, 1,
// 2 and 4 hold distances. It is meant for 0 to 6; a larger number would count as yes/no.
bool IsYesNo(std::size_t attribute) {
    return attribute == 3 || attribute >= 5;
}

class PlainFactsTest : public ::testing::Test {
protected:
    // The evaluations work on globals that outlive the test, so what StartFrom left in them must
    // not reach the next one.
    void TearDown() override { ResetRuntimeState(); }
};

TEST_F(PlainFactsTest, EvaluationOfRandomFactsIsTheGeneralOne) {
    // Plain texts of each label, and odd texts the facts files can hold.
    const std::vector<std::vector<std::string>> distances = {
        {"0", "1", "01", "000000001"}, {"2", "002"}, {"3", "7", "12", "999999999", "0000000003"}};
    const std::vector<std::string> oddValues = {
        " 2",    "2 ",    "\t1",     "-1",    "+2",      "1.5",        "1e1",        "2x",
        "",      " ",     "CNF",     "2CNF",  "1 CNF 5", "2147483648", "9999999999", "true",
        " TRUE", "TRUE ", "FALSE\n", "TRUEx", "<= 1",    "> 2",        "T"};
    const std::vector<std::string> cnfs = {"100", "100.000000", "80",     "0",
                                           "007", "100.",       "55.000", "999999999999999"};
    const std::vector<std::string> oddCnfs = {
        "87.5",    " 60", "60 ", "",           "CNF",
        "5 CNF 7", "1e2", "-0",  "+50",        "9999999999999999",
        "1.0001",  ".5",  "NF",  "100.000000 "};
    const std::vector<std::string> sources = {" from the Fact File", " from the User", "",
                                              " from the User from the Fact File"};
    // The fixed seed repeats the draws, so a failure named by position and trial can be found
    // again. Adding or removing a draw changes the facts of the trials after it.
    std::mt19937 random(1296);
    const std::vector<const char*> separators = {"", "a", "s", "Lost"};
    const auto pick = [&](const std::vector<std::string>& texts) {
        return texts[random() % texts.size()];
    };
    int shortcuts = 0;
    int trials = 0;
    // Four attributes with three labels and three with two give 3*3*3*3*2*2*2 = 648 positions.
    // With eight trials each, that makes 5184 tables.
    for (int position = 0; position < 648; ++position) {
        const std::array<int, 7> labels = PositionLabels(position);
        for (int trial = 0; trial < 8; ++trial) {
            // Trial 0 is plain throughout; the others turn odd more and more often.
            const auto oddness = static_cast<unsigned>(trial);
            // Odd in trial out of 100 draws: never in trial 0, as no remainder is below 0, and 7
            // times in 100 in trial 7. A number is drawn either way.
            const auto odd = [&] { return random() % 100 < oddness; };
            FactTable facts;
            for (std::size_t a = 0; a < 7; ++a) {
                // The label picks the list of spellings: label 0 may be written "0", "1", "01" or
                // "000000001", which all fall into the range "<= 1". For a yes/no attribute, label
                // 0 is FALSE.
                std::string value = IsYesNo(a)
                                        ? (labels[a] ? "TRUE" : "FALSE")
                                        : pick(distances[static_cast<std::size_t>(labels[a])]);
                if (odd()) {
                    value = pick(oddValues);
                }
                std::string name = kAttributeNames[a];
                if (odd()) {
                    name = random() % 2 ? " " + name : name + "\t";
                }
                // Initialisers in braces are evaluated from left to right, so the CNF is drawn
                // before the source on any compiler.
                FactRow row{name, value, odd() ? pick(oddCnfs) : pick(cnfs), "EndGame",
                            pick(sources)};
                if (odd()) {
                    // The new size is 3 to 6: 3 drops the cluster and the source, 4 drops the
                    // source, 5 changes nothing and 6 adds a field.
                    row.Resize(3 + random() % 4); // short rows, and a sixth field
                }
                facts.push_back(row);
                if (odd()) { // a second fact of the attribute
                    facts.push_back({kAttributeNames[a], pick(oddValues), pick(cnfs), "EndGame",
                                     pick(sources)});
                }
            }
            if (odd()) {
                const std::vector<FactRow> extras = {
                    {"Game", "Lost", "100", "EndGame", " from the Rules"},
                    {" Game ", "Safe", "50.000000", "EndGame"},
                    {"Other", "1", "100", "Elsewhere", " from the User"},
                    {},
                    {"King2"}};
                // The table holds at least the seven attributes' rows here, so the remainder is
                // defined. The extra row lands in front of an existing one, never at the end.
                facts.insert(facts.begin() + static_cast<std::ptrdiff_t>(random() % facts.size()),
                             extras[random() % extras.size()]);
            }
            if (trial > 0 && random() % 4 == 0) {
                // Trial 0 fails the first test, so it keeps the attributes' order and draws
                // nothing here.
                std::shuffle(facts.begin(), facts.end(), random);
            }
            SCOPED_TRACE("position " + std::to_string(position) + " trial " +
                         std::to_string(trial));
            // Now and then a separator that splits a conclusion, or none at all.
            const char* const separator =
                odd() ? separators[random() % separators.size()] : nullptr;
            shortcuts += CompareWays(facts, separator) ? 1 : 0;
            ++trials;
            // Ends at the first table on which the two ways differ; the counts below would mean
            // nothing after a partial run.
            if (HasFailure()) {
                return;
            }
        }
    }
    // The facts exercise both ways.
    EXPECT_GT(shortcuts, trials / 4);
    // Of 5184 trials, more than 1296 and fewer than 3888 must take the shortcut. Trial 0 can give
    // at most 648, so some of the later trials have to take it too.
    EXPECT_LT(shortcuts, trials * 3 / 4);
}

struct ReadCase {
    const char* what;
    std::size_t attribute; // the row changed: field [field] of it becomes text
    // Fields count from 0: name, value, CNF, cluster, source.
    std::size_t field;
    const char* text;
    bool plain;
};

TEST_F(PlainFactsTest, ReadsOnlyFactsThatAreEachOnePlainValue) {
    // The limits keep the numbers exact: nine digits fit a 32-bit int, and fifteen digits fit a
    // double without rounding. Length alone decides, so 1000000000 is refused although it would
    // still fit. The twenty-digit CNF is 2 to the power 64, which a 64-bit counter would read as
    // 0.
    const ReadCase cases[] = {
        {"a plain position", 0, 1, "1", true},
        {"a CNF as the facts file stores it", 1, 2, "100.000000", true},
        {"a CNF with a dot and no decimals", 1, 2, "60.", true},
        {"a distance with leading zeros", 2, 1, "0003", true},
        {"a distance of nine digits", 4, 1, "999999999", true},
        {"a distance of ten digits", 4, 1, "1000000000", false},
        {"a CNF with a fraction", 1, 2, "87.5", false},
        {"a CNF with a blank", 1, 2, " 100", false},
        {"an empty CNF", 3, 2, "", false},
        {"a CNF holding CNF", 3, 2, "5 CNF 7", false},
        {"a CNF in exponent form", 3, 2, "1e2", false},
        {"a CNF of fifteen digits", 2, 2, "999999999999999", true},
        {"a CNF of twenty digits that wrap to zero", 2, 2, "18446744073709551616", false},
        {"a CNF ending in the character before the digits", 2, 2, "10/", false},
        {"a CNF ending in the character after the digits", 2, 2, "10:", false},
        {"a signed CNF", 3, 2, "+100", false},
        {"a distance with a blank", 0, 1, " 2", false},
        {"a negative distance", 0, 1, "-1", false},
        {"a yes/no value in other case", 5, 1, "true", false},
        {"a yes/no value with a blank", 5, 1, "TRUE ", false},
        {"a yes/no value that is a number", 6, 1, "1", false},
        {"a name with a blank before it", 0, 0, " King2Knight", false},
        {"a name with a blank after it", 6, 0, "RookOnKnight\n", false},
        {"a name of another attribute", 6, 0, "King2Knight", false},
        {"a name of nothing known", 6, 0, "RookOnKnights", false},
        {"a name unlike one only in its first characters", 2, 0, "Xnight2WKing", false},
        {"a name unlike one only in its last characters", 2, 0, "Knight2WKinq", false},
        {"a name of three characters", 2, 0, "Gam", false},
        {"the goal's name", 6, 0, "Game", false},
        {"the goal's name with blanks", 6, 0, " Game", false},
        {"a source of its own", 2, 4, " from the User", true},
        {"a source too long for a short line", 3, 4,
         " from the User from the Fact File from the User from the Fact File from the User from "
         "the Fact File from the User",
         true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        FactTable facts = PositionFacts({"1", "2", "3", "TRUE", "1", "FALSE", "TRUE"});
        facts[c.attribute].Set(c.field, c.text);
        PlainFacts read;
        EXPECT_EQ(ReadPlainFacts(facts, read), c.plain);
        // Refused facts are compared too: Evaluate must then fall back to the general way and
        // leave the same state behind.
        CompareWays(facts);
    }
}

// A row whose name is near an attribute's or the goal's, but not it, is a fact of neither: the
// position's seven facts stay plain beside it.
TEST_F(PlainFactsTest, NamesNearAKnownOneAreNone) {
    std::vector<std::string> known(kAttributeNames.begin(), kAttributeNames.end());
    known.push_back("Game");
    struct Change {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing. at must be a
        // valid index into name.
        std::string (*near)(const std::string& name, std::size_t at);
    };
    const Change changes[] = {
        {"one byte one higher",
         [](const std::string& name, std::size_t at) {
             std::string near = name;
             // "Game" at 0 becomes "Hame"; the next change makes it "Fame".
             ++near[at];
             return near;
         }},
        {"one byte one lower",
         [](const std::string& name, std::size_t at) {
             std::string near = name;
             --near[at];
             return near;
         }},
        {"one letter in the other case",
         [](const std::string& name, std::size_t at) {
             std::string near = name;
             // Bit 0x20 separates upper from lower case in ASCII, so "Game" at 0 becomes "game".
             // The digit 2 in a name turns into a control character instead, which is still a near
             // miss.
             near[at] = static_cast<char>(near[at] ^ 0x20);
             return near;
         }},
        {"one byte more after it",
         [](const std::string& name, std::size_t at) {
             // The x goes in behind the byte at the index: "Game" gives "Gxame" at 0 and "Gamex"
             // at 3, so the end of the name is covered too.
             return name.substr(0, at + 1) + "x" + name.substr(at + 1);
         }},
        {"one byte left out",
         [](const std::string& name, std::size_t at) {
             return name.substr(0, at) + name.substr(at + 1);
         }},
    };
    for (const Change& change : changes) {
        for (const std::string& name : known) {
            for (std::size_t at = 0; at < name.size(); ++at) {
                const std::string near = change.near(name, at);
                SCOPED_TRACE(std::string(change.what) + " of " + name + " at " +
                             std::to_string(at));
                FactTable facts = PositionFacts({"1", "2", "3", "TRUE", "1", "FALSE", "TRUE"});
                // Moves the near row through the table as the index grows. With seven facts, index
                // 7 puts it in front again.
                facts.insert(facts.begin() + static_cast<std::ptrdiff_t>(at % facts.size()),
                             FactRow{near, "TRUE", "100", "EndGame", " from the User"});
                PlainFacts read;
                EXPECT_TRUE(ReadPlainFacts(facts, read));
                CompareWays(facts);
            }
        }
    }
}

TEST_F(PlainFactsTest, ReadsRowsShortOrLongAndInAnyOrderButOneEach) {
    FactTable facts = PositionFacts({"3", "1", "2", "FALSE", "2", "TRUE", "FALSE"},
                                    {"100", "90", "80", "70", "60", "50", "40"});
    facts[1].Resize(3); // no cluster, no source
    facts[2].Append(" from the Fact File");
    std::swap(facts[0], facts[6]);
    // Rows 3 and up move down by one. King2Knight, which the swap put in row 6, is now in row 7,
    // while RookOnKnight stays in row 0.
    facts.insert(facts.begin() + 3, FactRow{"Elsewhere", "x", "1", "Other"});
    PlainFacts read;
    ASSERT_TRUE(ReadPlainFacts(facts, read));
    // The facts read are indexed by attribute, not by row; row tells where in the table each was
    // found.
    EXPECT_EQ(read[0].row, 7u);
    EXPECT_EQ(read[0].label, 2);
    EXPECT_EQ(read[1].source, "");
    EXPECT_EQ(read[2].label, 1);
    EXPECT_EQ(read[6].row, 0u);
    EXPECT_EQ(read[6].label, 0);
    EXPECT_EQ(read[6].cnfNumber, 40.0);
    CompareWays(facts);

    // Row 4 is KRKInLine since the insertion above, so the attribute now has two facts.
    facts.push_back(facts[4]); // a second fact of one attribute
    EXPECT_FALSE(ReadPlainFacts(facts, read));
    // Takes the copy away again, so that the next check sees a table whose one defect is the
    // missing KRKInLine.
    facts.pop_back();
    facts.erase(facts.begin() + 4); // no fact of one attribute
    EXPECT_FALSE(ReadPlainFacts(facts, read));
    CompareWays(facts);
}

} // namespace
