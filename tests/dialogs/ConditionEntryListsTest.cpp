// The condition picker when it opens, and its three linked lists after each selection change
// and each typed text.

#include "ConditionEntryFixture.h"
#include "platform/UpDownControl.h"
#include "runtime/ConditionCatalog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

#include <ostream>

using namespace Qt::StringLiterals;
using namespace conditionentry;

namespace {

// The order in which the picker lists them, sorted without regard to case: "Knight2WKing" comes
// before "KRKInLine" because n precedes r. A plain byte comparison would put "KRKInLine" first, as
// capital R is lower than small i.
const Texts kEndGameConditions = {"King2Knight", "King2Rook",  "Knight2WKing", "KRKInLine",
                                  "Rook2WKing",  "RookOnKing", "RookOnKnight"};

// Opening runs the whole chain once: the first cluster is selected, which fills the conditions,
// and the first of these fills the values. No user action is needed before the three lists agree.
TEST_F(ConditionEntryTest, OpensOnTheFirstClusterConditionAndValue) {
    g_bFactsEdited = true;
    auto dlg = Open(GetConditionCatalog());
    EXPECT_EQ(dlg->windowTitle(), u"Condition Entry"_s);
    EXPECT_EQ(Items(Combo(*dlg, kClusterCombo)), Texts{"EndGame"});
    EXPECT_EQ(Combo(*dlg, kClusterCombo).currentText(), u"EndGame"_s);
    EXPECT_EQ(Items(Combo(*dlg, kConditionCombo)), kEndGameConditions);
    EXPECT_EQ(Combo(*dlg, kConditionCombo).currentText(), u"King2Knight"_s);
    // One item whose text is empty, which is not the same as an empty list: King2Knight takes a
    // typed distance and the catalogue offers no ready value for it.
    EXPECT_EQ(Items(Combo(*dlg, kValueCombo)), Texts{""});
    // The index tells the two situations apart. The current text would be empty both with the
    // blank item selected and with nothing selected, where the index is -1.
    EXPECT_EQ(Combo(*dlg, kValueCombo).currentIndex(), 0);
    EXPECT_EQ(dlg->ControlAs<QLineEdit>(kCnfEdit)->text(), u"100"_s);
    EXPECT_EQ(FocusedId(*dlg), kClusterCombo);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(g_bFactsEdited); // opening changes nothing of it
}

// The empty last row is where the next pick goes, so the grid has two rows before anything was
// picked. Column 0 is the fixed margin; the facts stand in columns 1 to 4.
TEST_F(ConditionEntryTest, OpensWithTheGridHeaderAndOneEmptyRow) {
    auto dlg = Open(GetConditionCatalog());
    const FlexGrid& grid = Grid(*dlg);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    const Texts header = {"", "Cluster Name", "Condition Name", "Condition Value", "Cnf"};
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(grid.TextMatrix(0, col).toStdString(), header[static_cast<std::size_t>(col)]);
        EXPECT_EQ(grid.TextMatrix(1, col), u""_s);
    }
    EXPECT_EQ(grid.ColWidth(0), 500);
    EXPECT_EQ(grid.ColWidth(1), 1500);
    EXPECT_EQ(grid.ColWidth(2), 1500);
    EXPECT_EQ(grid.ColWidth(3), 1500);
    // The last column is expected at the grid's default width, unlike the four before it, so the
    // test compares with the constant and not with a number of its own.
    EXPECT_EQ(grid.ColWidth(4), FlexGrid::kDefaultColWidthTwips);
}

// Each label shows its whole text on its one line, without reaching the next label.
TEST_F(ConditionEntryTest, LabelsShowTheirWholeTexts) {
    auto dlg = Open(GetConditionCatalog());
    // Direct children only, so that a label living inside one of the controls would not be counted
    // as a caption of the dialog.
    QList<QLabel*> labels = dlg->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Child order says nothing about position. Sorting by the left edge lets the loop compare
    // neighbours and lets the final check read the captions from left to right.
    std::sort(labels.begin(), labels.end(),
              [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    QStringList texts;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QLabel& label = *labels[i];
        texts.append(label.text());
        // Measured with the label's own font, which is the application font set by the fixture; a
        // text wider than its label would be cut off.
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width())
            << label.text().toStdString();
        if (i + 1 < labels.size()) {
            // QRect::right() is the last pixel inside the label, so touching labels pass: one at x
            // 10 with width 50 ends at 59, and its neighbour may start at 60.
            EXPECT_LT(label.geometry().right(), labels[i + 1]->x());
        }
    }
    // The third caption is the plural "Condition Values", while the grid's header says "Condition
    // Value"; the two texts are separate and are checked separately.
    EXPECT_EQ(texts, QStringList({u"Cluster Name"_s, u"Condition Name"_s, u"Condition Values"_s,
                                  u"CNF"_s}));
}

// With no first cluster to select, the chain must stop without reaching for an item. The lists
// have no items at all here, not the single blank item of a distance.
TEST_F(ConditionEntryTest, EmptyCatalogueOpensWithEmptyLists) {
    auto dlg = Open({});
    for (int id : {kClusterCombo, kConditionCombo, kValueCombo}) {
        EXPECT_EQ(Combo(*dlg, id).count(), 0);
        EXPECT_EQ(Combo(*dlg, id).currentText(), u""_s);
    }
}

// The up-down steps the CNF by one within 0..100 and writes plain digits.
TEST_F(ConditionEntryTest, UpDownStepsTheCnfWithinItsRange) {
    auto dlg = Open(GetConditionCatalog());
    auto* cnf = dlg->ControlAs<QLineEdit>(kCnfEdit);
    // Goes to the edit directly and is handled before sendEvent returns, so the text can be
    // checked right after it, whatever has the focus.
    auto press = [cnf](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(cnf, &event);
    };
    // The picker opens at 100, the upper limit, so this step must change nothing; it neither goes
    // to 101 nor wraps to 0.
    press(Qt::Key_Up);
    EXPECT_EQ(cnf->text(), u"100"_s);
    press(Qt::Key_Down);
    EXPECT_EQ(cnf->text(), u"99"_s);
    // Sets the text without going through the up-down. The next step has to start from this text:
    // counted on from the earlier 99, Down would write 98 instead of staying at 0.
    cnf->setText(u"0"_s);
    press(Qt::Key_Down);
    EXPECT_EQ(cnf->text(), u"0"_s);
    // Steps through the control itself, the way its arrows would, where the presses above went
    // through the edit. Both must work on the same number, so 0 becomes 1.
    dlg->ControlAs<UpDownControl>(kCnfSpin)->Step(1);
    EXPECT_EQ(cnf->text(), u"1"_s);
    // The event carries the text "a" as well as the key, because a line edit inserts the event's
    // text. Without it there would be nothing to refuse and the check would prove nothing.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QApplication::sendEvent(cnf, &letter); // the edit takes digits only
    EXPECT_EQ(cnf->text(), u"1"_s);
}

// One action of the user on a list: a pick from the list, or a text typed into its field.
struct Action {
    // The enumerators share their names with the fixture's Choose and Type functions; being
    // members of Action, they need the Action:: prefix and do not hide those functions in the
    // tests.
    enum Kind { Choose, Type } kind;
    // Control id of the combo box acted on: kClusterCombo, kConditionCombo or kValueCombo.
    int list;
    std::string text;
};

// A catalogue, the user's actions on it, and the state expected of all three lists at the end. The
// items and the text field are given separately, since typing changes the field and leaves the
// items alone.
struct CascadeCase {
    const char* name;
    ConditionCatalog catalog;
    // Carried out in order on one open dialog, so a later action meets the lists as the earlier
    // ones left them; empty means the state right after opening.
    std::vector<Action> actions;
    Texts clusters;
    std::string cluster; // the text field of each list
    Texts conditions;
    std::string condition;
    Texts values;
    std::string value;
};

// Keeps failure output to the case name; the struct holds a whole catalogue, which would bury the
// message.
void PrintTo(const CascadeCase& c, std::ostream* os) {
    *os << c.name;
}

class ConditionEntryCascade : public ConditionEntryTest,
                              public ::testing::WithParamInterface<CascadeCase> {};

// Only the end state is compared, after the last action. Checking all three lists each time also
// catches a refill that should not have happened, such as conditions reloaded by a typed cluster.
TEST_P(ConditionEntryCascade, ListsFollowTheSelection) {
    const CascadeCase& c = GetParam();
    auto dlg = Open(c.catalog);
    for (const Action& action : c.actions) {
        QComboBox& combo = Combo(*dlg, action.list);
        if (action.kind == Action::Choose) {
            // Choose sets the index and also emits activated, as a pick by the user does. That
            // matters when the item is already current: setting the same index alone signals no
            // change.
            Choose(combo, action.text);
        } else {
            // Only the text field changes. The cases expect the lists further down to keep what
            // the last real selection gave them.
            Type(combo, action.text);
        }
    }
    EXPECT_EQ(Items(Combo(*dlg, kClusterCombo)), c.clusters);
    EXPECT_EQ(Combo(*dlg, kClusterCombo).currentText().toStdString(), c.cluster);
    EXPECT_EQ(Items(Combo(*dlg, kConditionCombo)), c.conditions);
    EXPECT_EQ(Combo(*dlg, kConditionCombo).currentText().toStdString(), c.condition);
    EXPECT_EQ(Items(Combo(*dlg, kValueCombo)), c.values);
    EXPECT_EQ(Combo(*dlg, kValueCombo).currentText().toStdString(), c.value);
}

// In list order, so FALSE is the value selected when a condition of this kind fills the list.
const Texts kBoolean = {"FALSE", "TRUE"};
// A single blank item, so the field starts empty and the user has to type the distance.
const Texts kDistance = {""};

// The state runs downwards only, from cluster to condition to value, and only on a pick. Typing
// "KRKInLine" as the condition leaves the blank value of King2Knight, whereas choosing it brings
// FALSE and TRUE. Choosing "EndGame" again while it is current still refills: RookOnKing gives way
// to King2Knight and the typed TRUE is lost.
INSTANTIATE_TEST_SUITE_P(
    EndGame, ConditionEntryCascade,
    ::testing::Values(CascadeCase{"Opened",
                                  GetConditionCatalog(),
                                  {},
                                  {"EndGame"},
                                  "EndGame",
                                  kEndGameConditions,
                                  "King2Knight",
                                  kDistance,
                                  ""},
                      CascadeCase{"BooleanCondition",
                                  GetConditionCatalog(),
                                  {{Action::Choose, kConditionCombo, "KRKInLine"}},
                                  {"EndGame"},
                                  "EndGame",
                                  kEndGameConditions,
                                  "KRKInLine",
                                  kBoolean,
                                  "FALSE"},
                      CascadeCase{"DistanceAfterBoolean",
                                  GetConditionCatalog(),
                                  {{Action::Choose, kConditionCombo, "RookOnKing"},
                                   {Action::Choose, kConditionCombo, "Rook2WKing"}},
                                  {"EndGame"},
                                  "EndGame",
                                  kEndGameConditions,
                                  "Rook2WKing",
                                  kDistance,
                                  ""},
                      CascadeCase{"TypedValueKeptUntilTheNextFill",
                                  GetConditionCatalog(),
                                  {{Action::Type, kValueCombo, "3"}},
                                  {"EndGame"},
                                  "EndGame",
                                  kEndGameConditions,
                                  "King2Knight",
                                  kDistance,
                                  "3"},
                      CascadeCase{"TypedValueGoneWithAnotherCondition",
                                  GetConditionCatalog(),
                                  {{Action::Choose, kConditionCombo, "KRKInLine"},
                                   {Action::Type, kValueCombo, "maybe"},
                                   {Action::Choose, kConditionCombo, "RookOnKnight"}},
                                  {"EndGame"},
                                  "EndGame",
                                  kEndGameConditions,
                                  "RookOnKnight",
                                  kBoolean,
                                  "FALSE"},
                      CascadeCase{"TypedConditionRefillsNoValues",
                                  GetConditionCatalog(),
                                  {{Action::Type, kConditionCombo, "KRKInLine"}},
                                  {"EndGame"},
                                  "EndGame",
                                  kEndGameConditions,
                                  "KRKInLine",
                                  kDistance,
                                  ""},
                      CascadeCase{"TypedUnknownClusterRefillsNoConditions",
                                  GetConditionCatalog(),
                                  {{Action::Choose, kConditionCombo, "RookOnKing"},
                                   {Action::Type, kClusterCombo, "Nowhere"}},
                                  {"EndGame"},
                                  "Nowhere",
                                  kEndGameConditions,
                                  "RookOnKing",
                                  kBoolean,
                                  "FALSE"},
                      CascadeCase{"ClusterChosenAgainStartsFromItsFirstCondition",
                                  GetConditionCatalog(),
                                  {{Action::Choose, kConditionCombo, "RookOnKing"},
                                   {Action::Type, kValueCombo, "TRUE"},
                                   {Action::Choose, kClusterCombo, "EndGame"}},
                                  {"EndGame"},
                                  "EndGame",
                                  kEndGameConditions,
                                  "King2Knight",
                                  kDistance,
                                  ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Listed in catalogue order Zeta, Alpha, alpha, "Alpha ": clusters that differ by case or a
// blank, a condition under two clusters, values that differ by case or begin with "&".
const ConditionCatalog kMixed = {
    {"Zeta", "Colour", "red", "0"},    {"Alpha", "Colour", "blue", "0"},
    {"Alpha", "Mark", "&hidden", "0"}, {"Alpha", "Mark", "a&b", "0"},
    {"Alpha", "Mark", "", "0"},        {"alpha", "Size", "big", "0"},
    {"Alpha ", "Size", "small", "0"},  {"Zeta", "Colour", "Red", "0"},
    {"Zeta", "Colour", "red", "0"},    {"Alpha", "Only", "&", "0"},
};
// Sorted without regard to case, each exact spelling once. "Alpha" and "alpha" compare equal and
// stand in catalogue order; "Alpha " is longer and follows both. The catalogue begins with "Zeta",
// so the cluster selected on opening is the first in the sorted list and not the first one listed.
const Texts kMixedClusters = {"Alpha", "alpha", "Alpha ", "Zeta"};
// Values are gathered by condition name across clusters: blue comes from "Alpha", red and Red from
// "Zeta". The second "red" row adds nothing. Here the small letter comes first, while "Alpha"
// precedes "alpha", so equal texts follow the catalogue and not a rule about case.
const Texts kColours = {"blue", "red", "Red"};

// Clusters are matched exactly, values by condition alone: "alpha" offers just Size, yet Size
// lists big and small, although small belongs to "Alpha ". Only a leading "&" keeps a value out,
// so "a&b" stays and "&hidden" goes. "Only" has no other value than "&" and ends with an empty
// list. An empty cluster name is a cluster like the others and, sorting first, is the one selected
// on opening.
INSTANTIATE_TEST_SUITE_P(Mixed, ConditionEntryCascade,
                         ::testing::Values(CascadeCase{"SortedFirstClusterNotCatalogueFirst",
                                                       kMixed,
                                                       {},
                                                       kMixedClusters,
                                                       "Alpha",
                                                       {"Colour", "Mark", "Only"},
                                                       "Colour",
                                                       kColours,
                                                       "blue"},
                                           CascadeCase{"AmpersandFirstValuesLeftOut",
                                                       kMixed,
                                                       {{Action::Choose, kConditionCombo, "Mark"}},
                                                       kMixedClusters,
                                                       "Alpha",
                                                       {"Colour", "Mark", "Only"},
                                                       "Mark",
                                                       {"", "a&b"},
                                                       ""},
                                           CascadeCase{"NothingOffered",
                                                       kMixed,
                                                       {{Action::Choose, kConditionCombo, "Only"}},
                                                       kMixedClusters,
                                                       "Alpha",
                                                       {"Colour", "Mark", "Only"},
                                                       "Only",
                                                       {},
                                                       ""},
                                           CascadeCase{"ClusterOfOtherCase",
                                                       kMixed,
                                                       {{Action::Choose, kClusterCombo, "alpha"}},
                                                       kMixedClusters,
                                                       "alpha",
                                                       {"Size"},
                                                       "Size",
                                                       {"big", "small"},
                                                       "big"},
                                           CascadeCase{"ClusterWithTrailingBlank",
                                                       kMixed,
                                                       {{Action::Choose, kClusterCombo, "Alpha "}},
                                                       kMixedClusters,
                                                       "Alpha ",
                                                       {"Size"},
                                                       "Size",
                                                       {"big", "small"},
                                                       "big"},
                                           CascadeCase{"ConditionUnderTwoClustersOffersBoth",
                                                       kMixed,
                                                       {{Action::Choose, kClusterCombo, "Zeta"}},
                                                       kMixedClusters,
                                                       "Zeta",
                                                       {"Colour"},
                                                       "Colour",
                                                       kColours,
                                                       "blue"},
                                           CascadeCase{"EmptyClusterSortsFirst",
                                                       {{"B", "x", "1", "0"}, {"", "y", "2", "0"}},
                                                       {},
                                                       {"", "B"},
                                                       "",
                                                       {"y"},
                                                       "y",
                                                       {"2"},
                                                       "2"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
