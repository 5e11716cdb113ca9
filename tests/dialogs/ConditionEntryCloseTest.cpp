// OK and Cancel of the condition picker: the facts handed back, the facts-edited flag, and the
// modal run as the fact editor's Add makes it.

#include "ConditionEntryFixture.h"
#include "runtime/ConditionCatalog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;
using namespace conditionentry;

namespace {

// Rows as the fact editor hands them in, and others of any shape: they come back untouched.
const FactTable kGivenIn = {
    {"King2Rook", "2", "100", "EndGame", " from the User"},
    {},
    {"Game", "Safe", "87.5", "&ExtVar&"},
    {"a", "b", "c", "d", "e", "f"},
};

// Names the button in the case table, so that a test row reads without dialog codes; the test maps
// it to a control to click and to the result code it expects.
enum class Close { OK, Cancel };

// One way through the dialog: the flag before, the picks made, the button, then the flag and the
// fact rows expected afterwards.
struct FlagCase {
    const char* name;
    bool editedBefore;
    // How many of the test's two prepared picks are made, from the front of its list, so 0 to 2; a
    // larger number would index past that list.
    int picks;
    Close close;
    bool editedAfter;
    // How many of the two prepared fact rows follow the given ones; 0 after Cancel or when nothing
    // was picked.
    std::size_t rowsAppended;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FlagCase. Failures then show the case name and not the raw bytes of the struct.
void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.name;
}

class ConditionEntryClose : public ConditionEntryTest,
                            public ::testing::WithParamInterface<FlagCase> {};

// Select itself raises the flag, before any OK, so Cancel has to bring back the earlier value as
// well as drop the rows. That is why the cases cross both starting values with both buttons.
TEST_P(ConditionEntryClose, HandsBackTheFactsAndTheFlag) {
    const FlagCase& c = GetParam();
    g_bFactsEdited = c.editedBefore;
    // The odd rows of kGivenIn, one empty and others of four to six cells, show that facts from
    // outside are carried along and not reshaped.
    auto dlg = Open(GetConditionCatalog(), kGivenIn);
    const std::vector<Texts> picks = {{"KRKInLine", "TRUE"}, {"Rook2WKing", "3"}};
    for (int i = 0; i < c.picks; ++i) {
        Pick(*dlg, picks[static_cast<std::size_t>(i)][0], picks[static_cast<std::size_t>(i)][1]);
    }
    Click(*dlg, c.close == Close::OK ? kOK : kCancel);

    EXPECT_FALSE(dlg->isVisible());
    // The dialog was only hidden by the click and the test still owns it, so its result can be
    // read here.
    EXPECT_EQ(dlg->result(), c.close == Close::OK ? IDOK : IDCANCEL);
    EXPECT_EQ(g_bFactsEdited, c.editedAfter);
    FactTable expected = kGivenIn;
    const FactTable pickedRows = {{"KRKInLine", "TRUE", "100", "EndGame"},
                                  {"Rook2WKing", "3", "100", "EndGame"}};
    // Takes just the first rowsAppended rows: with 1 the four given rows are followed by KRKInLine
    // alone, with 0 nothing is added. New facts always stand after the given ones.
    expected.insert(expected.end(), pickedRows.begin(),
                    pickedRows.begin() + static_cast<std::ptrdiff_t>(c.rowsAppended));
    EXPECT_EQ(CConditionEntry::GetFacts(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionEntryClose,
    ::testing::Values(FlagCase{"PicksThenOk", false, 2, Close::OK, true, 2},
                      FlagCase{"EditedBeforePicksThenOk", true, 2, Close::OK, true, 2},
                      FlagCase{"PicksThenCancel", false, 2, Close::Cancel, false, 0},
                      // The editor's own edits before its Add still count after a Cancel.
                      FlagCase{"EditedBeforePicksThenCancel", true, 2, Close::Cancel, true, 0},
                      FlagCase{"OkWithoutPick", false, 0, Close::OK, false, 0},
                      FlagCase{"EditedBeforeOkWithoutPick", true, 0, Close::OK, true, 0},
                      FlagCase{"CancelWithoutPick", false, 0, Close::Cancel, false, 0},
                      FlagCase{"EditedBeforeCancelWithoutPick", true, 0, Close::Cancel, true, 0},
                      FlagCase{"OnePickThenOk", false, 1, Close::OK, true, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The cluster text decides how a fact is filed: "EXTERNAL VARIABLE" matches whatever its case and
// comes back as "&ExtVar&", while the plural form and the one with a leading blank are kept as
// typed.
TEST_F(ConditionEntryTest, OkTakesTheGridRowsAsTheyStand) {
    auto dlg = Open(GetConditionCatalog(), kGivenIn);
    Type(Combo(*dlg, kClusterCombo), "EXTERNAL VARIABLE");
    Type(Combo(*dlg, kValueCombo), "7");
    Click(*dlg, kSelect);
    // Has to be typed again before a pick, because the Select above refilled the lists and put
    // "EndGame" back. The KRKInLine pick relies on that and gets "EndGame".
    Type(Combo(*dlg, kClusterCombo), "External Variables");
    Pick(*dlg, "King2Rook", "1", "60");
    Pick(*dlg, "KRKInLine", "TRUE", "075");
    Type(Combo(*dlg, kClusterCombo), " external variable");
    Pick(*dlg, "RookOnKing", "FALSE");
    // Typed but not selected: not returned.
    Type(Combo(*dlg, kValueCombo), "9");
    // One header row, four picks and the empty row at the end make 6; OK then drops the empty row,
    // which leaves 5 and keeps it out of the facts.
    EXPECT_EQ(Grid(*dlg).Rows(), 6);
    Click(*dlg, kOK);

    EXPECT_EQ(Grid(*dlg).Rows(), 5);
    FactTable expected = kGivenIn;
    // A fact is ordered condition, value, CNF, cluster, whereas a grid row starts with the
    // cluster.
    expected.push_back({"King2Knight", "7", "100", "&ExtVar&"});
    expected.push_back({"King2Rook", "1", "60", "External Variables"});
    expected.push_back({"KRKInLine", "TRUE", "075", "EndGame"});
    expected.push_back({"RookOnKing", "FALSE", "100", " external variable"});
    EXPECT_EQ(CConditionEntry::GetFacts(), expected);
}

// Runs the picker as the editor's Add does, with `action` done once its modal loop runs.
FactTable RunWith(const ConditionCatalog& catalog, const FactTable& facts,
                  std::function<void(CConditionEntry&)> action) {
    // Queued before the call that blocks: the zero timer can fire only once an event loop runs,
    // which here is the modal loop of the picker.
    QTimer::singleShot(0, [action] {
        auto* dlg = qobject_cast<CConditionEntry*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        action(*dlg);
        if (dlg->isVisible()) {
            dlg->EndDialog(-1); // never block the test
        }
    });
    return RunConditionEntry(catalog, facts);
}

// Picks withdraw conditions from the picker's own copy of the catalogue. The second run must
// therefore offer all seven again, King2Knight included, though the first run picked it.
TEST_F(ConditionEntryTest, EveryRunOffersTheWholeCatalogueOfItsCaller) {
    const ConditionCatalog catalog = GetConditionCatalog();
    const FactTable first = RunWith(catalog, {}, [](CConditionEntry& dlg) {
        Pick(dlg, "King2Knight", "3", "90");
        Click(dlg, kOK);
    });
    EXPECT_EQ(first, (FactTable{{"King2Knight", "3", "90", "EndGame"}}));
    EXPECT_EQ(catalog, GetConditionCatalog());

    Texts conditions;
    QString cnf;
    int gridRows = 0;
    const FactTable second = RunWith(catalog, first, [&](CConditionEntry& dlg) {
        conditions = Items(Combo(dlg, kConditionCombo));
        cnf = dlg.ControlAs<QLineEdit>(kCnfEdit)->text();
        // Read before the pick: header and empty row only, so facts handed in are not listed in
        // the grid.
        gridRows = Grid(dlg).Rows();
        Pick(dlg, "King2Knight", "4"); // already among the facts: picked again
        Click(dlg, kOK);
    });
    EXPECT_EQ(conditions.size(), 7u);
    EXPECT_EQ(cnf, u"100"_s);
    EXPECT_EQ(gridRows, 2);
    EXPECT_EQ(second, (FactTable{{"King2Knight", "3", "90", "EndGame"},
                                 {"King2Knight", "4", "100", "EndGame"}}));
}

TEST_F(ConditionEntryTest, EscapeCancelsTheRun) {
    g_bFactsEdited = true;
    const FactTable facts = RunWith(GetConditionCatalog(), kGivenIn, [](CConditionEntry& dlg) {
        Pick(dlg, "King2Knight", "3");
        // Sent straight to the dialog, so the outcome does not depend on which control has the
        // focus. The pick before it gives the cancel something to discard.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &escape);
    });
    EXPECT_EQ(facts, kGivenIn);
    EXPECT_TRUE(g_bFactsEdited);
}

} // namespace
