// The explanation viewer on its template: file mode, memory mode and the shared storage.

#include "dialogs/Explanation.h"

#include "platform/AppFont.h"
#include "platform/LineList.h"
#include "resources/ExplanationTemplate.h"
#include "runtime/RuntimeState.h"
#include "support/DialogInput.h"
#include "support/TempFolder.h"
#include "support/TimeZone.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class ExplanationViewer : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRuntimeState();
        CExplanation::ResetStorage();
        SetApplicationFont();
    }
    void TearDown() override {
        CExplanation::ResetStorage();
        ResetRuntimeState();
    }

    static Lines Shown(bool inMemory) {
        CExplanation viewer;
        viewer.m_bInMemory = inMemory;
        viewer.show();
        Lines lines;
        for (int i = 0; i < viewer.m_listExplanation->Count(); ++i) {
            lines.push_back(viewer.m_listExplanation->Text(i).toStdString());
        }
        return lines;
    }

    ScopedTimeZone zone{"UTC0"};
    TempFolder folder;
};

TEST_F(ExplanationViewer, FileModeListsTheFolderFileAndTheLastRunsTimes) {
    folder.Write("Explanation.dat", "\r\n  King2Rook is <= 1 CNF 100 from the User\r\n"
                                    "Game is Safe CNF 100\r\n\r\nOverall CNF is 100\r\n\r\n");
    CExplanation::SetFolder(folder.Path().string());
    g_tStart = 1700000000;
    g_dwStartTicks = 1000;
    g_tEnd = 1700000003;
    g_dwEndTicks = 4250;
    EXPECT_EQ(Shown(false),
              (Lines{"  King2Rook is <= 1 CNF 100 from the User", "Game is Safe CNF 100", "",
                     "Overall CNF is 100", "", "", "Start Time : 14/11/23 : 22:13:20", "",
                     "End Time : 14/11/23 : 22:13:23", "", "Elapsed Time : 3.250 seconds"}));
    EXPECT_EQ(CExplanation::LastElapsedMs(), 3250);
}

// A file longer than the list shows: every line once and in order, only the first empty line
// dropped, the times after it; the keys reach the last entry and select it alone.
TEST_F(ExplanationViewer, ALongFileIsListedWholeAndItsLastEntryIsReachedByTheKeys) {
    std::string bytes;
    Lines expected;
    for (int i = 0; i < 3000; ++i) {
        const std::string line = i % 100 == 0 ? "" : "line " + std::to_string(i);
        bytes += line + "\n";
        if (i != 0) {
            expected.push_back(line);
        }
    }
    folder.Write("Explanation.dat", bytes);
    CExplanation::SetFolder(folder.Path().string());
    g_tStart = 1700000000;
    expected.insert(expected.end(), {"", "Start Time : 14/11/23 : 22:13:20"});

    CExplanation viewer;
    viewer.m_bInMemory = false;
    viewer.show();
    LineList& list = *viewer.m_listExplanation;
    Lines shown;
    for (int i = 0; i < list.Count(); ++i) {
        shown.push_back(list.Text(i).toStdString());
    }
    EXPECT_EQ(shown, expected);

    list.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&list, Qt::Key_Down); // the first key makes the first entry current
    QTest::keyClick(&list, Qt::Key_End);
    QTest::keyClick(&list, Qt::Key_Up);
    ASSERT_EQ(list.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list.selectionModel()->selectedRows()[0].row(), list.Count() - 2);
    EXPECT_EQ(list.model()->index(list.Count() - 2, 0).data().toString(), QStringLiteral(""));
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.currentIndex())));
}

struct NavigationCase {
    const char* name;
    std::vector<Qt::Key> keys; // pressed in the list after it took the focus
    int selected;              // the one selected row after them
};

void PrintTo(const NavigationCase& c, std::ostream* os) {
    *os << c.name;
}

class ExplanationNavigation : public ExplanationViewer,
                              public ::testing::WithParamInterface<NavigationCase> {
protected:
    // 100 lines "line 0" ... "line 99" in memory mode; the list has the focus.
    void SetUp() override {
        ExplanationViewer::SetUp();
        ExplanationList lines;
        for (int i = 0; i < 100; ++i) {
            lines.push_back("line " + std::to_string(i) + "\n");
        }
        CExplanation::SetLines(lines);
        viewer.m_bInMemory = true;
        viewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        list().setFocus(Qt::TabFocusReason);
    }

    LineList& list() { return *viewer.m_listExplanation; }

    // The rows selected, each once; the current one is among them and in view.
    std::vector<int> SelectedRows() {
        std::vector<int> rows;
        for (const QModelIndex& index : list().selectionModel()->selectedIndexes()) {
            rows.push_back(index.row());
        }
        if (rows.size() == 1) {
            EXPECT_EQ(list().currentIndex().row(), rows[0]);
            EXPECT_TRUE(
                list().viewport()->rect().contains(list().visualRect(list().currentIndex())))
                << "row " << rows[0] << " is out of view";
        }
        return rows;
    }

    CExplanation viewer;
};

// The keys of a single-selection list box: one row selected, moved by the arrows, Home and End
// and by a page of the rows in view (11 of them), stopping at either end. The focus makes the
// first row current without selecting it.
TEST_P(ExplanationNavigation, KeysMoveTheOneSelectedRow) {
    for (const Qt::Key key : GetParam().keys) {
        QTest::keyClick(&list(), key);
    }
    EXPECT_EQ(SelectedRows(), std::vector<int>{GetParam().selected});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ExplanationNavigation,
    ::testing::Values(
        NavigationCase{"DownMovesOnFromTheFirstRow", {Qt::Key_Down}, 1},
        NavigationCase{"DownMovesOneRow", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 3},
        NavigationCase{"UpStopsAtTheTop", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, 0},
        NavigationCase{"EndSelectsTheLastRow", {Qt::Key_End}, 99},
        NavigationCase{"DownStopsAtTheBottom", {Qt::Key_End, Qt::Key_Down}, 99},
        NavigationCase{"HomeSelectsTheFirstRow", {Qt::Key_End, Qt::Key_Up, Qt::Key_Home}, 0},
        NavigationCase{"PageDownMovesAPage", {Qt::Key_Down, Qt::Key_PageDown}, 12},
        NavigationCase{"TwoPagesDown", {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageDown}, 23},
        NavigationCase{"PageUpMovesAPage", {Qt::Key_End, Qt::Key_PageUp}, 88},
        NavigationCase{"PageUpStopsAtTheTop", {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageUp}, 0},
        NavigationCase{"PageDownStopsAtTheBottom", {Qt::Key_End, Qt::Key_Up, Qt::Key_PageDown}, 99},
        NavigationCase{"RightKeepsTheRow", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}, 2},
        NavigationCase{"LeftKeepsTheRow", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left}, 2},
        NavigationCase{"TabLeavesTheList", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab}, 2}),
    [](const ::testing::TestParamInfo<NavigationCase>& case_) {
        return std::string(case_.param.name);
    });

// A click selects the row under the mouse alone; the arrows go on from there.
TEST_F(ExplanationNavigation, AClickSelectsTheRowUnderTheMouse) {
    QTest::keyClick(&list(), Qt::Key_End);
    const QRect row = list().visualRect(list().model()->index(list().Count() - 5, 0));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(SelectedRows(), std::vector<int>{95});
    QTest::keyClick(&list(), Qt::Key_Up);
    EXPECT_EQ(SelectedRows(), std::vector<int>{94});
    // Beyond the line's text, still on its row.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {},
                      QPoint(list().viewport()->width() - 3, row.center().y()));
    EXPECT_EQ(SelectedRows(), std::vector<int>{95});
}

// The focus leaves the list by Tab for "Cancel" and comes back by Shift+Tab.
TEST_F(ExplanationNavigation, TabMovesTheFocusBetweenTheListAndCancel) {
    QTest::keyClick(&list(), Qt::Key_Down);
    QTest::keyClick(&list(), Qt::Key_Tab);
    EXPECT_EQ(FocusedId(viewer), explanation::kCancel);
    QTest::keyClick(viewer.focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusedId(viewer), explanation::kList);
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
}

TEST_F(ExplanationViewer, NoFileAndNoRunGiveAnEmptyList) {
    CExplanation::SetFolder(folder.File("nowhere"));
    EXPECT_EQ(Shown(false), Lines{});
    EXPECT_EQ(Shown(true), Lines{});
}

TEST_F(ExplanationViewer, EachModeReadsOnlyItsOwnStorage) {
    folder.Write("Explanation.dat", "from the file\n");
    CExplanation::SetFolder(folder.Path().string());
    CExplanation::SetLines({"\n  from memory \n", "\n"});
    EXPECT_EQ(Shown(true), (Lines{"from memory", ""}));
    EXPECT_EQ(Shown(false), (Lines{"from the file"}));
    CExplanation::SetLines({"second\n"});
    EXPECT_EQ(Shown(true), (Lines{"second"}));
}

TEST_F(ExplanationViewer, IsBuiltFromItsTemplate) {
    CExplanation viewer;
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Explanation"));
    EXPECT_EQ(viewer.TemplateId(), 131);
    EXPECT_NE(viewer.ControlAs<QPushButton>(explanation::kCancel), nullptr);
    EXPECT_NE(viewer.ControlAs<LineList>(explanation::kList), nullptr);
}

// The list looks like a list box: a plain field of lines in the template font, no header and
// no grid; a line wider than the list is cut at its right edge, with nothing to scroll to.
TEST_F(ExplanationViewer, TheListLooksLikeAListBox) {
    CExplanation::SetLines({std::string(400, 'W') + "\n", "short\n"});
    CExplanation viewer;
    viewer.m_bInMemory = true;
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    LineList& list = *viewer.m_listExplanation;
    EXPECT_FALSE(list.horizontalHeader()->isVisible());
    EXPECT_FALSE(list.verticalHeader()->isVisible());
    EXPECT_FALSE(list.showGrid());
    EXPECT_EQ(QFontInfo(list.font()).pointSize(), TemplateFont().pointSize());
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).width(), list.viewport()->width());
    EXPECT_EQ(list.rowHeight(0), QFontMetrics(TemplateFont()).height());
}

struct CloseCase {
    const char* name;
    int focused; // the control that has the focus
    Qt::Key key;
    int result;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class ExplanationClosing : public ExplanationViewer,
                           public ::testing::WithParamInterface<CloseCase> {};

// The viewer has no OK button: Enter in the list closes it as its OK, Enter on "Cancel" and Esc
// as its Cancel.
TEST_P(ExplanationClosing, KeysCloseTheViewer) {
    CExplanation::SetLines({"first\n", "second\n"});
    CExplanation viewer;
    viewer.m_bInMemory = true;
    const int result = RunModal(viewer, [&] {
        QWidget* target = viewer.Control(GetParam().focused);
        target->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(viewer.focusWidget(), target);
        QTest::keyClick(target, GetParam().key);
    });
    EXPECT_EQ(result, GetParam().result);
    EXPECT_FALSE(viewer.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ExplanationClosing,
    ::testing::Values(
        CloseCase{"EnterInTheListIsOk", explanation::kList, Qt::Key_Return, IDOK},
        CloseCase{"KeypadEnterInTheListIsOk", explanation::kList, Qt::Key_Enter, IDOK},
        CloseCase{"EnterOnCancelIsCancel", explanation::kCancel, Qt::Key_Return, IDCANCEL},
        CloseCase{"EscapeInTheListIsCancel", explanation::kList, Qt::Key_Escape, IDCANCEL}),
    [](const ::testing::TestParamInfo<CloseCase>& case_) { return std::string(case_.param.name); });

} // namespace
