// The fact editor's OK and Cancel: the rows written to the file or handed back, and what a
// failed write keeps.

#include "FactFileFixture.h"

#include "support/GridInput.h"

#include <QLineEdit>
#include <QTest>

#include <filesystem>

namespace {

// The form a consultation writes: four fields, the CNF with six decimals and, in the first two
// rows, a blank at the end of the value. The Ext row brings a fraction and the &ExtVar& marker,
// the two places where a save could alter more than it should.
const std::string kConsultationFile = "King2Knight$1 $100.000000$EndGame\n"
                                      "KRKInLine$FALSE $100.000000$EndGame\n"
                                      "Ext$7$92.500000$&ExtVar&\n"
                                      "Game$Safe$100.000000$EndGame\n";
// The same rows after a save: the CNF is a whole number and the source is a fifth field. The
// fraction of 92.500000 is dropped, while "1 " keeps its blank and &ExtVar& stays as it is.
const std::string kSavedConsultationFile = "King2Knight$1 $100$EndGame$ from the User\n"
                                           "KRKInLine$FALSE $100$EndGame$ from the User\n"
                                           "Ext$7$92$&ExtVar&$ from the User\n"
                                           "Game$Safe$100$EndGame$ from the User\n";

// Saves twice because the first OK changes the form and the second must not. The second read meets
// whole CNFs and a fifth field, and would spoil the file if the source were added again.
TEST_F(FactEditorTest, OkRewritesAConsultationsFileInTheEditorsForm) {
    const std::string path = folder.Write("Facts.cnf", kConsultationFile);
    auto editor = OpenFile(path);
    Press(*editor, factfile::kOk);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->result(), IDOK);
    EXPECT_EQ(ReadBytes(path), kSavedConsultationFile);
    // Saved again, the file stays byte for byte as it is.
    auto again = OpenFile(path);
    Press(*again, factfile::kOk);
    EXPECT_EQ(ReadBytes(path), kSavedConsultationFile);
    EXPECT_FALSE(g_bFactsEdited);
    EXPECT_TRUE(boxes.empty());
}

// An empty grid is a valid result: OK cuts the existing file to zero bytes instead of leaving the
// old facts in it.
TEST_F(FactEditorTest, OkOnAnEmptyGridOrANewFileWritesAnEmptyFile) {
    const std::string path = folder.Write("Facts.cnf", kConsultationFile);
    auto cleared = OpenFile(path);
    Press(*cleared, factfile::kClearFacts);
    Press(*cleared, factfile::kOk);
    EXPECT_EQ(ReadBytes(path), "");

    // Nothing exists under this path yet, so the file found below was created by the editor.
    const std::string fresh = folder.File("new.cnf");
    auto created = OpenFile(fresh);
    Press(*created, factfile::kOk);
    EXPECT_TRUE(std::filesystem::is_regular_file(fresh));
    EXPECT_EQ(ReadBytes(fresh), "");
}

// The third field shows that the CNF is cut, not rounded: 87.5 gives 87, and an empty CNF stays
// empty instead of becoming 0. The cluster becomes the marker whatever its case, but a blank at
// its end prevents the match. A row of empty fields is kept and also gets the source.
TEST_F(FactEditorTest, OkInMemoryHandsBackTheRowsWithTheMarkerAndTheUserSource) {
    auto editor = OpenMemory({{"a", " 1 ", "87.5", "external VARIABLE"},
                              {"b", "2", "", "External Variable "},
                              {"", "", "", ""}});
    Press(*editor, factfile::kOk);
    EXPECT_EQ(CFactFile::GetFacts(),
              (FactTable{{"a", " 1 ", "87", "&ExtVar&", " from the User"},
                         {"b", "2", "", "External Variable ", " from the User"},
                         {"", "", "", "", " from the User"}}));
    EXPECT_FALSE(g_bFactsEdited);
}

// Cancel must leave two stores alone: the table handed in through SetFacts, which GetFacts still
// returns with its decimals and its source, and the file on disk.
TEST_F(FactEditorTest, CancelDropsTheEditsAndClearsTheEditedFlag) {
    const FactTable facts{{"a", "1", "10.000000", "C", " from the Rules"}};
    // Set beforehand, so that the check after Cancel does not merely see the value left by the
    // reset.
    g_bFactsEdited = true;
    auto memory = OpenMemory(facts);
    Press(*memory, factfile::kClearFacts);
    Press(*memory, factfile::kCancel);
    EXPECT_EQ(memory->result(), IDCANCEL);
    EXPECT_EQ(CFactFile::GetFacts(), facts);
    EXPECT_FALSE(g_bFactsEdited);

    const std::string path = folder.Write("Facts.cnf", kConsultationFile);
    auto file = OpenFile(path);
    Press(*file, factfile::kDelete);
    // Without this the next check would prove nothing, as the flag was already false after the
    // first editor.
    ASSERT_TRUE(g_bFactsEdited);
    file->reject(); // Esc and the close box
    EXPECT_FALSE(g_bFactsEdited);
    EXPECT_EQ(ReadBytes(path), kConsultationFile);
    // The facts are static storage shared by the editors, and an editor working on a file leaves
    // what the memory editor stored there.
    EXPECT_EQ(CFactFile::GetFacts(), facts);
}

TEST_F(FactEditorTest, AFailedWriteIsReportedAndTheEditorStaysOpenWithItsRows) {
    // Stands in for the picker window: it returns the facts it was given plus one row, so Add
    // gives each editor a row that could be lost.
    conditionPicker.Replace([](const ConditionPickerRun& run) {
        FactTable facts = run.facts;
        facts.push_back({"King2Rook", "3", "90", "EndGame"});
        return facts;
    });
    // Two ways for the write to fail: the parent folder is missing, or a folder already has the
    // file's name.
    std::filesystem::create_directory(folder.File("folder.cnf"));
    for (const std::string& path : {folder.File("missing/Facts.cnf"), folder.File("folder.cnf")}) {
        // Emptied before the editor opens, so the single box counted below also proves that
        // opening such a path reports nothing.
        boxes.clear();
        auto editor = OpenFile(path);
        Press(*editor, factfile::kAdd);
        Press(*editor, factfile::kOk);
        ASSERT_EQ(boxes.size(), 1u) << path;
        EXPECT_EQ(boxes[0].text.toStdString(), "The facts could not be written to " + path);
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(boxes[0].owner, editor.get());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(Shown(*editor), (GridRows{kHeader, "EndGame|King2Rook|3|90"}));
        Press(*editor, factfile::kCancel);
        EXPECT_FALSE(editor->isVisible());
    }
    // The failed write must not create the missing parent folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("folder.cnf")));
}

} // namespace

// A file longer than the grid shows: every line fills one row, in order and only once, a row far
// down is reached by the keyboard and edited in place, and OK writes every other row unchanged.
TEST_F(FactEditorTest, ALongFileIsShownWholeAndAFarRowIsEditedInPlace) {
    constexpr int kLines = 1000;
    std::string bytes;
    std::string saved;
    for (int i = 0; i < kLines; ++i) {
        const std::string fields = "Name" + std::to_string(i) + "$" + std::to_string(i % 7);
        bytes += fields + "$" + std::to_string(i % 101) + ".000000$EndGame\n";
        saved += (i == 700 ? "Name700$edited" : fields) + "$" + std::to_string(i % 101) +
                 "$EndGame$ from the User\n";
    }
    const std::string path = folder.Write("Facts.cnf", bytes);
    auto editor = OpenFile(path);
    FlexGrid& grid = *editor->m_grid;
    ASSERT_EQ(grid.Rows(), kLines + 1);
    EXPECT_EQ(grid.TextMatrix(kLines, 2), QStringLiteral("Name999"));

    ClickCell(grid, 1, 3);
    grid.setFocus(Qt::MouseFocusReason);
    // Row 0 is the header, so line i stands in grid row i + 1. From row 1, 700 key presses lead to
    // row 701, which holds Name700; the model leaves out the header and calls it row 700.
    for (int row = 1; row < 701; ++row) {
        QTest::keyClick(&grid, Qt::Key_Down);
    }
    ASSERT_EQ(grid.Row(), 701);
    EXPECT_EQ(editor->m_edit->text(), QStringLiteral("0"));
    // The row is scrolled into sight and the edit box lies over its cell.
    const QRect cell = grid.visualRect(grid.model()->index(700, 2));
    EXPECT_TRUE(grid.viewport()->rect().contains(cell));
    // The cell's rectangle is relative to the viewport, so the positions of the viewport and the
    // grid are added to reach the coordinates of the edit box. The box is one pixel wider and
    // higher than the cell.
    EXPECT_EQ(editor->m_edit->geometry(),
              cell.translated(grid.pos() + grid.viewport()->pos()).adjusted(0, 0, 1, 1));
    // The typing has to replace the "0"; without the selection it would be added to it.
    editor->m_edit->selectAll();
    QTest::keyClicks(editor->m_edit, QStringLiteral("edited"));
    // OK is pressed while the edit box still lies over the cell, so the typed text must reach the
    // row without Enter or a move to another row.
    Press(*editor, factfile::kOk);
    EXPECT_EQ(ReadBytes(path), saved);
}
