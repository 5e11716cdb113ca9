// The EndGame decision: the table's 648 deciding rules, checked against the known "Lost"
// positions, and the compiled decision checked against a plain scan of the table.

#include "EndGameTestData.h"
#include "knowledge/EndGameRules.h"
#include "knowledge/RuleCluster.h"
#include "knowledge/RuleDecision.h"
#include "runtime/RuntimeState.h"
#include "support/PositionLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

class RuleTableTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRuntimeState(); }
    void TearDown() override { ResetRuntimeState(); }
};

// Every position that is lost: all three yes/no attributes "TRUE" and these distance ranges
// (King2Knight, King2Rook, Knight2WKing, Rook2WKing; 1 "<= 1", 2 "> 1 and <= 2", 3 "> 2"),
// with the number of the rule that decides it.
const std::map<std::string, int> kLostPositions = {
    {"1211", 615}, {"1212", 623}, {"1213", 630}, {"2111", 166}, {"2211", 205}, {"2212", 125},
    {"2213", 209}, {"2311", 244}, {"2312", 296}, {"2313", 304}, {"3111", 393}, {"3121", 318},
    {"3131", 408}, {"3211", 509}, {"3212", 418}, {"3213", 425}, {"3221", 467}, {"3222", 343},
    {"3223", 515}, {"3231", 524}, {"3232", 433}, {"3233", 473}, {"3311", 438}, {"3312", 446},
    {"3313", 530}, {"3321", 495}, {"3331", 453}, {"3333", 545}};

// Indexed by a rule's label, 0 to 2; the digits in the keys of kLostPositions are one higher.
const char* const kDistanceLabels[] = {"<= 1", "> 1 and <= 2", "> 2"};
const char* const kYesNo[] = {"FALSE", "TRUE"};

TEST_F(RuleTableTest, TableHoldsEveryCombinationOnceInItsOrder) {
    const auto& rules = EndGameRules();
    std::set<std::vector<int>> seen;
    int lost = 0;
    for (std::size_t r = 0; r < rules.size(); ++r) {
        // A rule's number is its index plus one, except for the last: index 646 has number 647,
        // but index 647 has number 1296. Number and index can't be used for each other.
        EXPECT_EQ(rules[r].number, r + 1 < rules.size() ? static_cast<int>(r) + 1 : 1296);
        EXPECT_EQ(rules[r].cnf, 100.0);
        std::vector<int> labels(rules[r].labels.begin(), rules[r].labels.end());
        // insert reports false for a combination already seen. With 3*3*3*3*2*2*2 = 648 possible
        // ones, 648 different rows leave none out.
        EXPECT_TRUE(seen.insert(labels).second) << "rule " << rules[r].number;
        lost += std::string(rules[r].conclusion) == "Lost";
    }
    EXPECT_EQ(seen.size(), 648u);
    EXPECT_EQ(lost, 28);
}

TEST_F(RuleTableTest, EveryPositionConcludesAsTheLostPositionsSay) {
    int lostSeen = 0;
    for (int combination = 0; combination < 648; ++combination) {
        const std::array<int, 7> labels = PositionLabels(combination);
        const auto [king2Knight, king2Rook, knight2WKing, inLine, rook2WKing, rookOnKing,
                    rookOnKnight] = labels;
        std::string distances;
        // Leaves out the yes/no attributes and adds one to each label. The labels 2, 2, 0 and 0
        // give the key "3311".
        for (int d : {king2Knight, king2Rook, knight2WKing, rook2WKing}) {
            distances += std::to_string(d + 1);
        }
        const bool allTrue = inLine && rookOnKing && rookOnKnight;
        const auto lost = kLostPositions.find(distances);
        const bool expectLost = allTrue && lost != kLostPositions.end();
        SCOPED_TRACE(distances + (allTrue ? " all TRUE" : ""));

        ResetRuntimeState();
        g_bAcquirePass = false;
        // Distances as the user types them: 1, 2 and 3, the first also as 0.
        const std::string k2n = king2Knight == 0 ? "0" : std::to_string(king2Knight + 1);
        g_facts = PositionFacts(
            {k2n, std::to_string(king2Rook + 1), std::to_string(knight2WKing + 1), kYesNo[inLine],
             std::to_string(rook2WKing + 1), kYesNo[rookOnKing], kYesNo[rookOnKnight]});
        CRuleCluster cluster;
        const std::vector<CGoalVariable> result = cluster.Evaluate();
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].GetValues(),
                  std::vector<std::string>{expectLost ? "Lost CNF 100" : "Safe CNF 100"});
        ASSERT_EQ(g_explanation.size(), 8u);
        for (std::size_t a = 0; a < 7; ++a) {
            const char* label = a == 3 || a >= 5 ? kYesNo[labels[a]] : kDistanceLabels[labels[a]];
            EXPECT_EQ(g_explanation[a], std::string(a == 0 ? "\n" : "") + kAttributeNames[a] +
                                            " is " + label + " CNF 100 from the User\n");
        }
        // The plain facts' shortcut leaves the records undefined: the general way fills them.
        const std::vector<std::string> trail(g_explanation.begin(), g_explanation.end());
        // Left in, it would make the goal a known fact, and the evaluation could take it from
        // there instead of running the rules.
        g_facts.pop_back(); // the conclusion's fact
        g_explanation.clear();
        CRuleCluster general;
        ASSERT_EQ(general.EvaluateInGeneral()[0].GetValues(), result[0].GetValues());
        EXPECT_EQ(std::vector<std::string>(g_explanation.begin(), g_explanation.end()), trail);
        // Needs the records that EvaluateInGeneral has just filled; those of the first cluster
        // can't be used here.
        const RuleDecision decision = DecideRule(general.Variables());
        ASSERT_NE(decision.rule, RuleDecision::kNoRule);
        // The decision gives an index into the table, not the number of the rule. kNoRule is no
        // index, so it was ruled out above.
        const RuleDefinition& rule = EndGameRules()[static_cast<std::size_t>(decision.rule)];
        EXPECT_EQ(std::vector<int>(rule.labels.begin(), rule.labels.end()),
                  std::vector<int>(labels.begin(), labels.end()));
        if (expectLost) {
            // expectLost implies that the key was found, so the iterator may be read here.
            EXPECT_EQ(rule.number, lost->second);
            ++lostSeen;
        }
    }
    // Makes sure that each lost position was really met; a wrong key would otherwise just go
    // unchecked.
    EXPECT_EQ(lostSeen, 28);
}

// The table scanned as written: rule by rule, each label's tests made in order through the
// record's operators, stopping at the first failing test and at the first rule that fires.
bool HoldsAsWritten(const CVariable& v, const std::string& label) {
    if (label == "<= 1") {
        return v <= 1;
    }
    if (label == "> 1 and <= 2") {
        // The order counts, as a comparison can lower g_dPremiseCnf as well as answer. When the
        // first one fails, && keeps the second from being made.
        return v > 1 && v <= 2;
    }
    if (label == "> 2") {
        return v > 2;
    }
    return v == label.c_str();
}

RuleDecision ScanAsWritten(const std::array<CVariable, 7>& variables) {
    const auto& rules = EndGameRules();
    for (std::size_t r = 0; r < rules.size(); ++r) {
        // Set anew for each rule, so that what a failed rule took off the premise doesn't carry
        // over to the next one.
        g_dPremiseCnf = 100.0;
        bool fires = true;
        for (std::size_t a = 0; a < 7 && fires; ++a) {
            const bool yesNo = a == 3 || a >= 5;
            const char* label =
                yesNo ? kYesNo[rules[r].labels[a]] : kDistanceLabels[rules[r].labels[a]];
            fires = HoldsAsWritten(variables[a], label);
        }
        if (fires) {
            return {static_cast<int>(r), g_dPremiseCnf};
        }
    }
    // When nothing fires, the premise is what the last rule's tests left. The compiled decision
    // has to report that same number.
    return {RuleDecision::kNoRule, g_dPremiseCnf};
}

TEST_F(RuleTableTest, CompiledDecisionMatchesThePlainScan) {
    const std::vector<std::string> distances = {"0", "1", "2", "3", "7", "-1", "abc", " 2 "};
    const std::vector<std::string> yesNo = {"TRUE", "FALSE", " TRUE", "true", "maybe"};
    // Covers the edges of a CNF: negative zero, a number too large for a double, one above 100,
    // and the empty text, which stands for a value written without a CNF.
    const std::vector<std::string> cnfs = {"100", "60", "0", "-0", "80.5", "", "1e999", "150"};
    std::mt19937 random(20240611);
    const auto pick = [&](const std::vector<std::string>& pool) {
        return pool[random() % pool.size()];
    };
    int fired = 0;
    int several = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        std::array<CVariable, 7> variables;
        bool severalValues = false;
        for (std::size_t a = 0; a < 7; ++a) {
            const bool isYesNo = a == 3 || a >= 5;
            // Mostly the knowledge base's types, sometimes another that the operators accept.
            const auto typeRoll = static_cast<unsigned>(random() % 4);
            const int type = isYesNo ? (typeRoll == 0 ? 1 : 6) : (typeRoll == 0 ? 2 : 3);
            variables[a].Define(kAttributeNames[a], type, 1, false, "", 0, 0, "EndGame", "", "");
            // Mostly one value, sometimes none or several (yes/no ones mostly both).
            const auto roll = static_cast<unsigned>(random() % 10);
            // A roll of 0 gives no value, 1 to 6 give one, 8 gives two, and 7 and 9 give three.
            const std::size_t count = roll == 0 ? 0 : roll < 7 ? 1 : 2 + roll % 2;
            severalValues = severalValues || count > 1;
            std::vector<std::string> values;
            for (std::size_t i = 0; i < count; ++i) {
                const std::string value = isYesNo ? pick(yesNo) : pick(distances);
                const std::string cnf = pick(cnfs);
                values.push_back(cnf.empty() ? value : value + " CNF " + cnf);
            }
            variables[a].SetValues(values);
        }
        // A marker that no step should touch: DecideRule returns its premise without writing the
        // global. It must be checked before ScanAsWritten, which does write it.
        g_dPremiseCnf = 42.0;
        const RuleDecision compiled = DecideRule(variables);
        EXPECT_EQ(g_dPremiseCnf, 42.0);
        const RuleDecision scanned = ScanAsWritten(variables);
        ASSERT_EQ(compiled.rule, scanned.rule) << "trial " << trial;
        ASSERT_EQ(compiled.premise, scanned.premise) << "trial " << trial;
        // ASSERT_EQ takes -0.0 for 0.0, so the sign is compared on its own.
        ASSERT_EQ(std::signbit(compiled.premise), std::signbit(scanned.premise));
        fired += compiled.rule != RuleDecision::kNoRule;
        several += severalValues && compiled.rule != RuleDecision::kNoRule;
    }
    // The draw reaches both outcomes and the first-match cases.
    EXPECT_GT(fired, 400);
    // Counts trials in which some attribute held two or three values and a rule still fired; there
    // the choice of the value can go wrong.
    EXPECT_GT(several, 300);
}

TEST_F(RuleTableTest, YesNoAttributeHoldingBothValuesTakesTheFirstRuleInTableOrder) {
    struct Case {
        std::array<std::string, 4> distances; // King2Knight, King2Rook, Knight2WKing, Rook2WKing
        std::string conclusion;
        std::string inLineLabel;
        std::string inLineCnf;
    };
    // With 3311 the rule for TRUE comes first in the table: (90 + 100) / 2 = 95. With 3333 a rule
    // for FALSE comes before it: (70 + 100) / 2 = 85.
    const Case cases[] = {
        {{"3", "3", "1", "1"}, "Lost CNF 95", "TRUE", "90"},
        {{"3", "3", "3", "3"}, "Safe CNF 85", "FALSE", "70"},
    };
    for (const Case& c : cases) {
        for (bool trueFirst : {true, false}) {
            SCOPED_TRACE(c.distances[0] + c.distances[1] + c.distances[2] + c.distances[3] +
                         (trueFirst ? " TRUE first" : " FALSE first"));
            ResetRuntimeState();
            g_bAcquirePass = false;
            g_facts = PositionFacts({c.distances[0], c.distances[1], c.distances[2], "TRUE",
                                     c.distances[3], "TRUE", "TRUE"},
                                    {"100", "100", "100", "90", "100", "100", "100"});
            FactRow second = {"KRKInLine", "FALSE", "70", "EndGame", " from the Fact File"};
            if (trueFirst) {
                // KRKInLine is in row 3, so inserting at 4 puts the second fact behind it, and
                // inserting at 3 puts it in front.
                g_facts.insert(g_facts.begin() + 4, second);
            } else {
                g_facts.insert(g_facts.begin() + 3, second);
            }
            CRuleCluster cluster;
            const std::vector<CGoalVariable> result = cluster.Evaluate();
            EXPECT_EQ(result[0].GetValues(), std::vector<std::string>{c.conclusion});
            ASSERT_EQ(g_explanation.size(), 8u);
            // The source comes from the attribute's first fact, even if the rule used the other
            // value. With FALSE first, the line for TRUE CNF 90 still ends in the Fact File.
            const std::string source = trueFirst ? " from the User" : " from the Fact File";
            EXPECT_EQ(g_explanation[3],
                      "KRKInLine is " + c.inLineLabel + " CNF " + c.inLineCnf + source + "\n");
        }
    }
}

} // namespace
