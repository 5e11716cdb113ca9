// The fact editor's row commands and in-cell editing, as sequences of user actions against the
// grid, the edited flag and the edit box.

#include "FactFileFixture.h"

#include "dialogs/CellPlacement.h"
#include "support/GridInput.h"
#include "support/ModalDriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <ostream>

namespace {

// Type adds at the cursor of the edit box, whereas Replace and Erase select the whole text first.
// GridKey sends its keys to the grid itself and not to the box.
enum class Act { Click, ClickCurrent, ShiftClick, Type, Replace, Erase, Paste, GridKey, Press };

// One user action as plain data, so that a case can be written as a list. Which fields count
// depends on act; the others keep their defaults.
struct Step {
    Act act;
    int row = 0; // Click, ShiftClick; the button id for Press
    int col = 0;
    const char* text = "";
};

// These small builders fill the fields that belong to each act, so the case tables read like a
// script of what the user does.
Step Click(int row, int col) {
    return {Act::Click, row, col};
}
Step ShiftClick(int row, int col) {
    return {Act::ShiftClick, row, col};
}
Step Type(const char* text) {
    return {Act::Type, 0, 0, text};
}
Step Replace(const char* text) {
    return {Act::Replace, 0, 0, text};
}
Step Paste(const char* text) {
    return {Act::Paste, 0, 0, text};
}
Step GridKey(const char* text) {
    return {Act::GridKey, 0, 0, text};
}
// The button id travels in the row field, which Press does not need for a position.
Step Button(int id) {
    return {Act::Press, id};
}
const Step kErase{Act::Erase};
// A click on the grid's current cell, which raises no EnterCell.
const Step kClickCurrent{Act::ClickCurrent};

// A script of steps and the state it must end in. The editText default is also a real expectation:
// ErasingTheCnf ends with the box shown and empty.
struct EditCase {
    const char* name;
    std::vector<Step> steps;
    GridRows data; // the rows under the header afterwards
    bool edited;
    bool editShown;
    const char* editText = ""; // while shown
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

// The last three facts have names that differ only in blanks or case, which tells apart how
// exactly Clear Action matches the goal name "Game". The first carries decimals that the grid cuts
// off.
const FactTable kFacts{{"King2Rook", "3", "100.000000", "EndGame", " from the User"},
                       {"Game", "Safe", "90", "EndGame"},
                       {" Game ", "Lost", "40", "EndGame"},
                       {"game", "Safe", "30", "&ExtVar&"}};
// The same facts as grid text, columns joined by a bar: fourth field, then first, second and
// third. "&ExtVar&" is spelled out as External Variable, and " Game " keeps its blanks.
const GridRows kRows{"EndGame|King2Rook|3|100", "EndGame|Game|Safe|90", "EndGame| Game |Lost|40",
                     "External Variable|game|Safe|30"};

// The user's hands on the editor: one step at a time.
class EditorHands : public FactEditorTest {
protected:
    // Keys for the edit box are sent straight to that widget, whatever has the focus and even
    // while the box is hidden. That is how the cases that type after Delete or Clear Facts check
    // that such keys reach no row.
    static void Do(CFactFile& editor, const Step& step) {
        QLineEdit& edit = *editor.m_edit;
        switch (step.act) {
        case Act::Click:
            ClickCell(*editor.m_grid, step.row, step.col);
            break;
        case Act::ClickCurrent:
            // The position is read from the grid when the step runs, so after a row command the
            // click lands on whichever cell the grid has made current.
            ClickCell(*editor.m_grid, editor.m_grid->Row(), editor.m_grid->Col());
            break;
        case Act::ShiftClick:
            ClickCell(*editor.m_grid, step.row, step.col, Qt::ShiftModifier);
            break;
        case Act::Type:
            QTest::keyClicks(&edit, QString::fromUtf8(step.text));
            break;
        case Act::Replace:
            // With everything selected, the first key typed overwrites the old text, so the cell
            // ends with exactly the given text.
            edit.selectAll();
            QTest::keyClicks(&edit, QString::fromUtf8(step.text));
            break;
        case Act::Erase:
            edit.selectAll();
            QTest::keyClick(&edit, Qt::Key_Backspace);
            break;
        case Act::Paste:
            // Goes through the real clipboard and Ctrl+V, so pasted text meets the same filter as
            // a user's paste. Typing "a$b" after "3" loses just the dollar and gives "3ab", while
            // pasting "c\nd" or "e$" adds nothing at all.
            QGuiApplication::clipboard()->setText(QString::fromUtf8(step.text));
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case Act::GridKey:
            QTest::keyClicks(editor.m_grid, QString::fromUtf8(step.text));
            break;
        case Act::Press:
            // The picker is modal, so its cancelling must be arranged before the button is pressed
            // or the click would not return. The block limits the arrangement to this single
            // press.
            if (step.row == factfile::kAdd) {
                // Add opens the condition picker; the user cancels it.
                const ModalAction cancel([](QDialog& picker) { picker.reject(); }, &editor);
                Press(editor, step.row);
            } else {
                Press(editor, step.row);
            }
            break;
        }
    }
};

class UserActions : public EditorHands, public ::testing::WithParamInterface<EditCase> {};

TEST_P(UserActions, LeaveTheGridTheFlagAndTheEditBoxAsExpected) {
    // Clear Action removes rows by these goal names. They are static and set here without opening
    // a file, so the memory-mode editor below still finds them.
    CFactFile::SetFileData({"Game"}, ""); // the goal names of an earlier file-mode opening
    auto editor = OpenMemory(kFacts);
    for (const Step& step : GetParam().steps) {
        Do(*editor, step);
    }
    // The cases list only the data rows; the header is put in front because Shown returns it as
    // well.
    GridRows expected{kHeader};
    expected.insert(expected.end(), GetParam().data.begin(), GetParam().data.end());
    EXPECT_EQ(Shown(*editor), expected);
    EXPECT_EQ(g_bFactsEdited, GetParam().edited);
    EXPECT_EQ(editor->m_edit->isVisible(), GetParam().editShown);
    if (GetParam().editShown) {
        // Compared only while the box is visible; for a hidden box the cases make no statement
        // about its text.
        EXPECT_EQ(editor->m_edit->text().toStdString(), GetParam().editText);
    }
    // What the grid shows is what OK hands back.
    Press(*editor, factfile::kOk);
    // Checks the number of facts stored, so a row that was deleted in the grid but kept elsewhere
    // would show up here.
    EXPECT_EQ(CFactFile::GetFacts().size(), GetParam().data.size());
}

using namespace factfile;

// Rows count from 1 below the header, and later steps use the numbering left by earlier ones. In
// the selection case, 1 to 3 is selected and Delete takes row 3; the old row 4 is now row 3, so
// selecting from 3 to 2 and deleting takes row 2, leaving the first and last facts. After deleting
// row 3 from cell (3, 2), the current cell is (2, 2), which is where the typed "x" lands.
INSTANTIATE_TEST_SUITE_P(
    FactEditor, UserActions,
    ::testing::Values(
        EditCase{"EnteringCellsWithoutTypingChangesNothing",
                 {Click(1, 4), Click(2, 2), Click(4, 1)},
                 kRows,
                 false,
                 true,
                 "External Variable"},
        EditCase{"ReplacingTheCnf",
                 {Click(1, 4), Replace("90")},
                 {"EndGame|King2Rook|3|90", kRows[1], kRows[2], kRows[3]},
                 true,
                 true,
                 "90"},
        EditCase{"ErasingTheCnf",
                 {Click(1, 4), kErase},
                 {"EndGame|King2Rook|3|", kRows[1], kRows[2], kRows[3]},
                 true,
                 true},
        EditCase{"TypedTextStaysWhenAnotherCellIsEntered",
                 {Click(1, 3), Type("x"), Click(2, 3)},
                 {"EndGame|King2Rook|3x|100", kRows[1], kRows[2], kRows[3]},
                 true,
                 true,
                 "Safe"},
        EditCase{"KeysOnTheGridChangeNoCell",
                 {Click(1, 2), GridKey("zap")},
                 kRows,
                 false,
                 true,
                 "King2Rook"},
        EditCase{"DollarAndLineBreaksAreRefused",
                 {Click(1, 3), Type("a$b"), Paste("c\nd"), Paste("e$")},
                 {"EndGame|King2Rook|3ab|100", kRows[1], kRows[2], kRows[3]},
                 true,
                 true,
                 "3ab"},
        EditCase{"DeleteRemovesTheSelectedRow",
                 {Click(2, 1), Button(kDelete)},
                 {kRows[0], kRows[2], kRows[3]},
                 true,
                 false},
        EditCase{"DeleteOfASelectionRemovesTheRowAtItsMovingEnd",
                 {Click(1, 1), ShiftClick(3, 2), Button(kDelete), Click(3, 1), ShiftClick(2, 1),
                  Button(kDelete)},
                 {kRows[0], kRows[3]},
                 true,
                 false},
        EditCase{"DeleteGoesDownToTheHeaderAndNoFurther",
                 {Button(kDelete), Button(kDelete), Button(kDelete), Button(kDelete),
                  Button(kDelete), Button(kDelete)},
                 {},
                 true,
                 false},
        EditCase{"ClearFactsLeavesTheHeader", {Click(2, 2), Button(kClearFacts)}, {}, true, false},
        EditCase{"ClearActionRemovesTheGoalsRowsAndCutsTypedCnfs",
                 {Click(1, 4), Replace("87.5"), Click(4, 1), Replace("external variable"),
                  Button(kClearAction)},
                 {"EndGame|King2Rook|3|87", "External Variable|game|Safe|30"},
                 true,
                 false},
        // The picker's Cancel leaves the flag as the editor's own edits had set it.
        EditCase{"AddCancelledKeepsTypedTextAndTheEditedFlag",
                 {Click(1, 3), Type("x"), Click(4, 1), Button(kDelete), Button(kAdd)},
                 {"EndGame|King2Rook|3x|100", kRows[1], kRows[2]},
                 true,
                 false},
        EditCase{"TypingAfterClearFactsReachesNoRow",
                 {Click(4, 2), Button(kClearFacts), Type("zzz"), Paste("yyy")},
                 {},
                 true,
                 false},
        EditCase{"TypingAfterDeleteReachesNoOtherRow",
                 {Click(3, 2), Button(kDelete), Type("zzz")},
                 {kRows[0], kRows[1], kRows[3]},
                 true,
                 false},
        EditCase{"AClickOnTheFirstCurrentCellOpensTheEditBox",
                 {kClickCurrent, Replace("Other")},
                 {"Other|King2Rook|3|100", kRows[1], kRows[2], kRows[3]},
                 true,
                 true,
                 "Other"},
        EditCase{"AClickOnTheCellCurrentAfterDeleteOpensTheEditBox",
                 {Click(3, 2), Button(kDelete), kClickCurrent, Replace("x")},
                 {kRows[0], "EndGame|x|Safe|90", kRows[3]},
                 true,
                 true,
                 "x"},
        EditCase{"AClickOnTheCellCurrentAfterAddOpensTheEditBox",
                 {Click(4, 4), Button(kAdd), kClickCurrent, Replace("7")},
                 {"EndGame|King2Rook|3|7", kRows[1], kRows[2], kRows[3]},
                 true, // the picker's Cancel cleared it, the typing set it again
                 true,
                 "7"},
        EditCase{"AClickOnTheCellCurrentAfterClearActionOpensTheEditBox",
                 {Click(4, 3), Button(kClearAction), kClickCurrent, Replace("Lost")},
                 {"EndGame|King2Rook|Lost|100", kRows[3]},
                 true,
                 true,
                 "Lost"},
        EditCase{"TheEditBoxComesBackOnTheNextCellEntered",
                 {Click(3, 2), Button(kDelete), Click(3, 3), Replace("Lost")},
                 {kRows[0], kRows[1], "External Variable|game|Lost|30"},
                 true,
                 true,
                 "Lost"}),
    [](const ::testing::TestParamInfo<EditCase>& case_) { return std::string(case_.param.name); });

// The expected file is compared byte for byte, since the point is the bytes that do not form valid
// text.
struct BytesCase {
    const char* name;
    std::vector<Step> steps;
    std::string saved; // the facts file after OK
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptBytes : public EditorHands, public ::testing::WithParamInterface<BytesCase> {};

// Bytes that are not UTF-8 (Latin-1 "\xe9") show as U+FFFD; a cell the user does not edit is
// saved with its own bytes, an edited one with what its text now holds.
TEST_P(KeptBytes, CellsTheUserDidNotEditKeepTheirBytes) {
    // The lone byte e9 stands once in a first field and once in a fourth, so it is shown in grid
    // column 2 of row 1 and in column 1 of row 2. The third line is plain and serves as the row to
    // delete.
    const std::string path = folder.Write(
        "Facts.cnf",
        "Caf\xe9$3$100$EndGame\nKing2Rook$1$100.000000$Cl\xe9\nGame$Safe$90$EndGame\n");
    auto editor = OpenFile(path);
    // Confirms that the shown text has already lost the original byte. Saving from the grid text
    // alone would therefore write the replacement character.
    EXPECT_EQ(editor->m_grid->TextMatrix(1, 2), QStringLiteral("Caf\uFFFD"));
    for (const Step& step : GetParam().steps) {
        Do(*editor, step);
    }
    Press(*editor, factfile::kOk);
    EXPECT_EQ(ReadBytes(path), GetParam().saved);
    EXPECT_TRUE(boxes.empty());
}

// The lines as saved without any edit: the bad byte survives, 100.000000 is shortened to 100, and
// the source field is added to a line that had none.
const std::string kCafe = "Caf\xe9$3$100$EndGame$ from the User\n";
const std::string kRook = "King2Rook$1$100$Cl\xe9$ from the User\n";
const std::string kGame = "Game$Safe$90$EndGame$ from the User\n";

// Once the cell itself is edited, its shown text is what gets saved: "Caf", U+FFFD and the typed
// "s" become the bytes ef bf bd between "Caf" and "s". Editing other cells of the row leaves the
// e9 alone, and so do row commands, although rows are removed around it.
INSTANTIATE_TEST_SUITE_P(
    FactEditor, KeptBytes,
    ::testing::Values(
        BytesCase{"NothingTouched", {}, kCafe + kRook + kGame},
        BytesCase{"CellsEnteredWithoutTyping", {Click(1, 2), Click(2, 1)}, kCafe + kRook + kGame},
        BytesCase{"OtherCellsOfTheRowEdited",
                  {Click(1, 3), Replace("4"), Click(2, 4), Replace("80")},
                  "Caf\xe9$4$100$EndGame$ from the User\n"
                  "King2Rook$1$80$Cl\xe9$ from the User\n" +
                      kGame},
        BytesCase{"TheCellItselfEdited",
                  {Click(1, 2), Type("s"), Click(2, 1), kErase, Type("EndGame")},
                  "Caf\xef\xbf\xbds$3$100$EndGame$ from the User\n"
                  "King2Rook$1$100$EndGame$ from the User\n" +
                      kGame},
        BytesCase{"RowCommandsRebuildTheGrid",
                  {Click(3, 1), Button(factfile::kDelete), Button(factfile::kAdd),
                   Button(factfile::kClearAction)},
                  kCafe + kRook}),
    [](const ::testing::TestParamInfo<BytesCase>& case_) { return std::string(case_.param.name); });

TEST_F(FactEditorTest, TheEditBoxLiesOverTheEnteredCellAndTheGridKeepsTheFocus) {
    auto editor = OpenMemory(kFacts);
    editor->activateWindow();
    ClickCell(*editor->m_grid, 2, 3);
    const FlexGrid& grid = *editor->m_grid;
    // The grid counts its header, the model does not, so cell (2, 3) is model index (1, 2).
    // visualRect answers in viewport coordinates; adding the positions of the viewport and the
    // grid brings it into the editor's. The box is one pixel wider and higher than that rectangle.
    const QRect cell = grid.visualRect(grid.model()->index(1, 2))
                           .translated(grid.pos() + grid.viewport()->pos())
                           .adjusted(0, 0, 1, 1);
    EXPECT_EQ(editor->m_edit->geometry(), cell);
    EXPECT_EQ(editor->m_edit->text(), QStringLiteral("Safe"));
    // The box is shown over the cell without taking the focus, so a click leaves the user on the
    // grid.
    EXPECT_EQ(editor->focusWidget(), editor->m_grid);
}

TEST_F(FactEditorTest, TypingThenOkWithoutLeavingTheCellSavesTheText) {
    const std::string path = folder.Write("Facts.cnf", "King2Rook$3$100.000000$EndGame\n");
    auto editor = OpenFile(path);
    ClickCell(*editor->m_grid, 1, 4);
    editor->m_edit->selectAll();
    // No other cell is entered before OK, so the text has to reach the grid by the typing alone;
    // if it were taken over only on leaving the cell, the file would still say 100.
    QTest::keyClicks(editor->m_edit, QStringLiteral("55"));
    Press(*editor, factfile::kOk);
    EXPECT_EQ(ReadBytes(path), "King2Rook$3$55$EndGame$ from the User\n");
    EXPECT_TRUE(g_bFactsEdited);
}

// A value longer than Qt's default edit limit of 32767 characters is edited whole.
TEST_F(FactEditorTest, ALongValueIsEditedAndSavedWhole) {
    const std::string value(40000, 'v');
    const std::string path = folder.Write("Facts.cnf", "Note$" + value + "$100$EndGame\n");
    auto editor = OpenFile(path);
    ClickCell(*editor->m_grid, 1, 3);
    EXPECT_EQ(editor->m_edit->text().size(), 40000);
    // Moves the cursor to the end without selecting, so the keys append. 40000 characters plus
    // "xy" less one Backspace make 40001, ending in "x".
    editor->m_edit->end(false);
    QTest::keyClicks(editor->m_edit, QStringLiteral("xy"));
    QTest::keyClick(editor->m_edit, Qt::Key_Backspace);
    EXPECT_EQ(editor->m_grid->TextMatrix(1, 3).size(), 40001);
    Press(*editor, factfile::kOk);
    EXPECT_EQ(ReadBytes(path), "Note$" + value + "x$100$EndGame$ from the User\n");
}

TEST_F(FactEditorTest, AddAppendsThePicksToTheGridsRows) {
    CFactFile::SetConditionCatalog({{"EndGame", "KRKInLine", "TRUE", "0"}});
    std::vector<ConditionPickerRun> runs;
    // Takes the place of the real picker: it records what it was handed, sets the flag as edited
    // and returns the given facts with two more. The picks have no source and one has decimals, so
    // the grid's own formatting is tested too.
    conditionPicker.Replace([&](const ConditionPickerRun& run) {
        runs.push_back(run);
        g_bFactsEdited = true;
        FactTable facts = run.facts;
        facts.push_back({"KRKInLine", "TRUE", "85.000000", "EndGame"});
        facts.push_back({"Ext", "v", "70", "&extvar&"});
        return facts;
    });
    auto editor = OpenMemory({{"King2Rook", "3", "100.000000", "EndGame", " from the Rules"}});
    Press(*editor, factfile::kAdd);
    Press(*editor, factfile::kAdd);
    // One starting row and two picks from each of two Adds make five. The second pair repeats the
    // first, and the repeats are kept.
    EXPECT_EQ(Shown(*editor),
              (GridRows{kHeader, "EndGame|King2Rook|3|100", "EndGame|KRKInLine|TRUE|85",
                        "External Variable|Ext|v|70", "EndGame|KRKInLine|TRUE|85",
                        "External Variable|Ext|v|70"}));
    // Both entries are indexed below, so a missing run has to stop the test here.
    ASSERT_EQ(runs.size(), 2u);
    // Each Add offers the whole catalogue and the grid's rows in their saved form.
    EXPECT_EQ(runs[1].catalog, (ConditionCatalog{{"EndGame", "KRKInLine", "TRUE", "0"}}));
    // The saved form differs from what was handed in: the decimals are gone and " from the Rules"
    // has become " from the User".
    EXPECT_EQ(runs[0].facts, (FactTable{{"King2Rook", "3", "100", "EndGame", " from the User"}}));
    // The starting row plus the two picks of the first Add, so the second picker sees rows that
    // have not been stored yet.
    EXPECT_EQ(runs[1].facts.size(), 3u);
    EXPECT_TRUE(g_bFactsEdited);
    // Memory storage changes only with OK.
    EXPECT_EQ(CFactFile::GetFacts().size(), 1u);
}

// With no goal names stored, no row can match and all four stay. The flag is set all the same, so
// it records the command and not an actual change.
TEST_F(FactEditorTest, ClearActionBeforeAnyFileModeOpeningRemovesNothing) {
    auto editor = OpenMemory(kFacts);
    Press(*editor, factfile::kClearAction);
    GridRows expected{kHeader};
    expected.insert(expected.end(), kRows.begin(), kRows.end());
    EXPECT_EQ(Shown(*editor), expected);
    EXPECT_TRUE(g_bFactsEdited);
}

// The same resolution is used for both axes, and the rectangle is in pixels.
struct Placement {
    int dpi;
    QRect expected;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.dpi << " dpi";
}

class EditBoxPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(EditBoxPlacement, TruncatesEachCoordinate) {
    // There are 1440 twips to the inch. At 96 dpi a pixel is 15 twips, so 510 gives 34, plus the
    // origin's 10 makes 44. At 120 dpi it is 12 twips: 510 gives 42.5, cut to 42, and 255 gives
    // 21.25, cut to 21, so the corner is (52, 24). Rounding to nearest would put the left edge at
    // 53.
    const CellTwips cell{510, 255, 1500, 240};
    EXPECT_EQ(EditBoxOverCell(QPoint(10, 3), cell, GetParam().dpi, GetParam().dpi),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(FactEditor, EditBoxPlacement,
                         ::testing::Values(Placement{96, QRect(44, 20, 100, 16)},
                                           Placement{120, QRect(52, 24, 125, 20)}),
                         [](const ::testing::TestParamInfo<Placement>& case_) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the number is wrapped as "At96Dpi", not printed as "96
                             // dpi".
                             return "At" + std::to_string(case_.param.dpi) + "Dpi";
                         });

} // namespace
