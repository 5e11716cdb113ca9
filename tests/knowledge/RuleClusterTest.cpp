// The rule cluster: the conclusion CNF, and the ways an evaluation ends.

#include "knowledge/RuleCluster.h"
#include "EndGameTestData.h"
#include "runtime/RuntimeState.h"
#include "runtime/Values.h"
#include "support/ScriptedAsker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Values = std::vector<std::string>;

class RuleClusterTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRuntimeState(); }
    void TearDown() override { ResetRuntimeState(); }

    // Answers every question of the position, with the given CNF texts.
    void AnswerAll(const std::array<std::string, 7>& values,
                   const std::array<std::string, 7>& cnfs = {"100", "100", "100", "100", "100",
                                                             "100", "100"}) {
        // The answers are filed under the attributes' names, so values and cnfs must be in the
        // order of kAttributeNames.
        for (std::size_t a = 0; a < 7; ++a) {
            m_asker.Answer(kAttributeNames[a], values[a], cnfs[a]);
        }
    }

    // Declared before m_questions, which holds its address: members are destroyed in reverse
    // order, so the asker outlives the scope that uses it.
    ScriptedAsker m_asker;
    ScopedQuestionAsker m_questions{&m_asker};
};

// The factor 0.5 gives the mean of the product and the sum less the product. For 75 and 100 these
// are 75 and 175 - 75 = 100, so the result is 87.5.
TEST_F(RuleClusterTest, CombineCnfIsTheMeanWithTheFactorOfAFreshCluster) {
    const CRuleCluster cluster;
    EXPECT_EQ(cluster.m_dMixFactor, 0.5);
    EXPECT_FALSE(cluster.m_bSpare);
    EXPECT_TRUE(cluster.m_bNoRuleFired);
    struct Case {
        double premise;
        std::string stored;
        std::string shown;
    };
    const Case cases[] = {
        {100, "100.000000", "100"}, {90, "95.000000", "95"}, {80, "90.000000", "90"},
        {75, "87.500000", "87"},    {60, "80.000000", "80"}, {50, "75.000000", "75"},
        {16, "58.000000", "58"},    {1, "50.500000", "50"},  {0, "50.000000", "50"},
    };
    for (const Case& c : cases) {
        const std::string stored = FullCnfText(cluster.CombineCnf(c.premise, 100.0));
        EXPECT_EQ(stored, c.stored) << c.premise;
        // The shown CNF is cut, not rounded: 87.5 shows as 87. It is taken from the stored text,
        // which has already been rounded to six decimals; cutting the double for 16, a hair below
        // 58, would show 57.
        EXPECT_EQ(ShownCnfText(stored), c.shown) << c.premise;
    }
    EXPECT_EQ(cluster.CombineCnf(100, 100), 100.0);
    EXPECT_EQ(cluster.CombineCnf(0, 100), 50.0);
    EXPECT_EQ(cluster.CombineCnf(75, 100), 87.5);
    EXPECT_EQ(cluster.CombineCnf(60, 100), 80.0);
    EXPECT_NE(cluster.CombineCnf(16, 100), 58.0); // one unit in the last place below
    EXPECT_DOUBLE_EQ(cluster.CombineCnf(-20, 100), 40.0);
}

TEST_F(RuleClusterTest, CombineCnfWeighsProductAndSumByTheFactor) {
    CRuleCluster cluster;
    // Factor 0 leaves the product alone: 80 * 100 / 100 = 80.
    cluster.m_dMixFactor = 0.0;
    EXPECT_DOUBLE_EQ(cluster.CombineCnf(80, 100), 80.0);
    // Factor 1 leaves the sum less the product: 80 + 60 - 80 * 60 / 100 = 92.
    cluster.m_dMixFactor = 1.0;
    EXPECT_DOUBLE_EQ(cluster.CombineCnf(80, 60), 92.0);
}

TEST_F(RuleClusterTest, GoalAlreadyAFactIsTakenFromTheFacts) {
    // The goal's name counts in spite of the blanks around it, and both of its facts give a value.
    // 75.5 is shown as 75, and a CNF that is no number reads as 0.
    g_facts = {{"King2Knight", "1", "100", "EndGame"},
               {" Game ", "Safe", "75.500000", "EndGame", " from the Fact File"},
               {"Game", "Lost", "abc", "EndGame"}};
    const FactTable before = g_facts;
    g_dOverallCnf = 40.0;
    CRuleCluster cluster;
    const std::vector<CGoalVariable> result = cluster.Evaluate();
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].GetName(), "Game");
    EXPECT_EQ(result[0].GetValues(), (Values{"Safe CNF 75", "Lost CNF 0"}));
    // One line explains the goal, with the first fact's value and source; the second fact gets
    // none.
    EXPECT_EQ(g_explanation, ExplanationList{"Game is Safe CNF 75 from the Fact File"});
    EXPECT_EQ(g_facts, before);
    // Taking the goal from the facts draws no conclusion, so the overall CNF isn't scaled.
    EXPECT_EQ(g_dOverallCnf, 40.0);
    EXPECT_FALSE(g_bRunRules);
    EXPECT_TRUE(m_asker.Requests().empty());
    EXPECT_TRUE(cluster.Variables()[0].GetName().empty()); // nothing defined
}

TEST_F(RuleClusterTest, CancelledThirdQuestionEndsTheEvaluation) {
    m_asker.Answer("King2Knight", "1").Answer("King2Rook", "2").Cancel("Knight2WKing");
    CRuleCluster cluster;
    const std::vector<CGoalVariable> result = cluster.Evaluate();
    ASSERT_EQ(result.size(), 1u);
    // A cancelled run still returns one goal record, but an undefined one without a name. A run
    // that finishes without a conclusion has the name "Game" and no values.
    EXPECT_EQ(result[0].GetName(), "");
    EXPECT_TRUE(result[0].GetValues().empty());
    EXPECT_EQ(m_asker.AskedNames(), (Values{"King2Knight", "King2Rook", "Knight2WKing"}));
    // Answers given before the cancel stay among the facts. Their values are stored with a blank
    // behind them and their CNFs with six decimals.
    EXPECT_EQ(g_facts, (FactTable{{"King2Knight", "1 ", "100.000000", "EndGame", " from the User"},
                                  {"King2Rook", "2 ", "100.000000", "EndGame", " from the User"}}));
    EXPECT_TRUE(g_explanation.empty());
    EXPECT_TRUE(g_bStopRun);
}

TEST_F(RuleClusterTest, EditedFactsEndTheEvaluation) {
    m_asker.Answer("King2Knight", "1").EditFacts("King2Rook", [](FactTable& facts) {
        facts.push_back({"King2Rook", "2", "100", "EndGame", " from the User"});
    });
    CRuleCluster cluster;
    const std::vector<CGoalVariable> result = cluster.Evaluate();
    EXPECT_EQ(result[0].GetName(), "");
    EXPECT_TRUE(result[0].GetValues().empty());
    EXPECT_EQ(m_asker.AskedNames(), (Values{"King2Knight", "King2Rook"}));
    // Unlike a cancelled question, edited facts end this evaluation without asking the whole run
    // to stop.
    EXPECT_FALSE(g_bStopRun);
    EXPECT_EQ(g_facts.size(), 2u);
    EXPECT_TRUE(g_explanation.empty());
}

TEST_F(RuleClusterTest, FiredRuleRecordsItsConclusionAndExplainsEveryAttribute) {
    struct Case {
        const char* what;
        // The least certain attribute sets the premise: one CNF of 60 with a rule CNF of 100 gives
        // (60 + 100) / 2 = 80. The overall CNF is then scaled by it, 50 * 80 / 100 = 40.
        std::array<std::string, 7> cnfs;
        std::string conclusion;
        std::string cnfText;
        double overall;
        std::string inLineShown;
    };
    const Case cases[] = {
        {"all certain",
         {"100", "100", "100", "100", "100", "100", "100"},
         "Lost CNF 100",
         "100.000000",
         50.0,
         "100"},
        {"yes/no at 60",
         {"100", "100", "100", "60", "100", "100", "100"},
         "Lost CNF 80",
         "80.000000",
         40.0,
         "60"},
        {"distance at 60",
         {"100", "60", "100", "100", "100", "100", "100"},
         "Lost CNF 80",
         "80.000000",
         40.0,
         "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so each case has to clear the facts and the
        // explanation of the one before it.
        ResetRuntimeState();
        ScriptedAsker asker;
        m_questions.Replace(&asker);
        for (std::size_t a = 0; a < 7; ++a) {
            const char* values[] = {"3", "3", "1", "TRUE", "1", "TRUE", "TRUE"};
            asker.Answer(kAttributeNames[a], values[a], c.cnfs[a]);
        }
        g_dOverallCnf = 50.0;
        CRuleCluster cluster;
        const std::vector<CGoalVariable> result = cluster.Evaluate();
        // The local asker dies at the end of this pass of the loop, so the fixture's asker must be
        // back in place before then.
        m_questions.Replace(&m_asker);
        EXPECT_FALSE(cluster.m_bNoRuleFired);
        EXPECT_EQ(result[0].GetName(), "Game");
        EXPECT_EQ(result[0].GetValues(), Values{c.conclusion});
        EXPECT_EQ(result[0].GetAllowedValues(), (Values{"Lost", "Safe"}));
        EXPECT_DOUBLE_EQ(g_dOverallCnf, c.overall);
        // Seven answers and the conclusion, which comes last.
        ASSERT_EQ(g_facts.size(), 8u);
        EXPECT_EQ(g_facts.back(),
                  (FactRow{"Game", "Lost", c.cnfText, "EndGame", " from the Rules"}));
        const std::string shownGoal = c.conclusion.substr(c.conclusion.rfind(' ') + 1);
        // A yes/no attribute is shown with its own CNF, but a distance range with 100: King2Rook,
        // answered at 60 in the last case, still reads CNF 100, though the 60 does lower the
        // conclusion to 80.
        EXPECT_EQ(g_explanation,
                  (ExplanationList{"\nKing2Knight is > 2 CNF 100 from the User\n",
                                   "King2Rook is > 2 CNF 100 from the User\n",
                                   "Knight2WKing is <= 1 CNF 100 from the User\n",
                                   "KRKInLine is TRUE CNF " + c.inLineShown + " from the User\n",
                                   "Rook2WKing is <= 1 CNF 100 from the User\n",
                                   "RookOnKing is TRUE CNF 100 from the User\n",
                                   "RookOnKnight is TRUE CNF 100 from the User\n",
                                   "Game is Lost CNF " + shownGoal + "\n"}));
    }
}

TEST_F(RuleClusterTest, NoRuleFiresInTheFactsOnlyPass) {
    g_bAcquirePass = false;
    g_facts = PositionFacts({"1", "2", "3", "TRUE", "1", "TRUE", "TRUE"});
    // Each rule tests all seven attributes, so one missing attribute is enough to keep all of them
    // from firing.
    g_facts.erase(g_facts.begin() + 2); // no distance from the knight to the white king
    const FactTable before = g_facts;
    CRuleCluster cluster;
    const std::vector<CGoalVariable> result = cluster.Evaluate();
    EXPECT_EQ(result[0].GetName(), "Game");
    EXPECT_TRUE(result[0].GetValues().empty());
    EXPECT_TRUE(cluster.m_bNoRuleFired);
    EXPECT_EQ(g_facts, before);
    EXPECT_TRUE(g_explanation.empty());
    EXPECT_TRUE(m_asker.Requests().empty());
}

TEST_F(RuleClusterTest, NoRuleFiresInTheAskingPassGivesTheDefaultValue) {
    // "maybe" equals neither TRUE nor FALSE, so no rule holds although every question was
    // answered. The asking pass then records the default value as a fact, which the facts-only
    // pass doesn't do.
    AnswerAll({"1", "2", "3", "maybe", "1", "TRUE", "TRUE"});
    CRuleCluster cluster;
    const std::vector<CGoalVariable> result = cluster.Evaluate();
    EXPECT_EQ(result[0].GetName(), "Game");
    EXPECT_EQ(result[0].GetValues(), Values{" CNF 100"});
    EXPECT_EQ(g_defaultValues, Values{""});
    EXPECT_EQ(g_facts.back(),
              (FactRow{"Game", "", "100.000000", "EndGame", " from the Default Value"}));
    EXPECT_EQ(g_explanation, ExplanationList{"Game is 100 from the Default Value\n"});
    EXPECT_EQ(g_dOverallCnf, 100.0);
}

TEST_F(RuleClusterTest, DistancesFallIntoTheirRangesByTheFirstValue) {
    struct Case {
        std::vector<std::string> values;
        std::string label;
    };
    // A text that is no number reads as 0 and so falls into "<= 1". With several values the first
    // one decides: 3 before 1 is "> 2", and 1 before 3 is "<= 1".
    const Case cases[] = {
        {{"0"}, "<= 1"}, {{"-4"}, "<= 1"}, {{"abc"}, "<= 1"},   {{"2"}, "> 1 and <= 2"},
        {{"3"}, "> 2"},  {{"12"}, "> 2"},  {{"3", "1"}, "> 2"}, {{"1", "3"}, "<= 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.front());
        ResetRuntimeState();
        g_bAcquirePass = false;
        g_facts = PositionFacts({"1", "2", "3", "FALSE", "1", "TRUE", "TRUE"});
        // Drops the King2Knight row, so that the values added below are its only ones, in the
        // order of the case.
        g_facts.erase(g_facts.begin());
        for (const std::string& value : c.values) {
            g_facts.push_back({"King2Knight", value, "100", "EndGame"});
        }
        CRuleCluster cluster;
        cluster.Evaluate();
        ASSERT_EQ(g_explanation.size(), 8u);
        // These rows have no source field, so the line ends after the CNF. The first line of a
        // trail starts with a line break.
        EXPECT_EQ(g_explanation[0], "\nKing2Knight is " + c.label + " CNF 100\n");
    }
}

TEST_F(RuleClusterTest, PremiseIsLeftWhereTheFiredRuleLeftIt) {
    g_bAcquirePass = false;
    g_facts = PositionFacts({"1", "2", "3", "FALSE", "1", "TRUE", "TRUE"},
                            {"100", "70", "100", "100", "100", "100", "45"});
    CRuleCluster cluster;
    const std::vector<CGoalVariable> result = cluster.Evaluate();
    // The premise is the least CNF, 45, and not 70. It stays in the global after the conclusion
    // has been worked out as (45 + 100) / 2 = 72.5, shown as 72.
    EXPECT_EQ(g_dPremiseCnf, 45.0);
    EXPECT_EQ(result[0].GetValues(), Values{"Safe CNF 72"});
}

} // namespace
