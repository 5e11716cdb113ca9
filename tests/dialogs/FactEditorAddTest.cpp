// The fact editor's Add with the real condition picker: the picks appended to the editor's
// rows in pick order, and the facts-edited flag after OK and Cancel.

#include "ConditionEntryFixture.h"
#include "dialogs/FactFile.h"
#include "resources/FactFileTemplate.h"
#include "runtime/ConditionCatalog.h"
#include "support/GridInput.h"
#include "support/ModalDriver.h"

#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Both facts are chosen to look different in the grid: "100.000000" shows as 100, "87.5" as 87 and
// "&extvar&" as External Variable. The second has no source field, which the editor fills in on
// OK.
const FactTable kEditorFacts = {
    {"King2Rook", "2", "100.000000", "EndGame", " from the User"},
    {"Game", "Safe", "87.5", "&extvar&"},
};

// Runs a real editor on two known facts. The tests open the picker through Add, act on it while it
// is modal, and then read the editor's rows and the global flag.
class FactEditorAdd : public ConditionEntryTest {
protected:
    // The storage is static and outlives a test, so it is reset before this test's facts go in.
    // Facts and catalogue are both set before show().
    void SetUp() override {
        ConditionEntryTest::SetUp();
        CFactFile::ResetStorage();
        editor.SetFacts(kEditorFacts);
        CFactFile::SetConditionCatalog(GetConditionCatalog());
        editor.show();
    }
    // Clears the static facts again before the base fixture winds down, so the next test does not
    // inherit them.
    void TearDown() override {
        CFactFile::ResetStorage();
        ConditionEntryTest::TearDown();
    }

    // Presses Add and acts on the picker it opens.
    void Add(std::function<void(CConditionEntry&)> action) {
        // Set only once the modal window proves to be the picker. The ASSERT below leaves just the
        // lambda, so a wrong window also fails the check on this variable at the end.
        bool opened = false;
        // Has to exist before the button is pressed: the click does not return until the picker
        // has closed, so the picker can only be driven from this callback.
        const ModalAction onPicker([&](QDialog& modal) {
            CConditionEntry* picker = As<CConditionEntry>(modal);
            ASSERT_NE(picker, nullptr);
            opened = true;
            action(*picker);
        });
        Press(factfile::kAdd);
        EXPECT_TRUE(opened);
    }

    void Press(int id) { editor.ControlAs<QPushButton>(id)->click(); }

    // Skips the header row 0 and the leading column 0. The cells come in grid order, the fact's
    // fourth field first and then its first three.
    std::vector<Texts> EditorRows() const {
        std::vector<Texts> rows;
        for (int row = 1; row < editor.m_grid->Rows(); ++row) {
            Texts cells;
            for (int col = 1; col <= 4; ++col) {
                cells.push_back(editor.m_grid->TextMatrix(row, col).toStdString());
            }
            rows.push_back(cells);
        }
        return rows;
    }

    CFactFile editor;
};

enum class Close { OK, Cancel };

// The flag expected afterwards depends on both inputs: OK with picks sets it, while Cancel must
// bring back whatever held before Add.
struct AddCase {
    const char* name;
    bool editedBefore; // a row deleted in the editor before Add
    Close close;
    bool editedAfter;
};

void PrintTo(const AddCase& c, std::ostream* os) {
    *os << c.name;
}

class FactEditorAddClose : public FactEditorAdd, public ::testing::WithParamInterface<AddCase> {};

TEST_P(FactEditorAddClose, AppendsThePicksAfterOkOnly) {
    const AddCase& c = GetParam();
    std::vector<Texts> rows = {{"EndGame", "King2Rook", "2", "100"},
                               {"External Variable", "Game", "Safe", "87"}};
    if (c.editedBefore) {
        // Delete acts on the current row, so the click picks the King2Rook row; the expected rows
        // lose their first entry to match.
        ClickCell(*editor.m_grid, 1, 2);
        Press(factfile::kDelete);
        rows.erase(rows.begin());
        // Without the flag set here, the Cancel case could not tell a kept flag from one that was
        // never raised.
        ASSERT_TRUE(g_bFactsEdited);
    }
    Add([&](CConditionEntry& picker) {
        // The first pick states its third value, 95; the second leaves it out and is expected to
        // come back as 100.
        Pick(picker, "RookOnKnight", "TRUE", "95");
        Pick(picker, "King2Knight", "4");
        Click(picker, c.close == Close::OK ? conditionentry::kOK : conditionentry::kCancel);
    });
    if (c.close == Close::OK) {
        rows.push_back({"EndGame", "RookOnKnight", "TRUE", "95"});
        rows.push_back({"EndGame", "King2Knight", "4", "100"});
    }
    EXPECT_EQ(EditorRows(), rows);
    EXPECT_EQ(g_bFactsEdited, c.editedAfter);
    EXPECT_TRUE(editor.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, FactEditorAddClose,
                         ::testing::Values(AddCase{"PickedThenOk", false, Close::OK, true},
                                           AddCase{"EditedPickedThenOk", true, Close::OK, true},
                                           AddCase{"PickedThenCancel", false, Close::Cancel, false},
                                           // The deletion still counts for the next Run.
                                           AddCase{"EditedPickedThenCancel", true, Close::Cancel,
                                                   true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The stored facts return to file order, with the goal fourth. Rounding off follows the grid text:
// 87.5 was cut to 87 and stays so, while "070" keeps its leading zero because it is handled as
// text. "&extvar&" comes back as "&ExtVar&".
TEST_F(FactEditorAdd, EditorOkKeepsThePicksAsFactsOfTheUser) {
    Add([](CConditionEntry& picker) {
        Pick(picker, "KRKInLine", "FALSE", "070");
        Click(picker, conditionentry::kOK);
    });
    Press(factfile::kOk);
    EXPECT_EQ(CFactFile::GetFacts(), (FactTable{
                                         {"King2Rook", "2", "100", "EndGame", " from the User"},
                                         {"Game", "Safe", "87", "&ExtVar&", " from the User"},
                                         {"KRKInLine", "FALSE", "070", "EndGame", " from the User"},
                                     }));
}

// Each Add offers the editor's whole catalogue: a pick leaves only the picker's own copy.
TEST_F(FactEditorAdd, SecondAddOffersTheConditionPickedInTheFirst) {
    Add([](CConditionEntry& picker) {
        Pick(picker, "RookOnKing", "TRUE");
        Click(picker, conditionentry::kOK);
    });
    Texts offered;
    Add([&](CConditionEntry& picker) {
        // Read before the pick, so the list shows what the second picker offered on opening.
        offered = Items(Combo(picker, conditionentry::kConditionCombo));
        Pick(picker, "RookOnKing", "FALSE");
        Click(picker, conditionentry::kOK);
    });
    EXPECT_EQ(offered.size(), 7u);
    const std::vector<Texts> rows = EditorRows();
    // The two starting rows come first, so the picks sit at indexes 2 and 3. The same condition
    // picked twice with different values gives two rows; neither replaces the other.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], (Texts{"EndGame", "RookOnKing", "TRUE", "100"}));
    EXPECT_EQ(rows[3], (Texts{"EndGame", "RookOnKing", "FALSE", "100"}));
}

TEST_F(FactEditorAdd, OkWithoutPickLeavesTheFlagAndTheRows) {
    // Cleared by hand after the set-up, so a set flag at the end can only come from this Add.
    g_bFactsEdited = false;
    Add([](CConditionEntry& picker) { Click(picker, conditionentry::kOK); });
    EXPECT_FALSE(g_bFactsEdited);
    EXPECT_EQ(EditorRows().size(), 2u);
}

} // namespace
