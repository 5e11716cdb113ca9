// Select of the condition picker: its refusals with their texts, captions and focus; accepted
// picks in the grid; the withdrawal of a picked condition from the lists.

#include "ConditionEntryFixture.h"
#include "runtime/ConditionCatalog.h"

#include <ostream>

using namespace Qt::StringLiterals;
using namespace conditionentry;

namespace {

// The text typed into a list's field, over what the opening selected.
struct Typed {
    // Control id of the combo box whose field is overwritten; lists not named keep what opening
    // selected.
    int list;
    std::string text;
};

// What is entered before Select, and the one message box and focus expected in answer. Entries
// left out of typed stay at EndGame, King2Knight and the blank value.
struct RefusalCase {
    const char* name;
    std::vector<Typed> typed;
    std::string cnf;
    const char* message;
    const char* caption;
    // Control id of the entry the message is about, where the user can correct it at once.
    int focus;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ConditionEntryRefusal : public ConditionEntryTest,
                              public ::testing::WithParamInterface<RefusalCase> {};

// A refusal must leave no trace: no grid row, no withdrawn condition, no raised flag, and the
// user's texts still in the fields. Only the focus moves.
TEST_P(ConditionEntryRefusal, RefusesAndChangesNothing) {
    const RefusalCase& c = GetParam();
    auto dlg = Open(GetConditionCatalog());
    for (const Typed& typed : c.typed) {
        Type(Combo(*dlg, typed.list), typed.text);
    }
    SetCnf(*dlg, c.cnf);
    dlg->Control(kOK)->setFocus(); // somewhere no refusal sends the focus
    Click(*dlg, kSelect);

    // Stops the test here when the count is wrong, since the lines below read boxes[0]. Exactly
    // one box also means that checking ends at the first fault.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.toStdString(), c.message);
    EXPECT_EQ(boxes[0].caption.toStdString(), c.caption);
    EXPECT_EQ(boxes[0].owner, dlg.get());
    EXPECT_EQ(boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(FocusedId(*dlg), c.focus);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(g_bFactsEdited);
    EXPECT_EQ(Grid(*dlg).Rows(), 2);
    EXPECT_EQ(GridRows(*dlg), (std::vector<Texts>{{"", "", "", ""}}));
    EXPECT_EQ(Combo(*dlg, kConditionCombo).count(), 7); // nothing withdrawn
    // Compared as text: a CNF such as "99999999999999999999" stays in the edit as entered, even
    // though it is clamped when read.
    EXPECT_EQ(dlg->ControlAs<QLineEdit>(kCnfEdit)->text().toStdString(), c.cnf);
    for (const Typed& typed : c.typed) {
        EXPECT_EQ(Combo(*dlg, typed.list).currentText().toStdString(), typed.text);
    }
}

// Caption of the messages about a missing entry; it is the application name that the fixture's
// SetUp sets, so the two must agree.
constexpr const char* kTitle = "Kelvaroth";
// Caption of the messages about an entry that is there but not allowed.
constexpr const char* kError = "Error";

// Empty entries are reported in the order cluster, condition, value, CNF, and the two "Before"
// cases leave two of them empty to show it. 4294967296 is 2 to the power 32 and would become 0, a
// valid CNF, if cut to 32 bits; the twenty nines do not fit even 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionEntryRefusal,
    ::testing::Values(
        RefusalCase{"ClusterEmpty",
                    {{kClusterCombo, ""}, {kValueCombo, "3"}},
                    "100",
                    "Select the Cluster Name",
                    kTitle,
                    kClusterCombo},
        RefusalCase{"ClusterBeforeCondition",
                    {{kClusterCombo, ""}, {kConditionCombo, ""}},
                    "100",
                    "Select the Cluster Name",
                    kTitle,
                    kClusterCombo},
        RefusalCase{"ConditionEmpty",
                    {{kConditionCombo, ""}, {kValueCombo, "3"}},
                    "100",
                    "Select the Condition Name",
                    kTitle,
                    kConditionCombo},
        // A distance offers only the empty value: it must be typed.
        RefusalCase{
            "DistanceValueNotTyped", {}, "100", "Select the Condition Values", kTitle, kValueCombo},
        RefusalCase{"ValueBeforeCnf", {}, "", "Select the Condition Values", kTitle, kValueCombo},
        RefusalCase{"CnfEmpty", {{kValueCombo, "3"}}, "", "Enter the CNF Value", kTitle, kCnfEdit},
        RefusalCase{"Cnf101",
                    {{kValueCombo, "3"}},
                    "101",
                    "CNF Value Cannot be Greater than 100",
                    kError,
                    kCnfEdit},
        // Read clamped, not wrapped round to a small number.
        RefusalCase{"CnfOfManyDigits",
                    {{kValueCombo, "3"}},
                    "99999999999999999999",
                    "CNF Value Cannot be Greater than 100",
                    kError,
                    kCnfEdit},
        RefusalCase{"CnfWrappingToZero",
                    {{kValueCombo, "3"}},
                    "4294967296",
                    "CNF Value Cannot be Greater than 100",
                    kError,
                    kCnfEdit},
        // "$" and line breaks would break the fact's line in a facts file.
        RefusalCase{"DollarInValue",
                    {{kValueCombo, "3$1"}},
                    "100",
                    "The Condition Value cannot contain \"$\" or a line break",
                    kError,
                    kValueCombo},
        RefusalCase{"LineBreakInCondition",
                    {{kConditionCombo, "King2\nRook"}, {kValueCombo, "3"}},
                    "100",
                    "The Condition Name cannot contain \"$\" or a line break",
                    kError,
                    kConditionCombo},
        RefusalCase{"CarriageReturnInCluster",
                    {{kClusterCombo, "End\rGame"}, {kValueCombo, "3"}},
                    "100",
                    "The Cluster Name cannot contain \"$\" or a line break",
                    kError,
                    kClusterCombo}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Entries that Select must take, with the grid row they give; the row starts with the cluster and
// ends with the CNF.
struct AcceptCase {
    const char* name;
    std::vector<Typed> typed;
    std::string cnf;
    Texts row; // the grid row of the pick
};

void PrintTo(const AcceptCase& c, std::ostream* os) {
    *os << c.name;
}

class ConditionEntryAccept : public ConditionEntryTest,
                             public ::testing::WithParamInterface<AcceptCase> {};

// The flag is checked with the dialog still open, so it is Select that raises it and not OK.
TEST_P(ConditionEntryAccept, ListsThePickAsTaken) {
    const AcceptCase& c = GetParam();
    auto dlg = Open(GetConditionCatalog());
    for (const Typed& typed : c.typed) {
        Type(Combo(*dlg, typed.list), typed.text);
    }
    SetCnf(*dlg, c.cnf);
    Click(*dlg, kSelect);

    // The streamed text is evaluated only when the check fails, and then there is a box to read;
    // on success front() is not called on the empty vector.
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    // The pick fills the row that was empty and a new empty row follows it.
    EXPECT_EQ(GridRows(*dlg), (std::vector<Texts>{c.row, {"", "", "", ""}}));
    EXPECT_EQ(dlg->ControlAs<QLineEdit>(kCnfEdit)->text().toStdString(), c.cnf);
    EXPECT_TRUE(g_bFactsEdited);
}

// Entries are taken literally. "075" counts as 75 for the range but is listed with its zero, a
// single blank passes as a text, and names unknown to the catalogue are accepted. 0 is the lowest
// CNF allowed, and "&" inside a value is no obstacle.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionEntryAccept,
    ::testing::Values(
        AcceptCase{
            "TypedDistance", {{kValueCombo, "3"}}, "100", {"EndGame", "King2Knight", "3", "100"}},
        AcceptCase{"Cnf0", {{kValueCombo, "3"}}, "0", {"EndGame", "King2Knight", "3", "0"}},
        AcceptCase{"CnfLeadingZerosKept",
                   {{kValueCombo, "3"}},
                   "075",
                   {"EndGame", "King2Knight", "3", "075"}},
        AcceptCase{"BlankTextsAreNotEmpty",
                   {{kClusterCombo, " "}, {kConditionCombo, " "}, {kValueCombo, " "}},
                   "50",
                   {" ", " ", " ", "50"}},
        AcceptCase{
            "TypedTextsMatchingNoItem",
            {{kClusterCombo, "Nowhere"}, {kConditionCombo, "Anything"}, {kValueCombo, "x&y"}},
            "1",
            {"Nowhere", "Anything", "x&y", "1"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Withdrawal goes by condition and not by value: after RookOnKing with TRUE, its FALSE is gone
// too. The lists are then filled afresh from the first cluster.
TEST_F(ConditionEntryTest, PickWithdrawsItsConditionAndRestartsTheLists) {
    auto dlg = Open(GetConditionCatalog());
    Pick(*dlg, "RookOnKing", "TRUE", "80");
    EXPECT_EQ(Items(Combo(*dlg, kClusterCombo)), Texts{"EndGame"});
    EXPECT_EQ(Items(Combo(*dlg, kConditionCombo)),
              (Texts{"King2Knight", "King2Rook", "Knight2WKing", "KRKInLine", "Rook2WKing",
                     "RookOnKnight"}));
    EXPECT_EQ(Combo(*dlg, kConditionCombo).currentText(), u"King2Knight"_s);
    EXPECT_EQ(Combo(*dlg, kValueCombo).currentText(), u""_s);

    // This time the picked condition is the first in the list, so the restart has to land on the
    // next one, King2Rook.
    Pick(*dlg, "King2Knight", "2"); // the typed value goes with the refill
    EXPECT_EQ(Combo(*dlg, kConditionCombo).currentText(), u"King2Rook"_s);
    EXPECT_EQ(Combo(*dlg, kValueCombo).currentText(), u""_s);
    EXPECT_EQ(dlg->ControlAs<QLineEdit>(kCnfEdit)->text(), u"100"_s);
    EXPECT_EQ(GridRows(*dlg), (std::vector<Texts>{{"EndGame", "RookOnKing", "TRUE", "80"},
                                                  {"EndGame", "King2Knight", "2", "100"},
                                                  {"", "", "", ""}}));
}

// Withdrawal compares the condition exactly. "king2knight" equals no catalogue entry, so all seven
// stay on offer and the grid keeps the spelling typed.
TEST_F(ConditionEntryTest, ConditionTypedInOtherCaseWithdrawsNothing) {
    auto dlg = Open(GetConditionCatalog());
    Type(Combo(*dlg, kConditionCombo), "king2knight");
    Type(Combo(*dlg, kValueCombo), "1");
    Click(*dlg, kSelect);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Combo(*dlg, kConditionCombo).count(), 7);
    EXPECT_EQ(GridRows(*dlg).front(), (Texts{"EndGame", "king2knight", "1", "100"}));
}

// The fourth text of a catalogue row decides what a pick does to it: rows of the picked condition
// with "0" are withdrawn, those with "1" stay. Rows of other conditions are not touched, so "Gone"
// remains although it has "0".
TEST_F(ConditionEntryTest, RowsFlaggedOneStayOnOffer) {
    auto dlg = Open({{"C", "Kept", "x", "1"},
                     {"C", "Kept", "y", "1"},
                     {"C", "Part", "p", "1"},
                     {"C", "Part", "q", "0"},
                     {"C", "Gone", "g", "0"}});
    Pick(*dlg, "Kept", "x");
    // Possible only because the "1" rows survive the first pick. Repeated picks are not merged:
    // the grid check at the end expects two equal rows.
    Pick(*dlg, "Kept", "x"); // the same pick again
    EXPECT_EQ(Items(Combo(*dlg, kConditionCombo)), (Texts{"Gone", "Kept", "Part"}));
    // Needed because the lists restarted on "Gone", the first in sorted order, and the values
    // shown belong to that condition.
    Choose(Combo(*dlg, kConditionCombo), "Kept");
    EXPECT_EQ(Items(Combo(*dlg, kValueCombo)), (Texts{"x", "y"}));

    // Splits a condition: q has "0" and goes, p has "1" and keeps "Part" in the list with a single
    // value.
    Pick(*dlg, "Part", "q");
    Choose(Combo(*dlg, kConditionCombo), "Part");
    EXPECT_EQ(Items(Combo(*dlg, kValueCombo)), Texts{"p"});
    EXPECT_EQ(GridRows(*dlg), (std::vector<Texts>{{"C", "Kept", "x", "100"},
                                                  {"C", "Kept", "x", "100"},
                                                  {"C", "Part", "q", "100"},
                                                  {"", "", "", ""}}));
}

// Once the last condition is withdrawn its cluster goes too, and the refill has to cope with
// nothing left. The empty cluster field then makes a further Select stop at its first check.
TEST_F(ConditionEntryTest, SevenPicksEmptyTheListsAndThenAskForACluster) {
    auto dlg = Open(GetConditionCatalog());
    // Distances are typed and TRUE or FALSE chosen from the list; Pick decides by what the value
    // list offers at that moment.
    const std::vector<Texts> picks = {
        {"King2Knight", "3"},     {"King2Rook", "1"},  {"Knight2WKing", "2"},
        {"KRKInLine", "TRUE"},    {"Rook2WKing", "4"}, {"RookOnKing", "FALSE"},
        {"RookOnKnight", "TRUE"},
    };
    for (const Texts& pick : picks) {
        Pick(*dlg, pick[0], pick[1]);
    }
    EXPECT_TRUE(boxes.empty());
    // The header, seven picks and the empty row; the refused Select further down must leave this
    // at 9.
    EXPECT_EQ(Grid(*dlg).Rows(), 9);
    for (int id : {kClusterCombo, kConditionCombo, kValueCombo}) {
        EXPECT_EQ(Combo(*dlg, id).count(), 0);
        EXPECT_EQ(Combo(*dlg, id).currentText(), u""_s);
    }
    Click(*dlg, kSelect);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Select the Cluster Name"_s);
    EXPECT_EQ(Grid(*dlg).Rows(), 9);
}

} // namespace
