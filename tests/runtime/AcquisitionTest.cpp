// How an attribute takes its values: from the facts, through the question interface, or from an
// external source, and which facts that records.

#include "runtime/ConditionCatalog.h"
#include "runtime/FactTable.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/Variable.h"
#include "support/ScriptedAsker.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Values = std::vector<std::string>;
// The leading blank is part of the stored source, the fifth field of a fact, and the expected rows
// compare it exactly.
const std::string kUser = " from the User";

class AcquisitionTest : public ::testing::Test {
protected:
    // The facts, the explanation and the run flags are globals shared by the tests of this
    // process. They are reset on both sides, so a test neither inherits nor leaves behind any
    // state.
    void SetUp() override { ResetRuntimeState(); }
    void TearDown() override { ResetRuntimeState(); }

    // An EndGame-like attribute; the question and files let the request be checked.
    static CVariable Attribute(const std::string& name, DataType type,
                               SourceKind source = kSourceUser, bool multiValued = false) {
        CVariable variable;
        variable.Define(name, type, source, multiValued, "Which " + name + "?", 1.0, 8.0, "EndGame",
                        "board.png", "help.html");
        // Set whatever the type is, so that a test can show that an integer question does not
        // offer them.
        variable.SetAllowedValues({"FALSE", "TRUE"});
        return variable;
    }

    ScriptedAsker m_asker;
};

TEST_F(AcquisitionTest, FactsOnlyPassTakesEveryFactOfTheNameAndAsksNothing) {
    ScopedQuestionAsker installed(&m_asker);
    // With this flag off, Acquire looks at the facts alone and puts no question, even for an
    // attribute whose source is the user. The tests that expect a question leave the flag as the
    // reset sets it.
    g_bAcquirePass = false;
    g_facts = {{" King2Rook\t", " 2", "100.000000 ", "EndGame", kUser},
               {"King2Knight", "1", "90", "EndGame"},
               {"King2Rook", "3", "80"},
               {"king2rook", "4", "70"}};
    const FactTable before = g_facts;

    CVariable variable = Attribute("King2Rook", kTypeInteger);
    variable.SetValues({"9 CNF 10"});
    variable.Acquire();
    // Facts are added behind the value already there. " King2Rook\t" counts because blanks around
    // a fact's name are ignored, while "king2rook" differs in case and does not. Value and
    // certainty are joined with their own blanks kept, so " 2" and "100.000000 " give " 2 CNF
    // 100.000000 ".
    EXPECT_EQ(variable.GetValues(), (Values{"9 CNF 10", " 2 CNF 100.000000 ", "3 CNF 80"}));

    // Only the fact's name is trimmed, not the attribute's, so a name that itself starts with a
    // blank matches nothing, not even the first row.
    CVariable blanks = Attribute(" King2Rook", kTypeInteger);
    blanks.Acquire();
    EXPECT_TRUE(blanks.GetValues().empty());
    CVariable none = Attribute("Rook2WKing", kTypeInteger);
    none.Acquire();
    EXPECT_TRUE(none.GetValues().empty());

    EXPECT_TRUE(m_asker.Requests().empty());
    EXPECT_EQ(g_facts, before);
    EXPECT_FALSE(g_bStopRun);
}

TEST_F(AcquisitionTest, AllRecordsAtOnceTakeWhatEachTakesInTurn) {
    ScopedQuestionAsker installed(&m_asker);
    g_bAcquirePass = false;
    // The rows cover a padded name, missing certainty, an empty row, a name in other case and a
    // certainty that itself contains CNF.
    g_facts = {{" King2Rook\t", " 2", "100.000000 ", "EndGame", kUser},
               {"KRKInLine", "TRUE"},
               {},
               {"King2Knight", "1", "90", "EndGame"},
               {"King2Rook", "3", "80"},
               {"king2rook", "4", "70"},
               {"KRKInLine ", " FALSE ", "CNF 5"}};
    const FactTable before = g_facts;
    // King2Rook stands here twice, so a fact has to reach both records and must not be used up by
    // the first. Rook2WKing has no fact.
    const std::vector<std::string> names = {"King2Rook",  "KRKInLine",   " King2Rook",
                                            "Rook2WKing", "King2Knight", "King2Rook"};
    std::vector<CVariable> inTurn;
    std::vector<CVariable> atOnce;
    for (const std::string& name : names) {
        inTurn.push_back(Attribute(name, kTypeInteger));
        atOnce.push_back(Attribute(name, kTypeInteger));
    }
    // Both front records start with a value, to show that the joint call appends just as Acquire
    // does.
    inTurn.front().SetValues({"9 CNF 10"});
    atOnce.front().SetValues({"9 CNF 10"});
    for (CVariable& variable : inTurn) {
        variable.Acquire();
    }
    CVariable::AcquireAllFromFacts(atOnce);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(atOnce[i].GetValues(), inTurn[i].GetValues()) << names[i];
        for (std::size_t e = 0; e < atOnce[i].GetEntries().size(); ++e) {
            // The numeric certainty is compared as well, since equal text would not show that both
            // ways read the same number from it.
            EXPECT_EQ(atOnce[i].GetEntries()[e].cnf, inTurn[i].GetEntries()[e].cnf) << names[i];
        }
    }
    // A missing certainty field reads as empty text, which leaves "TRUE CNF " with its trailing
    // blank. The field "CNF 5" is joined unchanged, which gives CNF twice.
    EXPECT_EQ(atOnce[1].GetValues(), (Values{"TRUE CNF ", " FALSE  CNF CNF 5"}));
    EXPECT_TRUE(m_asker.Requests().empty());
    EXPECT_EQ(g_facts, before);
}

TEST_F(AcquisitionTest, RowsNotedAtOnceAreTheRowsWhoseSourceTheLookupGives) {
    // Names that differ only in blanks or case are mixed on purpose, as these are the ones a
    // faster matching could confuse.
    const std::vector<std::string> names = {"A", " A", "A ", "B", "\tB", "a", "", " "};
    const std::vector<std::string> sources = {kUser, " from the Rules", "", " from the COM"};
    // Records of one name twice, and records whose names all differ, in another order than the
    // rows', which the caller says (a row is then of one record at most).
    struct Records {
        std::vector<std::string> names;
        std::vector<std::string> more; // added `times` times every other trial
        int times;
        bool distinct;
    };
    // With the additions the first set grows from 5 to 25 records and the second from 6 to 17. The
    // last member is handed to AcquireAllFromFacts as the promise that no name occurs twice, so it
    // must be true only for a set that keeps to that.
    const Records recordSets[] = {{{"A", "B", "a", "Z", "A"}, {"B", "A", "Z", "a", " A"}, 4, false},
                                  {{"Z", "B", " A", "a", "A", ""},
                                   {"A ", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"},
                                   1,
                                   true}};
    // A fixed seed makes each run build the same tables, so the trial number in a failure message
    // leads back to the same case.
    std::mt19937 random(29);
    for (int trial = 0; trial < 3000; ++trial) {
        g_bAcquirePass = false;
        g_facts.clear();
        // Zero to six rows, so the empty table is tried as well.
        const std::size_t rows = random() % 7;
        for (std::size_t r = 0; r < rows; ++r) {
            // The row number is both the value and the end of the source, so two rows of one name
            // still differ and taking the wrong one shows up.
            FactRow row = {names[random() % names.size()], std::to_string(r), "100", "C",
                           sources[random() % sources.size()] + std::to_string(r)};
            // About one row in four is cut to between 0 and 4 fields. Such a row has no source,
            // and one cut to 0 has no name either.
            row.Resize(random() % 4 == 0 ? random() % 5 : 5); // some rows short
            g_facts.push_back(row);
        }
        for (const Records& records : recordSets) {
            // Every other trial more records than are matched in one go.
            std::vector<std::string> recordNames = records.names;
            for (int more = trial % 2 == 0 ? records.times : 0; more > 0; --more) {
                recordNames.insert(recordNames.end(), records.more.begin(), records.more.end());
            }
            std::vector<CVariable> plain;
            std::vector<CVariable> noted;
            for (const std::string& name : recordNames) {
                plain.push_back(Attribute(name, kTypeInteger));
                noted.push_back(Attribute(name, kTypeInteger));
            }
            // Filled with 0 rather than kNoRow, so an entry the call forgets to write looks like a
            // hit on row 0 instead of passing as no match.
            std::vector<std::size_t> firstRows(recordNames.size(), 0);
            // The call without row numbers is the reference: noting the rows must not change which
            // values are taken.
            CVariable::AcquireAllFromFacts(plain);
            CVariable::AcquireAllFromFacts(noted, firstRows, records.distinct);
            for (std::size_t v = 0; v < recordNames.size(); ++v) {
                ASSERT_EQ(noted[v].GetValues(), plain[v].GetValues());
                if (Trim(recordNames[v]) != recordNames[v]) {
                    // A name with a blank at an end is left to the lookup.
                    ASSERT_EQ(firstRows[v], CVariable::kNoRow);
                    continue;
                }
                // A record without a noted row is compared as an empty source, the same answer the
                // lookup has to give for it.
                const std::string_view source = firstRows[v] == CVariable::kNoRow
                                                    ? std::string_view()
                                                    : FactField(g_facts[firstRows[v]], 4);
                ASSERT_EQ(source, FactSourceOf(recordNames[v])) << "trial " << trial;
                if (firstRows[v] != CVariable::kNoRow) {
                    // The noted row must bear the record's name exactly. A row named " A" may give
                    // its value to the record \"A\", but it must not be noted as that record's
                    // source row.
                    ASSERT_EQ(FactField(g_facts[firstRows[v]], 0), recordNames[v]);
                }
            }
        }
    }
}

TEST_F(AcquisitionTest, AskingPassTakesFactsFirstAndKeepsValuesItHas) {
    ScopedQuestionAsker installed(&m_asker);
    g_facts = {{"KRKInLine", "TRUE", "60", "EndGame"},
               {"Other", "x", "1"},
               {" KRKInLine", "FALSE", "70", "EndGame"}};
    const FactTable before = g_facts;

    CVariable fromFacts = Attribute("KRKInLine", kTypeBoolean);
    fromFacts.Acquire();
    EXPECT_EQ(fromFacts.GetValues(), (Values{"TRUE CNF 60", "FALSE CNF 70"}));
    // In the asking pass a record that has values is left alone, so a second call does not append
    // the same facts again. In the facts-only pass, values already there do not stop the facts
    // from being added.
    fromFacts.Acquire();
    EXPECT_EQ(fromFacts.GetValues(), (Values{"TRUE CNF 60", "FALSE CNF 70"}));

    CVariable acquired = Attribute("RookOnKing", kTypeBoolean);
    // No fact bears this name, so the value it already has is the one thing that can keep the
    // question from being asked.
    acquired.SetValues({"TRUE CNF 5"});
    acquired.Acquire();
    EXPECT_EQ(acquired.GetValues(), Values{"TRUE CNF 5"});

    EXPECT_TRUE(m_asker.Requests().empty());
    EXPECT_EQ(g_facts, before);
}

TEST_F(AcquisitionTest, TakeFromFactsAppendsTheFirstFactOnly) {
    g_facts = {{"A", "1", "10"}, {"A", "2", "20"}};
    CVariable variable = Attribute("A", kTypeInteger);
    variable.SetValues({"0 CNF 1"});
    // The result tells whether a fact was found. Unlike Acquire, which takes both rows, this takes
    // just the first and appends it to what is there.
    EXPECT_TRUE(variable.TakeFromFacts());
    EXPECT_EQ(variable.GetValues(), (Values{"0 CNF 1", "1 CNF 10"}));
    CVariable other = Attribute("B", kTypeInteger);
    EXPECT_FALSE(other.TakeFromFacts());
    EXPECT_TRUE(other.GetValues().empty());
}

TEST_F(AcquisitionTest, QuestionCarriesTheDefinitionAndCopiesOfTheRunsData) {
    ScopedQuestionAsker installed(&m_asker);
    // The answers are scripted by attribute name, one for a type that offers values and one for a
    // type that does not.
    m_asker.Answer("KRKInLine", "TRUE").Answer("King2Knight", "3");
    g_facts = {{"Other", "x", "100.000000", "EndGame", kUser}};
    g_explanation = {"line\n"};

    CVariable yesNo = Attribute("KRKInLine", kTypeBoolean);
    yesNo.Acquire();
    CVariable distance = Attribute("King2Knight", kTypeInteger);
    distance.Acquire();

    ASSERT_EQ(m_asker.Requests().size(), 2u);
    const QuestionRequest& first = m_asker.Requests()[0];
    EXPECT_EQ(first.name, "KRKInLine");
    EXPECT_EQ(first.question, "Which KRKInLine?");
    EXPECT_EQ(first.type, kTypeBoolean);
    EXPECT_FALSE(first.multiValued);
    EXPECT_EQ(first.offeredValues, (Values{"FALSE", "TRUE"}));
    EXPECT_EQ(first.min, 1.0);
    EXPECT_EQ(first.max, 8.0);
    EXPECT_EQ(first.pictureFile, "board.png");
    EXPECT_EQ(first.helpFile, "help.html");
    // One row, although the first answer has added a fact to g_facts since then: the request holds
    // a copy from the moment of asking, not a view of the live table.
    EXPECT_EQ(first.facts, (FactTable{{"Other", "x", "100.000000", "EndGame", kUser}}));
    EXPECT_EQ(first.explanation, ExplanationList{"line\n"});
    EXPECT_EQ(first.catalog, GetConditionCatalog());
    // Only string and yes/no questions offer values; the second saw the first answer's fact.
    const QuestionRequest& second = m_asker.Requests()[1];
    EXPECT_TRUE(second.offeredValues.empty());
    // The row set at the start and the one recorded from the first answer.
    EXPECT_EQ(second.facts.size(), 2u);
}

TEST_F(AcquisitionTest, AnswersBecomeValuesAndFactsFromTheUser) {
    // The values are what the attribute keeps; recorded is the whole fact table afterwards, which
    // can hold fewer rows than there are values.
    struct Case {
        const char* what;
        DataType type;
        bool multiValued;
        std::string answer;
        Values values;
        FactTable recorded;
    };
    // A fact is cut at the first CNF: the text before it, blank included, is the value, and the
    // number after it is written with six decimals. So "xCNFy CNF 70" records "x" with 0.000000,
    // since "y CNF 70" does not start with a number. An entry without CNF stays a value but
    // records nothing, as \"a\" in "a,b CNF 40" shows. The comma cuts strings even when the
    // attribute is not multi-valued, and an empty answer still gives one empty value.
    const Case cases[] = {
        {"yes/no keeps the blank before CNF",
         kTypeBoolean,
         false,
         "TRUE CNF 100",
         {"TRUE CNF 100"},
         {{"X", "TRUE ", "100.000000", "EndGame", kUser}}},
        {"distance",
         kTypeInteger,
         false,
         "2 CNF 60",
         {"2 CNF 60"},
         {{"X", "2 ", "60.000000", "EndGame", kUser}}},
        {"several string entries",
         kTypeString,
         true,
         "a CNF 50,b CNF 70",
         {"a CNF 50", "b CNF 70"},
         {{"X", "a ", "50.000000", "EndGame", kUser}, {"X", "b ", "70.000000", "EndGame", kUser}}},
        {"a comma cuts a string value",
         kTypeString,
         false,
         "a,b CNF 40",
         {"a", "b CNF 40"},
         {{"X", "b ", "40.000000", "EndGame", kUser}}},
        {"other types keep the comma",
         kTypeInteger,
         false,
         "3,4 CNF 90",
         {"3,4 CNF 90"},
         {{"X", "3,4 ", "90.000000", "EndGame", kUser}}},
        {"CNF inside the value",
         kTypeString,
         false,
         "xCNFy CNF 70",
         {"xCNFy CNF 70"},
         {{"X", "x", "0.000000", "EndGame", kUser}}},
        {"no CNF at all", kTypeString, false, "plain", {"plain"}, {}},
        {"empty string answer", kTypeString, false, "", {""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fact recorded by the case before also bears the name X; left in place it would be
        // taken first and no question would be asked.
        g_facts.clear();
        // A new asker for each case, declared before its guard so that it is still alive when the
        // guard lets go of it.
        ScriptedAsker asker;
        asker.AnswerText("X", c.answer);
        ScopedQuestionAsker installed(&asker);
        CVariable variable = Attribute("X", c.type, kSourceUser, c.multiValued);
        variable.Acquire();
        EXPECT_EQ(variable.GetValues(), c.values);
        EXPECT_EQ(g_facts, c.recorded);
        EXPECT_FALSE(g_bStopRun);
    }
}

TEST_F(AcquisitionTest, CancelStopsTheRunUnlessFactsWereEdited) {
    ScopedQuestionAsker installed(&m_asker);
    // Both replies give no value. They differ in what they do to the run: a plain cancel stops it,
    // while a reply with edited facts lets it go on and sets g_bFactsEdited.
    m_asker.Cancel("A").EditFacts("B", [](FactTable& facts) {
        facts.push_back({"Edited", "1", "100", "EndGame", kUser});
    });
    g_facts = {{"Kept", "1", "100"}};

    CVariable cancelled = Attribute("A", kTypeBoolean);
    cancelled.Acquire();
    EXPECT_TRUE(cancelled.GetValues().empty());
    EXPECT_TRUE(g_bStopRun);
    EXPECT_EQ(g_facts, (FactTable{{"Kept", "1", "100"}}));

    // Cleared by hand because the cancel above set it; otherwise the check below could not tell
    // whether the second question set it again.
    g_bStopRun = false;
    CVariable edited = Attribute("B", kTypeBoolean);
    edited.Acquire();
    EXPECT_TRUE(edited.GetValues().empty());
    EXPECT_FALSE(g_bStopRun);
    EXPECT_TRUE(g_bFactsEdited);
    EXPECT_EQ(g_facts, (FactTable{{"Kept", "1", "100"}, {"Edited", "1", "100", "EndGame", kUser}}));
}

TEST_F(AcquisitionTest, OtherResultsGiveNothingButStillTakeTheFactsBack) {
    ScopedQuestionAsker installed(&m_asker);
    // Neither number is taken as an answer, a cancel or an edit, so no value is given and both
    // flags stay off.
    m_asker.Result("A", 0).Result("B", 7);
    g_facts = {{"Kept", "1", "100"}};
    for (const char* name : {"A", "B"}) {
        CVariable variable = Attribute(name, kTypeInteger);
        variable.Acquire();
        EXPECT_TRUE(variable.GetValues().empty());
    }
    EXPECT_FALSE(g_bStopRun);
    EXPECT_FALSE(g_bFactsEdited);
    EXPECT_EQ(g_facts, (FactTable{{"Kept", "1", "100"}}));

    // A window that hands back other facts replaces them, whatever its result.
    class Replacing : public QuestionAsker {
    public:
        QuestionReply Ask(const QuestionRequest&) override {
            QuestionReply reply;
            reply.result = 0;
            // The reply carries a complete table, not additions: Kept is missing from it and so
            // must be gone from g_facts afterwards.
            reply.facts = {{"New", "2", "50"}};
            return reply;
        }
    } replacing;
    installed.Replace(&replacing);
    CVariable variable = Attribute("C", kTypeInteger);
    variable.Acquire();
    EXPECT_TRUE(variable.GetValues().empty());
    EXPECT_EQ(g_facts, (FactTable{{"New", "2", "50"}}));
}

TEST_F(AcquisitionTest, WithoutAnAskerTheQuestionFailsToOpen) {
    g_facts = {{"Kept", "1", "100"}};
    CVariable variable = Attribute("A", kTypeBoolean);
    // No guard installs an asker in this test, so there is nobody to put the question to. That
    // counts as no answer, not as a cancel: the run is not stopped and the facts stay as they are.
    EXPECT_TRUE(variable.AskUser().empty());
    variable.Acquire();
    EXPECT_TRUE(variable.GetValues().empty());
    EXPECT_EQ(g_facts, (FactTable{{"Kept", "1", "100"}}));
    EXPECT_FALSE(g_bStopRun);
    EXPECT_FALSE(g_bFactsEdited);
}

TEST_F(AcquisitionTest, ExternalAndUnknownSourcesGiveNothingAndAskNothing) {
    ScopedQuestionAsker installed(&m_asker);
    // Four named external sources and three plain numbers are treated alike: no value, no question
    // and no change to the facts.
    for (SourceKind source : {kSourceDatabase, kSourceCom, kSourceFtp, kSourceSocket, 0, 2, 11}) {
        SCOPED_TRACE(source);
        // The fact has another name on purpose, so that the facts cannot supply the value before
        // the source is considered.
        g_facts = {{"Other", "1", "100"}};
        CVariable variable = Attribute("A", kTypeString, source);
        variable.Acquire();
        EXPECT_TRUE(variable.GetValues().empty());
        EXPECT_EQ(g_facts, (FactTable{{"Other", "1", "100"}}));
    }
    EXPECT_TRUE(m_asker.Requests().empty());
    EXPECT_FALSE(g_bStopRun);
}

} // namespace
