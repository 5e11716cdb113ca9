// The fact editor and the explanation viewer opened by the main window's and the result
// window's buttons: the real windows on the working folder's files.

#include "RunFixture.h"

#include "dialogs/DialogRunners.h"
#include "dialogs/Explanation.h"
#include "dialogs/FactFile.h"
#include "platform/LineList.h"
#include "resources/ConsultationTemplate.h"
#include "resources/FactFileTemplate.h"
#include "resources/MainWindowTemplate.h"
#include "runtime/ConditionCatalog.h"
#include "support/DialogSeamGuards.h"
#include "support/GridInput.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// The editor and the viewer keep state behind static ResetStorage calls, so it would pass from one
// test to the next. It is cleared on both sides of each test, inside the base fixture's own set-up
// and tear-down.
class Openers : public MainWindowRun {
protected:
    void SetUp() override {
        MainWindowRun::SetUp();
        CFactFile::ResetStorage();
        CExplanation::ResetStorage();
    }
    void TearDown() override {
        CFactFile::ResetStorage();
        CExplanation::ResetStorage();
        MainWindowRun::TearDown();
    }

    // Row 0 is the heading row, so the facts start at row 1, with the name in column 2. A grid
    // without facts gives an empty list.
    static std::vector<std::string> GridNames(const CFactFile& editor) {
        std::vector<std::string> names;
        for (int row = 1; row < editor.m_grid->Rows(); ++row) {
            names.push_back(editor.m_grid->TextMatrix(row, 2).toStdString());
        }
        return names;
    }

    static std::vector<std::string> Listed(const CExplanation& viewer) {
        return Lines(viewer.m_listExplanation);
    }

    // Replaces the text of a cell through the edit box and presses OK.
    static void EditAndConfirm(CFactFile& editor, int row, int col, const QString& text) {
        // The click must come first, since the edit box works on the cell just chosen. Selecting
        // its whole text makes the typed keys replace the old value instead of joining it.
        ClickCell(*editor.m_grid, row, col);
        editor.m_edit->selectAll();
        QTest::keyClicks(editor.m_edit, text);
        QTest::mouseClick(editor.ControlAs<QPushButton>(IDOK), Qt::LeftButton);
    }

    // The real windows unless a test replaces them.
    ScopedFactEditor factEditor{nullptr};
    // As members, both guards last until the fixture is destroyed, which is after TearDown has
    // run.
    ScopedExplanationViewer explanationViewer{nullptr};
};

TEST_F(Openers, MainWindowViewFactsEditsTheWorkingFoldersFactsFile) {
    WriteFile(Path("Facts.cnf"), "King2Rook$1$100.000000$EndGame\nGame$Safe$100.000000$EndGame\n");
    // A path typed while "Use Fact File" is not ticked must play no part, which the edited
    // Facts.cnf below confirms.
    dlg.ControlAs<QLineEdit>(mainwindow::kFactFile)->setText(u"/elsewhere/other.cnf"_s);
    std::vector<std::string> shown;
    // The action has to be in place before the button is clicked, because the click returns only
    // when the modal window has closed.
    const ModalAction onModal([&](QDialog& modal) {
        CFactFile* editor = As<CFactFile>(modal);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->m_bInMemory);
        EXPECT_EQ(editor->parent(), nullptr);
        // Clear Action knows the goal's name.
        QTest::mouseClick(editor->ControlAs<QPushButton>(factfile::kClearAction), Qt::LeftButton);
        // The names are read after Clear Action has dropped the Game row and before the edit, so
        // one name is left.
        shown = GridNames(*editor);
        EditAndConfirm(*editor, 1, 4, u"80"_s);
    });
    dlg.ControlAs<QPushButton>(mainwindow::kViewFacts)->click();
    EXPECT_EQ(shown, std::vector<std::string>{"King2Rook"});
    // Column 4 is the certainty, so 100.000000 becomes 80. Saving also drops the cleared Game line
    // and marks the fact as the user's.
    EXPECT_EQ(ReadFile(Path("Facts.cnf")), "King2Rook$1$80$EndGame$ from the User\n");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Openers, MainWindowViewFactsWithUseFactFileOpensTheTypedPath) {
    WriteFile(Path("mine.cnf"), "KRKInLine$TRUE$90$EndGame\n");
    WriteFile(Path("Facts.cnf"), "Game$Safe$100$EndGame\n");
    UseFactFile(QString::fromStdString(Path("mine.cnf")));
    std::vector<std::string> shown;
    const ModalAction onModal([&](QDialog& modal) {
        // If some other window opens, nothing is copied and the comparison after the click fails
        // on the empty list.
        if (CFactFile* editor = As<CFactFile>(modal)) {
            shown = GridNames(*editor);
        }
    });
    dlg.ControlAs<QPushButton>(mainwindow::kViewFacts)->click();
    EXPECT_EQ(shown, std::vector<std::string>{"KRKInLine"});
    EXPECT_EQ(ReadFile(Path("mine.cnf")), "KRKInLine$TRUE$90$EndGame\n"); // cancelled
}

TEST_F(Openers, MainWindowViewFactsRefusesOnlyAnEmptyTypedPath) {
    std::vector<FactEditorRun> runs; // a fake: a wrong refusal would otherwise block the test
    factEditor.Replace([&](const FactEditorRun& run) {
        runs.push_back(run);
        // The fake hands the facts back unchanged, as if the user had altered nothing.
        return run.facts;
    });
    UseFactFile(u""_s);
    dlg.ControlAs<QPushButton>(mainwindow::kViewFacts)->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"Enter the Path for Facts"_s);
    EXPECT_EQ(messages[0].caption, u"Error"_s);
    EXPECT_EQ(dlg.focusWidget(), dlg.Control(mainwindow::kFactFile));
    EXPECT_TRUE(runs.empty());

    // Two spaces are not an empty path: the text reaches the editor untrimmed. The refused click
    // recorded no run, so this one is runs[0].
    UseFactFile(u"  "_s);
    dlg.ControlAs<QPushButton>(mainwindow::kViewFacts)->click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].factsPath, "  ");
    EXPECT_EQ(runs[0].goalNames, std::vector<std::string>{"Game"});
    EXPECT_EQ(runs[0].catalog, GetConditionCatalog());
    // The count is still the one from the refused click, so the second click raised no message.
    EXPECT_EQ(messages.size(), 1u);
}

struct OddFolderCase {
    const char* name;
    bool useFactFile; // ticked with the default path left in the field
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its output
// instead of the struct's raw bytes.
void PrintTo(const OddFolderCase& c, std::ostream* os) {
    *os << c.name;
}

class OddFolderViewFacts : public Openers, public ::testing::WithParamInterface<OddFolderCase> {};

// A working folder whose name is not UTF-8: "View Facts" edits the default facts file under
// its real name, whether "Use Fact File" names it or not, and keeps a fact name's own bytes.
TEST_P(OddFolderViewFacts, EditsTheDefaultFactsFileUnderItsRealName) {
    // In UTF-8 the byte E9 opens a three-byte sequence. Nothing valid follows it here, so the
    // folder's name cannot go through a QString and come back the same.
    const std::string odd = Path("lat\xe9");
    std::filesystem::create_directory(odd);
    std::filesystem::current_path(odd);
    // Emptied after the current folder has changed and before the window is built, so that the
    // earlier folder's path does not linger.
    g_pszWorkDir.clear();
    WriteFile(odd + "/Facts.cnf", "Caf\xe9$3$100$EndGame\nKing2Rook$1$100.000000$EndGame\n");

    // The fixture's own window was built before the folder changed, so this test needs a new one.
    RunnableDlg window;
    window.show();
    if (GetParam().useFactFile) {
        QTest::mouseClick(window.ControlAs<QCheckBox>(mainwindow::kUseFactFile), Qt::LeftButton);
    }
    std::vector<std::string> shown;
    const ModalAction onModal(
        [&](QDialog& modal) {
            if (CFactFile* editor = As<CFactFile>(modal)) {
                shown = GridNames(*editor);
                // Row 2 is King2Rook. Row 1, the name with the odd byte, is left alone so that its
                // bytes can be checked after the save.
                EditAndConfirm(*editor, 2, 4, u"80"_s);
            }
        },
        &window);
    QTest::mouseClick(window.ControlAs<QPushButton>(mainwindow::kViewFacts), Qt::LeftButton);
    window.EndDialog(IDCANCEL);

    // The bytes EF BF BD are U+FFFD in UTF-8: the grid shows the replacement character where the
    // file holds E9.
    EXPECT_EQ(shown, (std::vector<std::string>{"Caf\xef\xbf\xbd", "King2Rook"}));
    // The name the editor did not touch keeps its bytes, so Run still reads it as written.
    EXPECT_EQ(ReadFile(odd + "/Facts.cnf"), "Caf\xe9$3$100$EndGame$ from the User\n"
                                            "King2Rook$1$80$EndGame$ from the User\n");
    EXPECT_TRUE(messages.empty());
    // A default-built directory_iterator is the end, so the distance is the number of entries,
    // here Facts.cnf alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(odd),
                            std::filesystem::directory_iterator()),
              1); // no file under the name with U+FFFD
}

INSTANTIATE_TEST_SUITE_P(Openers, OddFolderViewFacts,
                         ::testing::Values(OddFolderCase{"UseFactFileTicked", true},
                                           OddFolderCase{"UseFactFileNotTicked", false}),
                         [](const ::testing::TestParamInfo<OddFolderCase>& case_) {
                             // The name becomes part of the test's name, so a case may use only
                             // letters, digits and underscores.
                             return std::string(case_.param.name);
                         });

TEST_F(Openers, MainWindowExplanationShowsTheWorkingFoldersFile) {
    WriteFile(Path("Explanation.dat"), "\nKRKInLine is FALSE CNF 100 from the User\n\n");
    UseFactFile(u"/elsewhere/other.cnf"_s); // plays no part
    std::vector<std::string> shown;
    const ModalAction onModal([&](QDialog& modal) {
        if (CExplanation* viewer = As<CExplanation>(modal)) {
            EXPECT_FALSE(viewer->m_bInMemory);
            shown = Listed(*viewer);
        }
    });
    dlg.ControlAs<QPushButton>(mainwindow::kExplanation)->click();
    // The file's leading empty line is not listed, while the empty line after the fact is kept as
    // an entry.
    EXPECT_EQ(shown, (std::vector<std::string>{"KRKInLine is FALSE CNF 100 from the User", ""}));
}

TEST_F(Openers, ResultWindowButtonsOpenTheRunsFactsAndExplanation) {
    AnswerSafe();
    now = 1700000000;
    dlg.Run();
    const std::vector<CConsultation*> windows = ResultWindows();
    ASSERT_EQ(windows.size(), 1u);

    std::vector<std::string> names;
    const ModalAction onEditor([&](QDialog& modal) {
        if (CFactFile* editor = As<CFactFile>(modal)) {
            EXPECT_FALSE(editor->m_bInMemory);
            names = GridNames(*editor);
        }
    });
    windows[0]->ControlAs<QPushButton>(consultation::kViewFacts)->click();
    // The run's facts are the seven attributes followed by the goal, Game, which the run itself
    // concluded.
    EXPECT_EQ(names,
              (std::vector<std::string>{"King2Knight", "King2Rook", "Knight2WKing", "KRKInLine",
                                        "Rook2WKing", "RookOnKing", "RookOnKnight", "Game"}));

    std::vector<std::string> lines;
    const ModalAction onViewer([&](QDialog& modal) {
        if (CExplanation* viewer = As<CExplanation>(modal)) {
            lines = Listed(*viewer);
        }
    });
    windows[0]->ControlAs<QPushButton>(consultation::kExplanation)->click();
    // This must stop the test on a short list: size() is unsigned, so with five lines size() - 6
    // would wrap round to a huge index.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines.front(), "King2Knight is <= 1 CNF 100 from the User");
    // The start and the end of the run, in local time, and the ticks between them.
    EXPECT_EQ(lines[lines.size() - 6], "");
    // Only the 13 characters of the label are compared, since the rest depends on the local time
    // zone. The End Time label below has 11.
    EXPECT_EQ(lines[lines.size() - 5].substr(0, 13), "Start Time : ");
    EXPECT_EQ(lines[lines.size() - 3].substr(0, 11), "End Time : ");
    // The division drops the remainder, so 2500 ticks would read "2.000 seconds".
    EXPECT_EQ(lines.back(),
              "Elapsed Time : " + std::to_string((g_dwEndTicks - g_dwStartTicks) / 1000) +
                  ".000 seconds");
}

} // namespace
