// The main window opened offscreen: title, controls, default paths, commands and closing.

#include "app/KelvarothDlg.h"
#include "app/KelvarothApp.h"
#include "platform/AppFont.h"
#include "resources/MainWindowTemplate.h"
#include "runtime/RuntimeState.h"
#include "support/CaseNames.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace fs = std::filesystem;
using namespace mainwindow;

namespace {

// Counts the commands that reach the handlers.
class CountingDlg : public CKelvarothDlg {
public:
    // Control ids in the order the handlers ran, so a test can compare order and number of calls
    // at once.
    std::vector<int> commands;

protected:
    // Run arrives through OnOK. None of the overrides calls its base, so a click is recorded
    // without doing the command's work.
    void OnOK() override { commands.push_back(kRun); }
    void OnViewFacts() override { commands.push_back(kViewFacts); }
    void OnExplanation() override { commands.push_back(kExplanation); }
    void OnBrowseFactFile() override { commands.push_back(kBrowseFactFile); }
    void OnBrowseDataFile() override { commands.push_back(kBrowseDataFile); }
    void OnRunScheduled() override { commands.push_back(kRunScheduled); }
};

// Gives each test a temporary folder of its own as the current directory, because the window
// derives its default paths from there.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests change global flags and do not put them back; they rely on this reset and the
        // one in TearDown. It comes before any window is opened, since a recorded work folder is
        // kept by later windows.
        ResetRuntimeState();
        SetApplicationFont(); // as main sets it
        ASSERT_TRUE(folder.isValid());
        fs::current_path(folder.path().toStdString());
        // Read back from the system and not taken from folder.path(), because the two can differ
        // when the temporary path contains a symbolic link.
        workDir = fs::current_path().string();
    }
    void TearDown() override {
        // Leaves the temporary folder before QTemporaryDir removes it, which happens when the
        // fixture is destroyed after TearDown.
        fs::current_path(original);
        ResetRuntimeState();
    }

    std::vector<int> VisibleIds(const CKelvarothDlg& dlg) const {
        std::vector<int> visible;
        for (const ControlTemplate& control : MainWindowTemplate().controls) {
            // isVisibleTo asks whether the control would show with the dialog, so the result does
            // not depend on the dialog being on screen.
            if (dlg.Control(control.id)->isVisibleTo(&dlg)) {
                visible.push_back(control.id);
            }
        }
        return visible;
    }

    // Initialized when the fixture is constructed, before SetUp changes the directory.
    const fs::path original = fs::current_path();
    QTemporaryDir folder;
    std::string workDir;
};

TEST_F(MainWindow, OpensWithTitleDefaultPathsAndEmptyInputs) {
    CKelvarothDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), u"Tamsoril Project"_s); // until it opens
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), u"Tamsoril - Project_Kelvaroth"_s);
    EXPECT_EQ(g_pszWorkDir, workDir);
    EXPECT_EQ(dlg.m_strFactFile.toStdString(), workDir + "/Facts.cnf");
    EXPECT_EQ(dlg.ControlAs<QLineEdit>(kFactFile)->text().toStdString(), workDir + "/Facts.cnf");
    EXPECT_EQ(g_strDataFile, workDir + "/Kelvaroth.dat");
    EXPECT_FALSE(fs::exists(g_strDataFile)); // set whether or not the file exists
    EXPECT_FALSE(dlg.ControlAs<QCheckBox>(kUseFactFile)->isChecked());
    EXPECT_EQ(dlg.ControlAs<QLabel>(kStatus)->text(), u""_s);
    EXPECT_EQ(dlg.m_editFactFile, dlg.Control(kFactFile));
    EXPECT_EQ(dlg.m_btnRun, dlg.Control(kRun));
    EXPECT_EQ(dlg.m_btnRunScheduled, dlg.Control(kRunScheduled));
    dlg.EndDialog(IDCANCEL);
}

TEST_F(MainWindow, ControlsFollowTheTemplateInTabOrder) {
    CKelvarothDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(342, 112));
    QWidget* previous = nullptr;
    for (const ControlTemplate& control : MainWindowTemplate().controls) {
        SCOPED_TRACE(control.id);
        QWidget* widget = dlg.Control(control.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(),
                  QRect(DluToPixelsX(control.x), DluToPixelsY(control.y),
                        DluToPixelsX(control.width), DluToPixelsY(control.height)));
        // Labels and other controls that Tab passes over are checked for their place only;
        // previous stays at the last real tab stop.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previous != nullptr) {
                QWidget* next = previous->nextInFocusChain();
                // The focus chain also holds widgets that do not take Tab, so they are skipped.
                // The chain is a ring and contains widget, so the loop ends.
                while ((next->focusPolicy() & Qt::TabFocus) == 0) {
                    next = next->nextInFocusChain();
                }
                EXPECT_EQ(next, widget);
            }
            previous = widget;
        }
    }
    // The texts of the buttons fit their 50-unit width.
    for (int id : {kRun, kViewFacts, kExplanation, kClose}) {
        auto* button = dlg.ControlAs<QPushButton>(id);
        // The ampersand only marks the shortcut letter and is not drawn, so it is left out of the
        // width. text() returns a copy, so the button keeps its text. 6 pixels are kept free for
        // the border.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text().remove(u'&')),
                  button->width() - 6)
            << id;
    }
    dlg.EndDialog(IDCANCEL);
}

struct FlagCase {
    const char* name;
    bool factFileUi;
    bool explanationUi;
    // Swaps the two run buttons: kRun is hidden and kRunScheduled shows, last in the template
    // order.
    bool scheduled;
    std::vector<int> visible; // in template order
};

void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.name;
}

class MainWindowFlags : public MainWindow, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(MainWindowFlags, ShowsTheControlsTheFlagsAllow) {
    const FlagCase& c = GetParam();
    // Set before the window is built and shown, so that it opens with these flags.
    g_bFactFileUi = c.factFileUi;
    g_bExplanationUi = c.explanationUi;
    g_bScheduledMode = c.scheduled;
    CKelvarothDlg dlg;
    dlg.show();
    EXPECT_EQ(VisibleIds(dlg), c.visible);
    QApplication::setActiveWindow(&dlg);
    // Enter goes to the Run button that shows.
    EXPECT_EQ(dlg.DefaultButton(), dlg.Control(c.scheduled ? kRunScheduled : kRun));
    dlg.EndDialog(IDCANCEL);
}

// Each list is complete, so an extra visible control fails just as a missing one does. Without the
// fact file flag, the View Facts button goes together with the check box, the path field and its
// browse button.
INSTANTIATE_TEST_SUITE_P(
    Flags, MainWindowFlags,
    ::testing::Values(
        FlagCase{"Defaults",
                 true,
                 true,
                 false,
                 {kRun, kViewFacts, kExplanation, kClose, kUseFactFile, kFactFile, kBrowseFactFile,
                  kStatus}},
        FlagCase{"Scheduled",
                 true,
                 true,
                 true,
                 {kViewFacts, kExplanation, kClose, kUseFactFile, kFactFile, kBrowseFactFile,
                  kStatus, kRunScheduled}},
        FlagCase{"NoFactFileUi", false, true, false, {kRun, kExplanation, kClose, kStatus}},
        FlagCase{"NoExplanationUi",
                 true,
                 false,
                 false,
                 {kRun, kViewFacts, kClose, kUseFactFile, kFactFile, kBrowseFactFile, kStatus}},
        FlagCase{"Neither", false, false, false, {kRun, kClose, kStatus}}),
    CaseNameField{});

TEST_F(MainWindow, LaterDirectoryChangesChangeNothing) {
    CKelvarothDlg dlg;
    dlg.show();
    QTemporaryDir elsewhere;
    fs::current_path(elsewhere.path().toStdString());
    // The paths were fixed when the window opened and do not follow the process to another folder.
    EXPECT_EQ(g_pszWorkDir, workDir);
    EXPECT_EQ(g_strDataFile, workDir + "/Kelvaroth.dat");
    EXPECT_EQ(dlg.m_strFactFile.toStdString(), workDir + "/Facts.cnf");
    dlg.EndDialog(IDCANCEL);
    // A window opened later keeps the recorded folder too.
    CKelvarothDlg again;
    again.show();
    EXPECT_EQ(again.m_strFactFile.toStdString(), workDir + "/Facts.cnf");
    again.EndDialog(IDCANCEL);
}

// The separator is added whatever the folder ends with: "/" and "/Facts.cnf" give "//Facts.cnf".
TEST_F(MainWindow, FolderAtTheRootGivesADoubleSeparator) {
    fs::current_path("/");
    CKelvarothDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.m_strFactFile, u"//Facts.cnf"_s);
    EXPECT_EQ(g_strDataFile, "//Kelvaroth.dat");
    dlg.EndDialog(IDCANCEL);
}

TEST_F(MainWindow, FieldsReachTheMembersOnlyWhenReadBack) {
    CKelvarothDlg dlg;
    dlg.show();
    dlg.ControlAs<QCheckBox>(kUseFactFile)->click();
    dlg.ControlAs<QLineEdit>(kFactFile)->setText(u"mine.cnf"_s);
    // The click changed only the check box. The members keep their old values until
    // UpdateData(true) copies all fields into them.
    EXPECT_EQ(dlg.m_bUseFactFile, 0);
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_bUseFactFile, 1);
    EXPECT_EQ(dlg.m_strFactFile, u"mine.cnf"_s);
    dlg.m_strStatus = u"No Rules are satisfied"_s;
    // The other direction: false writes the members to the controls, so a changed status text
    // shows only after this call.
    dlg.UpdateData(false);
    EXPECT_EQ(dlg.ControlAs<QLabel>(kStatus)->text(), u"No Rules are satisfied"_s);
    dlg.EndDialog(IDCANCEL);
}

TEST_F(MainWindow, ButtonsReachTheirHandlersAndRunLeavesTheWindowOpen) {
    g_bScheduledMode = true; // shows button 3
    CountingDlg dlg;
    dlg.show();
    // In scheduled mode kRun is hidden, but click() works on a hidden button as long as it is
    // enabled, so both run buttons can be tested in one pass.
    for (int id : {kRun, kViewFacts, kExplanation, kBrowseFactFile, kRunScheduled}) {
        dlg.ControlAs<QPushButton>(id)->click();
    }
    EXPECT_EQ(dlg.commands,
              std::vector<int>({kRun, kViewFacts, kExplanation, kBrowseFactFile, kRunScheduled}));
    EXPECT_TRUE(dlg.isVisible());
    dlg.EndDialog(IDCANCEL);
}

TEST_F(MainWindow, RunAndEnterLeaveTheWindowOpen) {
    // The real class and not CountingDlg, so its own OnOK runs and must not close the window as
    // the OK of a dialog usually does.
    CKelvarothDlg dlg;
    dlg.show();
    dlg.ControlAs<QPushButton>(kRun)->click();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dlg.Control(kFactFile), &enter);
    EXPECT_TRUE(dlg.isVisible());
    dlg.EndDialog(IDCANCEL);
}

struct CloseCase {
    const char* name;
    // Called while the modal loop is running, with the dialog that has to close.
    std::function<void(CKelvarothDlg&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class MainWindowClosing : public MainWindow, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MainWindowClosing, EndsTheModalRunWithCancel) {
    CKelvarothDlg dlg;
    // Queued before DoModal, which blocks until the dialog ends. With dlg as context object the
    // timer is dropped if the dialog is gone.
    QTimer::singleShot(0, &dlg, [&dlg] {
        // GetParam() is static, so the lambda can call it without capturing the test.
        GetParam().close(dlg);
        if (dlg.isVisible()) {
            dlg.EndDialog(-1); // not closed: fail without blocking
        }
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Three ways out with one result: the Close button, Escape pressed in a field, and the window's
// own close box.
INSTANTIATE_TEST_SUITE_P(
    Routes, MainWindowClosing,
    ::testing::Values(CloseCase{"CloseButton",
                                [](CKelvarothDlg& d) {
                                    d.ControlAs<QPushButton>(kClose)->click();
                                }},
                      CloseCase{"Escape",
                                [](CKelvarothDlg& d) {
                                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape,
                                                     Qt::NoModifier);
                                    QApplication::sendEvent(d.Control(kFactFile), &escape);
                                }},
                      CloseCase{"CloseBox", [](CKelvarothDlg& d) { d.close(); }}),
    CaseNameField{});

TEST_F(MainWindow, StartUpRunsTheMainWindowUntilItCloses) {
    bool sawMainWindow = false;
    // InitInstance runs the window and returns only after it has closed, so the look at it has to
    // be queued first.
    QTimer::singleShot(0, [&sawMainWindow] {
        auto* dlg = qobject_cast<CKelvarothDlg*>(QApplication::activeModalWidget());
        // No parent means that the main window was opened as a top-level window of its own.
        sawMainWindow = dlg != nullptr && dlg->parentWidget() == nullptr;
        if (dlg != nullptr) {
            // Closes the window, without which InitInstance would not return.
            dlg->ControlAs<QPushButton>(kClose)->click();
        }
    });
    CKelvarothApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(sawMainWindow);
    EXPECT_EQ(g_pszWorkDir, workDir);
}

} // namespace
