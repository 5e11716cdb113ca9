// Whole consultations through the engine, with questions answered by a script, comparing the
// files each pass writes byte for byte.

#include "knowledge/InferenceEngine.h"
#include "EndGameTestData.h"
#include "runtime/Errors.h"
#include "runtime/FactsFile.h"
#include "runtime/HookObserver.h"
#include "runtime/RuntimeState.h"
#include "support/ScriptedAsker.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Values = std::vector<std::string>;

// The seven answers of a lost position, one of them given CNF 80.
const char kLostPositionFile[] = "King2Knight$3$100$EndGame\n"
                                 "King2Rook$3$100$EndGame\n"
                                 "Knight2WKing$1$100$EndGame\n"
                                 "KRKInLine$TRUE$80$EndGame\n"
                                 "Rook2WKing$1$100$EndGame\n"
                                 "RookOnKing$TRUE$100$EndGame\n"
                                 "RookOnKnight$TRUE$100$EndGame\n";

// Runs a real engine in a fresh folder. The scripted asker takes the place of the question window,
// and the hooks are recorded by name. Facts, flags and the explanation are globals, so they are
// reset before and after each test.
class InferenceEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRuntimeState();
        // Facts.cnf and Explanation.dat are written to the working folder, so each test sees only
        // its own files.
        m_engine.SetWorkDir(m_folder.Path().string());
    }
    void TearDown() override { ResetRuntimeState(); }

    std::string FactsCnf() const { return ReadBytes(m_folder.File("Facts.cnf")); }
    std::string ExplanationDat() const { return ReadBytes(m_folder.File("Explanation.dat")); }

    TempFolder m_folder;
    // Declared before m_questions, which holds its address: members are destroyed in reverse
    // order, so the asker outlives its registration. The same holds for m_hooks and the observer
    // that writes to it.
    ScriptedAsker m_asker;
    std::vector<std::string> m_hooks;
    CInferenceEngine m_engine;
    ScopedQuestionAsker m_questions{&m_asker};
    ScopedHookObserver m_hookObserver{[this](const char* name) { m_hooks.push_back(name); }};
};

// The facts alone satisfy a rule, so Run ends without a question and g_bAcquirePass stays false.
// The CNF of 90 lies halfway between the 80 of KRKInLine and the 100 of the other facts.
TEST_F(InferenceEngineTest, RuleFiredFromTheFactsEndsTheConsultationInTheFactsOnlyPass) {
    const std::string userFile = m_folder.Write("mine.cnf", kLostPositionFile);
    // Two separate steps: this names the file the facts-only pass writes to, while the merge below
    // loads its rows into g_facts.
    m_engine.SetFactsPath(userFile);
    MergeFactsFromFile(userFile);

    const std::vector<CGoalVariable> result = m_engine.Run();
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].GetName(), "Game");
    EXPECT_EQ(result[0].GetValues(), Values{"Lost CNF 90"});
    EXPECT_TRUE(m_asker.Requests().empty());
    EXPECT_EQ(m_hooks, Values{"OnConsultationStart"});
    EXPECT_FALSE(g_bAcquirePass);

    // The goal is added as a last row with six decimals; the rows read from the file keep the
    // "100" they came with.
    EXPECT_EQ(ReadBytes(userFile),
              std::string(kLostPositionFile) + "Game$Lost$90.000000$EndGame\n");
    EXPECT_EQ(ExplanationDat(), "\nKing2Knight is > 2 CNF 100 from the Fact File\n"
                                "King2Rook is > 2 CNF 100 from the Fact File\n"
                                "Knight2WKing is <= 1 CNF 100 from the Fact File\n"
                                "KRKInLine is TRUE CNF 80 from the Fact File\n"
                                "Rook2WKing is <= 1 CNF 100 from the Fact File\n"
                                "RookOnKing is TRUE CNF 100 from the Fact File\n"
                                "RookOnKnight is TRUE CNF 100 from the Fact File\n"
                                "Game is Lost CNF 90\n"
                                "\nOverall CNF is 90\n"
                                "\n");
    // The result went to the user's file, so no Facts.cnf appears beside it.
    EXPECT_EQ(m_folder.Listing(), "Explanation.dat\nmine.cnf\n");
    // The collected lines are dropped once they are written, or they would turn up again in the
    // next explanation.
    EXPECT_TRUE(g_explanation.empty());
    // The table keeps the form it was written in.
    EXPECT_EQ(FactsFileText(g_facts), ReadBytes(userFile));
}

// A stored goal ends the consultation at once. Its CNF of 87.5 is cut to 87 in the result and in
// the explanation, while the overall CNF stays at 100, as no rule has lowered it.
TEST_F(InferenceEngineTest, GoalAlreadyAFactIsTakenWithItsWholeNumberCnf) {
    g_facts = {{"King2Knight", "1", "100", "EndGame", " from the Fact File"},
               {"Game", "Safe", "87.500000", "EndGame", " from the Fact File"}};
    m_engine.SetFactsPath("");

    const std::vector<CGoalVariable> result = m_engine.Run();
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].GetName(), "Game");
    EXPECT_EQ(result[0].GetValues(), Values{"Safe CNF 87"});
    EXPECT_TRUE(m_asker.Requests().empty());
    // Here the facts-only pass writes to the working folder. The goal row keeps its 87.500000 and
    // is not added a second time.
    EXPECT_EQ(FactsCnf(), "King2Knight$1$100$EndGame\n"
                          "Game$Safe$87.500000$EndGame\n");
    EXPECT_EQ(ExplanationDat(), "Game is Safe CNF 87 from the Fact File\n"
                                "Overall CNF is 100\n"
                                "\n");
}

// Facts that would decide the goal by a rule still give way to a stored goal, wherever its row
// stands and with blanks around its name.
TEST_F(InferenceEngineTest, StoredGoalBeatsPlainFactsThatDecideARule) {
    // By themselves the lost position's facts give Lost with CNF 90, as in the first test. A
    // result of Safe CNF 87 therefore shows that the stored row was used and not the rule.
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"goal first", "Game$Safe$87.5$EndGame\n" + std::string(kLostPositionFile)},
        {"goal last", std::string(kLostPositionFile) + "Game$Safe$87.5$EndGame\n"},
        {"goal name with blanks", std::string(kLostPositionFile) + " Game\t$Safe$87.5$EndGame\n"},
    };
    for (const auto& c : cases) {
        // g_facts is global and outlives the round, so the rows of the case before have to go
        // first.
        g_facts.clear();
        const std::string userFile = m_folder.Write("mine.cnf", c.file);
        m_engine.SetFactsPath(userFile);
        MergeFactsFromFile(userFile);
        const std::vector<CGoalVariable> result = m_engine.Run();
        ASSERT_EQ(result.size(), 1u) << c.name;
        EXPECT_EQ(result[0].GetValues(), Values{"Safe CNF 87"}) << c.name;
        // The file is written back byte for byte, with 87.5 and the blanks around the name, and
        // without a second goal row.
        EXPECT_EQ(ReadBytes(userFile), c.file) << c.name;
        // The first 38 characters are exactly this sentence. The explanation begins with the goal,
        // with no lines about the other facts before it.
        EXPECT_EQ(ExplanationDat().substr(0, 38), "Game is Safe CNF 87 from the Fact File")
            << c.name;
    }
}

// The facts in the file do not decide the goal, so Run goes on to the asking pass. No rule fires
// there either, and the goal gets an empty value with CNF 100, which is why the result begins with
// a blank.
TEST_F(InferenceEngineTest, NoRuleFiringGivesTheDefaultValueInTheAskingPass) {
    const std::string userFile = m_folder.Write("mine.cnf", "KRKInLine$Yes$100$EndGame\n");
    m_engine.SetFactsPath(userFile);
    MergeFactsFromFile(userFile);
    // An answer without a CNF counts as 100. KRKInLine has no answer here: its value comes from
    // the file, so it must not be asked.
    m_asker.Answer("King2Knight", "1")
        .Answer("King2Rook", "2", "90")
        .Answer("Knight2WKing", "3")
        .Answer("Rook2WKing", "1")
        .Answer("RookOnKing", "TRUE")
        .Answer("RookOnKnight", "FALSE");

    const std::vector<CGoalVariable> result = m_engine.Run();
    EXPECT_EQ(result[0].GetValues(), Values{" CNF 100"});
    EXPECT_EQ(m_asker.AskedNames(), (Values{"King2Knight", "King2Rook", "Knight2WKing",
                                            "Rook2WKing", "RookOnKing", "RookOnKnight"}));
    EXPECT_TRUE(g_bAcquirePass);
    // The asking pass writes Facts.cnf in the working folder, never the user's file.
    EXPECT_EQ(ReadBytes(userFile), "KRKInLine$Yes$100$EndGame\n");
    // Both forms stand side by side: the row from the file is unchanged, while answers have a
    // blank after the value and six decimals. The goal's empty value leaves two $ next to each
    // other.
    EXPECT_EQ(FactsCnf(), "KRKInLine$Yes$100$EndGame\n"
                          "King2Knight$1 $100.000000$EndGame\n"
                          "King2Rook$2 $90.000000$EndGame\n"
                          "Knight2WKing$3 $100.000000$EndGame\n"
                          "Rook2WKing$1 $100.000000$EndGame\n"
                          "RookOnKing$TRUE $100.000000$EndGame\n"
                          "RookOnKnight$FALSE $100.000000$EndGame\n"
                          "Game$$100.000000$EndGame\n");
    // The 90 given for King2Rook does not lower the overall CNF, because no rule fired.
    EXPECT_EQ(ExplanationDat(), "Game is 100 from the Default Value\n"
                                "\nOverall CNF is 100\n"
                                "\n");
    // The hook is reported once for the whole Run, although the consultation continued into the
    // asking pass.
    EXPECT_EQ(m_hooks, Values{"OnConsultationStart"});
}

// Cancelling ends the pass in an orderly way: the answers given so far are saved, and the result
// is a single goal variable without name or values. g_bStopRun tells this apart from the edited
// facts in the next test, which give the same empty result.
TEST_F(InferenceEngineTest, CancelledQuestionStillWritesBothFiles) {
    m_asker.Answer("King2Knight", "2").Cancel("King2Rook");
    // Starts the asking pass directly, without Run and therefore without its OnConsultationStart
    // hook.
    const std::vector<CGoalVariable> result = m_engine.RunAcquiringPass();
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].GetName(), "");
    EXPECT_TRUE(result[0].GetValues().empty());
    EXPECT_TRUE(g_bStopRun);
    EXPECT_EQ(FactsCnf(), "King2Knight$2 $100.000000$EndGame\n");
    EXPECT_EQ(ExplanationDat(), "\nOverall CNF is 100\n\n");
    EXPECT_TRUE(g_explanation.empty());
    EXPECT_TRUE(m_hooks.empty());
}

// Editing the facts during a question breaks off the pass, which leaves g_bFactsEdited set and
// writes no files. The next Run sees the flag, removes the goal rows and evaluates the edited
// facts again. If the goal rows stayed, the stored Safe would end that run at once.
TEST_F(InferenceEngineTest, EditedFactsWriteNothingAndTheNextRunDropsTheGoalFacts) {
    m_asker.EditFacts("King2Knight", [](FactTable& facts) {
        // Three rows test the goal's name: "Game" and " Game " count as the goal, "game" does not,
        // since the comparison ignores blanks around the name but not case.
        facts = {{"Game", "Safe", "100", "EndGame", " from the User"},
                 {" Game ", "Lost", "100", "EndGame", " from the User"},
                 {"King2Knight", "2", "100", "EndGame", " from the User"},
                 {"King2Rook", "2", "100", "EndGame", " from the User"},
                 {"Knight2WKing", "1", "100", "EndGame", " from the User"},
                 {"KRKInLine", "TRUE", "100", "EndGame", " from the User"},
                 {"game", "x", "100", "EndGame", " from the User"},
                 {"Rook2WKing", "2", "70", "EndGame", " from the User"},
                 {"RookOnKing", "TRUE", "100", "EndGame", " from the User"},
                 {"RookOnKnight", "TRUE", "100", "EndGame", " from the User"}};
    });
    const std::vector<CGoalVariable> first = m_engine.RunAcquiringPass();
    EXPECT_EQ(first[0].GetName(), "");
    EXPECT_TRUE(first[0].GetValues().empty());
    EXPECT_TRUE(g_bFactsEdited);
    EXPECT_FALSE(g_bStopRun);
    EXPECT_EQ(m_folder.Listing(), "");
    EXPECT_TRUE(g_explanation.empty());
    // All ten rows are taken over, goal rows included; they are dropped only when the next Run
    // starts.
    EXPECT_EQ(g_facts.size(), 10u);

    const std::vector<CGoalVariable> second = m_engine.Run();
    EXPECT_FALSE(g_bFactsEdited);
    // 85 lies halfway between the 70 of Rook2WKing and the 100 of the other facts. The result is
    // Lost although the edited table said Safe.
    EXPECT_EQ(second[0].GetValues(), Values{"Lost CNF 85"});
    // This is still the question of the first pass; the second run found all it needed in the
    // facts.
    EXPECT_EQ(m_asker.AskedNames(), Values{"King2Knight"});
    // The two goal rows are gone, "game" is still in its place, and the new goal follows as the
    // last row.
    EXPECT_EQ(FactsCnf(), "King2Knight$2$100$EndGame\n"
                          "King2Rook$2$100$EndGame\n"
                          "Knight2WKing$1$100$EndGame\n"
                          "KRKInLine$TRUE$100$EndGame\n"
                          "game$x$100$EndGame\n"
                          "Rook2WKing$2$70$EndGame\n"
                          "RookOnKing$TRUE$100$EndGame\n"
                          "RookOnKnight$TRUE$100$EndGame\n"
                          "Game$Lost$85.000000$EndGame\n");
    EXPECT_EQ(ExplanationDat(), "\nKing2Knight is > 1 and <= 2 CNF 100 from the User\n"
                                "King2Rook is > 1 and <= 2 CNF 100 from the User\n"
                                "Knight2WKing is <= 1 CNF 100 from the User\n"
                                "KRKInLine is TRUE CNF 100 from the User\n"
                                "Rook2WKing is > 1 and <= 2 CNF 100 from the User\n"
                                "RookOnKing is TRUE CNF 100 from the User\n"
                                "RookOnKnight is TRUE CNF 100 from the User\n"
                                "Game is Lost CNF 85\n"
                                "\nOverall CNF is 85\n"
                                "\n");
}

// Runs the same consultation twice with one engine. If the overall CNF of 75 were carried over,
// the second round would start from it instead of 100 and its results would differ.
TEST_F(InferenceEngineTest, EveryConsultationStartsItsOverallCnfAt100) {
    for (int consultation = 0; consultation < 2; ++consultation) {
        SCOPED_TRACE(consultation);
        g_facts.clear(); // as the Run command does before every consultation
        ScriptedAsker asker;
        // The asker of this round is a local object with its own script. The fixture's asker is
        // put back after the run, so the registration does not point to an object that ends with
        // the round.
        m_questions.Replace(&asker);
        const char* values[] = {"3", "3", "1", "TRUE", "1", "TRUE", "FALSE"};
        for (std::size_t a = 0; a < 7; ++a) {
            // Index 2 is Knight2WKing. Its 50 against the 100 of the others gives the goal 75, the
            // middle of the two.
            asker.Answer(kAttributeNames[a], values[a], a == 2 ? "50" : "100");
        }
        const std::vector<CGoalVariable> result = m_engine.RunAcquiringPass();
        m_questions.Replace(&m_asker);
        EXPECT_EQ(result[0].GetValues(), Values{"Safe CNF 75"});
        // The values are those of the lost position except for the last: RookOnKnight is FALSE,
        // and this turns Lost into Safe.
        EXPECT_EQ(FactsCnf(), "King2Knight$3 $100.000000$EndGame\n"
                              "King2Rook$3 $100.000000$EndGame\n"
                              "Knight2WKing$1 $50.000000$EndGame\n"
                              "KRKInLine$TRUE $100.000000$EndGame\n"
                              "Rook2WKing$1 $100.000000$EndGame\n"
                              "RookOnKing$TRUE $100.000000$EndGame\n"
                              "RookOnKnight$FALSE $100.000000$EndGame\n"
                              "Game$Safe$75.000000$EndGame\n");
        EXPECT_EQ(ExplanationDat(), "\nKing2Knight is > 2 CNF 100 from the User\n"
                                    "King2Rook is > 2 CNF 100 from the User\n"
                                    "Knight2WKing is <= 1 CNF 100 from the User\n"
                                    "KRKInLine is TRUE CNF 100 from the User\n"
                                    "Rook2WKing is <= 1 CNF 100 from the User\n"
                                    "RookOnKing is TRUE CNF 100 from the User\n"
                                    "RookOnKnight is FALSE CNF 100 from the User\n"
                                    "Game is Safe CNF 75\n"
                                    "\nOverall CNF is 75\n"
                                    "\n");
    }
}

// With no facts to evaluate, Run goes to the asking pass, which is cancelled at its first
// question. That pass writes to the working folder, so the path given above is not even created,
// and Facts.cnf is there but empty.
TEST_F(InferenceEngineTest, EmptyFactsHandOverAndTheGivenFactsPathReceivesNothing) {
    const std::string userFile = m_folder.File("never.cnf");
    m_engine.SetFactsPath(userFile);
    m_asker.Cancel("King2Knight");
    m_engine.Run();
    EXPECT_EQ(m_asker.AskedNames(), Values{"King2Knight"});
    EXPECT_EQ(m_folder.Listing(), "Explanation.dat\nFacts.cnf\n");
    EXPECT_EQ(FactsCnf(), "");
    EXPECT_EQ(ExplanationDat(), "\nOverall CNF is 100\n\n");
}

// An exception, unlike a cancelled question, leaves the pass before it writes. What was learned up
// to then stays in memory.
TEST_F(InferenceEngineTest, AFailureDuringTheEvaluationLeavesThePassWithoutFiles) {
    // A window that fails the run after the first answer.
    class Failing : public QuestionAsker {
    public:
        // Answers the first question and throws at the next one, so the failure comes after a fact
        // has been stored.
        QuestionReply Ask(const QuestionRequest& request) override {
            if (request.name != "King2Knight") {
                throw TextError("Operator == datatype mismatch");
            }
            QuestionReply reply;
            reply.result = IDOK;
            // The text before "CNF" becomes the value, with its blank. This is where the "1 " in
            // the table below and in the written files comes from.
            reply.answer = "1 CNF 100";
            // The table is handed back as it was received, so the reply does not count as an edit.
            reply.facts = request.facts;
            return reply;
        }
    } failing;
    m_questions.Replace(&failing);
    // A marker line: a pass that reached the writing would empty the list, so finding it unchanged
    // shows that the pass did not get that far.
    g_explanation = {"kept\n"};
    EXPECT_THROW(m_engine.RunAcquiringPass(), TextError);
    EXPECT_EQ(m_folder.Listing(), "");
    EXPECT_EQ(g_explanation, ExplanationList{"kept\n"});
    EXPECT_EQ(g_facts,
              (FactTable{{"King2Knight", "1 ", "100.000000", "EndGame", " from the User"}}));
}

// The names are requested twice because the call also fills g_goalNames, which must not collect
// "Game" a second time.
TEST_F(InferenceEngineTest, GoalNamesAreGameAloneAndDropGoalFactsKeepsTheOrder) {
    EXPECT_EQ(m_engine.GetGoalNames(), Values{"Game"});
    EXPECT_EQ(m_engine.GetGoalNames(), Values{"Game"});
    EXPECT_EQ(g_goalNames, Values{"Game"});
    // Covers the rows a filter could trip over: a goal name with a blank and a tab around it, a
    // goal row that has only a name, and a row without any fields. The last has no name to compare
    // and must be kept.
    g_facts = {{"Game", "Safe"}, {" Game\t", "Lost"}, {"A", "1"}, {"Game"}, {"B", "2"}, {}};
    m_engine.DropGoalFacts();
    EXPECT_EQ(g_facts, (FactTable{{"A", "1"}, {"B", "2"}, {}}));
}

// The observer receives the name of the hook, both for the engine's methods and for the free
// function OnRunFinished.
TEST_F(InferenceEngineTest, HooksReportAndAFailingHookEndsThePass) {
    m_engine.OnBeforeRun();
    m_engine.OnConsultationEnd();
    OnRunFinished();
    EXPECT_EQ(m_hooks, (Values{"OnBeforeRun", "OnConsultationEnd", "OnRunFinished"}));

    // This stored goal would end the consultation at once and write both files. The empty folder
    // below therefore shows that the hook runs before any writing, and that its exception passes
    // through Run to the caller.
    g_facts = {{"Game", "Safe", "100", "EndGame"}};
    m_hookObserver.Replace([](const char* name) {
        if (std::string(name) == "OnConsultationStart") {
            throw TextError("hook failed");
        }
    });
    EXPECT_THROW(m_engine.Run(), TextError);
    EXPECT_EQ(m_folder.Listing(), "");
}

} // namespace
