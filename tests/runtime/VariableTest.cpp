// The attribute record: definition, values, value CNFs and the settings records.

#include "runtime/Variable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::string>;

// A default-constructed record must report the empty or zero state from every getter, so code can
// read a record before anything has defined it. The record is const, which also shows that these
// getters need no mutable access.
TEST(VariableTest, NewRecordIsEmptyAndZero) {
    const CVariable variable;
    EXPECT_EQ(variable.GetName(), "");
    EXPECT_EQ(variable.GetType(), 0);
    EXPECT_EQ(variable.GetSource(), 0);
    EXPECT_FALSE(variable.IsMultiValued());
    EXPECT_EQ(variable.GetQuestion(), "");
    EXPECT_TRUE(variable.GetAllowedValues().empty());
    EXPECT_TRUE(variable.GetValues().empty());
    EXPECT_EQ(variable.GetMin(), 0.0);
    EXPECT_EQ(variable.GetMax(), 0.0);
    EXPECT_EQ(variable.GetCluster(), "");
    EXPECT_EQ(variable.GetPictureFile(), "");
    EXPECT_EQ(variable.GetHelpFile(), "");
    // Joined strings are empty only when each part is, and numbers OR-ed together give 0 only when
    // each is 0, so one check covers a whole settings record.
    EXPECT_EQ(variable.GetDatabaseSettings().m_strText1 + variable.GetDatabaseSettings().m_strText2,
              "");
    const SocketSettings& socket = variable.GetSocketSettings();
    EXPECT_EQ(socket.m_nNumber1 | socket.m_nNumber2, 0);
    EXPECT_EQ(socket.m_strText1 + socket.m_strText2, "");
    const ComSettings& com = variable.GetComSettings();
    EXPECT_EQ(com.m_nNumber1 | com.m_nNumber2 | com.m_nNumber3 | com.m_nNumber4, 0);
    EXPECT_EQ(com.m_strText, "");
    const FtpSettings& ftp = variable.GetFtpSettings();
    EXPECT_EQ(ftp.m_strText1 + ftp.m_strText2 + ftp.m_strText3 + ftp.m_strText4 + ftp.m_strText5,
              "");
}

// The two definitions differ in every field, so a field the second Define failed to overwrite
// would still show its old value. Allowed labels and values are set between the two calls and must
// survive the second.
TEST(VariableTest, DefineOverwritesTheDefinitionOnly) {
    CVariable variable;
    variable.Define("Old", kTypeString, kSourceDatabase, true, "Old?", 1.0, 2.0, "OldCluster",
                    "old.bmp", "old.hlp");
    EXPECT_TRUE(variable.SetAllowedValues({"FALSE", "TRUE"}));
    variable.SetValues({"TRUE CNF 100"});
    variable.Define("King2Knight", kTypeInteger, kSourceUser, false, "How far?", -1.5, 8.0,
                    "EndGame", "board.png", "help.html");

    EXPECT_EQ(variable.GetName(), "King2Knight");
    EXPECT_EQ(variable.GetType(), kTypeInteger);
    EXPECT_EQ(variable.GetSource(), kSourceUser);
    EXPECT_FALSE(variable.IsMultiValued());
    EXPECT_EQ(variable.GetQuestion(), "How far?");
    EXPECT_EQ(variable.GetMin(), -1.5);
    EXPECT_EQ(variable.GetMax(), 8.0);
    EXPECT_EQ(variable.GetCluster(), "EndGame");
    EXPECT_EQ(variable.GetPictureFile(), "board.png");
    EXPECT_EQ(variable.GetHelpFile(), "help.html");
    EXPECT_EQ(variable.GetAllowedValues(), (Values{"FALSE", "TRUE"}));
    EXPECT_EQ(variable.GetValues(), Values{"TRUE CNF 100"});

    // An empty list is accepted and removes the labels. The stored value stays, although its label
    // is no longer listed: changing the allowed labels does not filter the values.
    EXPECT_TRUE(variable.SetAllowedValues({}));
    EXPECT_TRUE(variable.GetAllowedValues().empty());
    EXPECT_EQ(variable.GetValues(), Values{"TRUE CNF 100"});
}

// The table pins two different fallbacks: a label that matches no entry gives 100, while a
// matching entry without a readable number after CNF gives 0. An entry is cut at its first CNF,
// even inside a word: "XCNFY CNF 100" has the value X, and the text up to the next CNF is Y, not a
// number, so the result is 0.
TEST(VariableTest, GetValueCnfOfTheFirstMatchingValue) {
    struct Case {
        const char* what;
        Values values;
        std::string label;
        double cnf;
    };
    const std::vector<Case> cases = {
        {"no values", {}, "TRUE", 100.0},
        {"full CNF text", {"TRUE CNF 80.000000"}, "TRUE", 80.0},
        {"value part trimmed", {"  TRUE\t CNF 70"}, "TRUE", 70.0},
        {"label not trimmed", {"TRUE CNF 70"}, " TRUE", 100.0},
        {"case-sensitive", {"TRUE CNF 70"}, "true", 100.0},
        {"first match decides", {"FALSE CNF 10", "TRUE CNF 40", "TRUE CNF 90"}, "TRUE", 40.0},
        {"match after two entries",
         {"A CNF 1", "B CNF 2", " TRUE CNF 30", "TRUE CNF 90"},
         "TRUE",
         30.0},
        {"none of several", {"A CNF 1", "B CNF 2", "C CNF 3"}, "D", 100.0},
        {"range label never matches a number", {"1 CNF 60"}, "<= 1", 100.0},
        {"CNF part not a number", {"TRUE CNF x"}, "TRUE", 0.0},
        {"value holding CNF is cut", {"XCNFY CNF 100"}, "X", 0.0},
        {"up to the next CNF", {"A CNF 35 CNF 90"}, "A", 35.0},
        {"entry without CNF", {"A"}, "A", 0.0},
        {"empty value", {" CNF 100"}, "", 100.0},
    };
    for (const Case& c : cases) {
        // Names the table row in a failure message, since all rows share one expectation. Each row
        // also gets a new record, so no values carry over.
        SCOPED_TRACE(c.what);
        CVariable variable;
        variable.SetValues(c.values);
        EXPECT_DOUBLE_EQ(variable.GetValueCnf(c.label), c.cnf);
    }
}

TEST(VariableTest, CopyValuesFromReplacesTheValuesOnly) {
    CVariable variable;
    variable.Define("Game", kTypeString, kSourceUser, false, "", 0.0, 0.0, "EndGame", "", "");
    variable.SetAllowedValues({"Lost", "Safe"});
    variable.SetValues({"Lost CNF 20", "Safe CNF 30"});
    CGoalVariable goal;
    // The list and the number become one entry of text, "Safe CNF 100", with no decimals added.
    goal.AddValues({"Safe"}, 100.0);

    // The call returns the record itself. Its old entries are replaced, not merged: "Safe CNF 30"
    // is gone rather than raised to 100.
    EXPECT_EQ(&variable.CopyValuesFrom(goal), &variable);
    EXPECT_EQ(variable.GetValues(), Values{"Safe CNF 100"});
    EXPECT_EQ(variable.GetName(), "Game");
    EXPECT_EQ(variable.GetAllowedValues(), (Values{"Lost", "Safe"}));
}

// A copy keeps the definition and labels the record had, whether the record owned them or
// referred to shared ones, when the record is defined anew or dropped.
TEST(VariableTest, CopiesKeepTheirDefinitionWhenTheOriginalChanges) {
    // The definition and labels are declared before the records, so they are destroyed after them
    // and outlive every reference to them.
    const VariableDefinition shared{"RookOnKing", kTypeBoolean, kSourceUser, false, "Bears?",
                                    0.0,          0.0,          "EndGame",   "",    ""};
    const Values sharedLabels = {"FALSE", "TRUE"};
    auto original = std::make_unique<CVariable>();
    original->Define("King2Rook", kTypeInteger, kSourceUser, false, "How far?", 1.0, 8.0, "EndGame",
                     "", "");
    original->SetAllowedValues({"<= 1", "> 1"});
    // This copy has to be taken before the record switches to the shared definition, and the next
    // one after it, so that each captures a different kind of ownership.
    const CVariable owning = *original;
    original->Define(shared);
    original->ShareAllowedValues(sharedLabels);
    const CVariable referring = *original;
    original->Define("Other", kTypeString, kSourceDatabase, true, "?", 0.0, 0.0, "", "", "");
    original->SetAllowedValues({});
    // Destroying the original before the checks means a copy that pointed into it would now be
    // dangling.
    original.reset();

    EXPECT_EQ(owning.GetName(), "King2Rook");
    EXPECT_EQ(owning.GetQuestion(), "How far?");
    EXPECT_EQ(owning.GetMax(), 8.0);
    EXPECT_EQ(owning.GetAllowedValues(), (Values{"<= 1", "> 1"}));
    EXPECT_EQ(referring.GetName(), "RookOnKing");
    EXPECT_EQ(referring.GetType(), kTypeBoolean);
    EXPECT_EQ(referring.GetQuestion(), "Bears?");
    // Comparing addresses, not contents, proves that the copy still refers to the shared list
    // instead of duplicating it.
    EXPECT_EQ(&referring.GetAllowedValues(), &sharedLabels);
}

// Every field starts non-empty or non-zero, so a forgotten one shows: if only m_nNumber3 of the
// ComSettings kept its 3, the OR would give 3, not 0.
TEST(VariableTest, ClearFunctionsEmptyEverySetting) {
    DatabaseSettings database{"a", "b"};
    SocketSettings socket{"a", 1, 2, "b"};
    ComSettings com{"a", 1, 2, 3, 4};
    FtpSettings ftp{"a", "b", "c", "d", "e"};
    ClearDatabaseSettings(database);
    ClearSocketSettings(socket);
    ClearComSettings(com);
    ClearFtpSettings(ftp);
    EXPECT_EQ(database.m_strText1 + database.m_strText2, "");
    EXPECT_EQ(socket.m_strText1 + socket.m_strText2, "");
    EXPECT_EQ(socket.m_nNumber1 | socket.m_nNumber2, 0);
    EXPECT_EQ(com.m_strText, "");
    EXPECT_EQ(com.m_nNumber1 | com.m_nNumber2 | com.m_nNumber3 | com.m_nNumber4, 0);
    EXPECT_EQ(ftp.m_strText1 + ftp.m_strText2 + ftp.m_strText3 + ftp.m_strText4 + ftp.m_strText5,
              "");
}

} // namespace
