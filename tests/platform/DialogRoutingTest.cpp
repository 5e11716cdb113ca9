// Opening and closing dialogs: OnInitDialog, OK/Cancel/Esc/close box, Enter, commands.

#include "platform/Dialog.h"
#include "support/CaseNames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace style;

// Drives a dialog through its ways of opening and closing and counts which handlers run. Modal
// cases go through RunModal, which queues the user's action before the modal loop starts and
// supplies a way out if the action closes nothing. The other tests open the dialog with show, act
// on it directly and finish with EndDialog, which also ends the opening. The controls are chosen
// for the Enter key: edits that pass it on or keep it, and several default buttons competing for
// it.
constexpr ControlTemplate kControls[] = {
    {1002, ControlKind::Edit, "", 5, 5, 80, 12, Border | TabStop},
    {1003, ControlKind::Edit, "", 5, 20, 80, 30, Border | TabStop | MultiLine},
    {1004, ControlKind::Edit, "", 5, 55, 80, 30, Border | TabStop | MultiLine | WantReturn},
    {5, ControlKind::DefPushButton, "Add", 90, 5, 50, 14, TabStop | Disabled},
    {3, ControlKind::DefPushButton, "More", 90, 20, 50, 14, TabStop},
    {1, ControlKind::DefPushButton, "OK", 90, 40, 50, 14, TabStop},
    {2, ControlKind::PushButton, "Cancel", 90, 60, 50, 14, TabStop},
};
constexpr DialogTemplate kTemplate{901, "Routing", 150, 90, kControls};

class RecordingDialog : public Dialog {
public:
    // The base constructor has already built the controls, so the button can be connected here.
    RecordingDialog() : Dialog(kTemplate) { ConnectClicked(3, &RecordingDialog::OnMore); }

    int setterValue = 0;
    // This value and the next start as the opposite of what a proper opening records, so a hook
    // that never ran cannot pass for one that did.
    int valueSeenAtInit = -1;
    bool visibleAtInit = true;
    int inits = 0;
    int oks = 0;
    int cancels = 0;
    int mores = 0;
    bool endAtInit = false;
    bool okCloses = true;

protected:
    bool OnInitDialog() override {
        Dialog::OnInitDialog();
        ++inits;
        valueSeenAtInit = setterValue;
        visibleAtInit = isVisible();
        // Ends the dialog from inside its own initialisation, with a result that no button
        // produces.
        if (endAtInit) {
            EndDialog(7);
        }
        return true;
    }
    // Counts first, then decides: the base call is what closes the dialog, so leaving it out keeps
    // the dialog open.
    void OnOK() override {
        ++oks;
        if (okCloses) {
            Dialog::OnOK();
        }
    }
    void OnCancel() override {
        ++cancels;
        Dialog::OnCancel();
    }
    void OnMore() { ++mores; }
};

// Sends the event straight to the target and handles it before returning, so the widget needs
// neither focus nor an active window.
void PressKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Runs DoModal with `action` performed once the modal loop runs.
int RunModal(RecordingDialog& dialog, std::function<void()> action) {
    // A zero timer fires only once an event loop runs, which here is the one inside DoModal. The
    // dialog is the timer's context, so the call is dropped if the dialog is gone.
    QTimer::singleShot(0, &dialog, [&dialog, action] {
        action();
        if (dialog.isVisible()) { // the action did not close it: do not block the test
            // The result -1 matches none of the expected ones, so a route that fails to close
            // shows up as a wrong result and not as a hanging test.
            dialog.EndDialog(-1);
        }
    });
    return dialog.DoModal();
}

// One way to close the dialog, with the expected result of DoModal and the number of calls to OnOK
// and OnCancel.
struct CloseCase {
    const char* name;
    std::function<void(RecordingDialog&)> action;
    int result;
    int oks;
    int cancels;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogClosing : public ::testing::TestWithParam<CloseCase> {};

// Counting both handlers also catches a route that gives the right result through the wrong
// handler or calls it twice.
TEST_P(DialogClosing, EndsModalRunWithItsResult) {
    const CloseCase& c = GetParam();
    RecordingDialog dialog;
    const int result = RunModal(dialog, [&] { c.action(dialog); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.oks, c.oks);
    EXPECT_EQ(dialog.cancels, c.cancels);
    EXPECT_FALSE(dialog.isVisible());
}

// Return and the keypad's Enter are different keys in Qt, and both occur here. The multi-line edit
// 1003 has no WantReturn, so Enter goes to OK from there too.
INSTANTIATE_TEST_SUITE_P(
    Routes, DialogClosing,
    ::testing::Values(
        CloseCase{"OkButton", [](RecordingDialog& d) { d.ControlAs<QPushButton>(1)->click(); },
                  IDOK, 1, 0},
        CloseCase{"CancelButton", [](RecordingDialog& d) { d.ControlAs<QPushButton>(2)->click(); },
                  IDCANCEL, 0, 1},
        CloseCase{"Escape", [](RecordingDialog& d) { PressKey(d.Control(1002), Qt::Key_Escape); },
                  IDCANCEL, 0, 1},
        CloseCase{"CloseBox", [](RecordingDialog& d) { d.close(); }, IDCANCEL, 0, 1},
        CloseCase{"EnterInEditGoesToOk",
                  [](RecordingDialog& d) { PressKey(d.Control(1002), Qt::Key_Return); }, IDOK, 1,
                  0},
        CloseCase{"EnterInMultiLineEditGoesToOk",
                  [](RecordingDialog& d) { PressKey(d.Control(1003), Qt::Key_Enter); }, IDOK, 1,
                  0}),
    CaseNameField{});

TEST(DialogOpening, OnInitDialogRunsAfterSettersBeforeShowing) {
    RecordingDialog dialog;
    dialog.setterValue = 42;
    // Building the dialog must not initialise it yet, or values set between construction and
    // opening would come too late.
    EXPECT_EQ(dialog.inits, 0);
    const int result = RunModal(dialog, [&] { dialog.ControlAs<QPushButton>(2)->click(); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.inits, 1);
    EXPECT_EQ(dialog.valueSeenAtInit, 42);
    EXPECT_FALSE(dialog.visibleAtInit);
    // The modality can still be read after the run has ended.
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
}

TEST(DialogOpening, ShowRunsOnInitDialogOncePerOpening) {
    RecordingDialog dialog;
    dialog.show();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.inits, 1);
    // Hiding does not end an opening; only EndDialog does, so the count goes to 2 at the third
    // show and not at the second.
    dialog.hide();
    dialog.show(); // still the same opening
    EXPECT_EQ(dialog.inits, 1);
    dialog.EndDialog(IDOK);
    dialog.show();
    EXPECT_EQ(dialog.inits, 2);
    dialog.EndDialog(IDOK);
}

TEST(DialogOpening, EndDialogDuringInitEndsWithoutShowing) {
    RecordingDialog dialog;
    dialog.endAtInit = true;
    EXPECT_EQ(dialog.DoModal(), 7); // returns at once: no timer needed
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DialogCommands, OkThatDoesNotEndKeepsDialogOpen) {
    RecordingDialog dialog;
    dialog.okCloses = false;
    dialog.show();
    dialog.ControlAs<QPushButton>(1)->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.oks, 1);
    dialog.EndDialog(IDCANCEL);
}

TEST(DialogCommands, ConnectedButtonCallsItsHandler) {
    RecordingDialog dialog;
    dialog.show();
    dialog.ControlAs<QPushButton>(3)->click();
    EXPECT_EQ(dialog.mores, 1);
    EXPECT_TRUE(dialog.isVisible());
    dialog.EndDialog(IDCANCEL);
}

// The counterpart to 1003 in the closing cases: WantReturn on 1004 makes the edit keep the key, so
// OnOK is not called.
TEST(DialogCommands, EnterInWantReturnEditStaysInTheEdit) {
    RecordingDialog dialog;
    dialog.show();
    PressKey(dialog.Control(1004), Qt::Key_Return);
    EXPECT_EQ(dialog.oks, 0);
    EXPECT_TRUE(dialog.isVisible());
    dialog.EndDialog(IDCANCEL);
}

// OK wins although two other default buttons come before it in the template. Once it is hidden,
// the template order decides among those left.
TEST(DialogDefaultButton, PrefersOkThenFirstVisibleEnabledDefault) {
    RecordingDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.DefaultButton(), dialog.Control(1));
    EXPECT_TRUE(dialog.ControlAs<QPushButton>(1)->isDefault());
    dialog.Control(1)->hide();
    // Add (5) comes first but is disabled.
    EXPECT_EQ(dialog.DefaultButton(), dialog.Control(3));
    // Enter follows the current default button, so it now reaches More and its handler.
    PressKey(dialog.Control(1002), Qt::Key_Return);
    EXPECT_EQ(dialog.mores, 1);
    dialog.Control(3)->hide();
    // Only Add is left as a default button and it is disabled; Cancel is a plain push button and
    // does not step in.
    EXPECT_EQ(dialog.DefaultButton(), nullptr);
    dialog.EndDialog(IDCANCEL);
}

TEST(DialogOpening, DefaultFocusIsFirstVisibleEnabledTabStop) {
    RecordingDialog dialog;
    // Done before opening, so the first edit is out of the choice and the initial focus falls to
    // 1003, the next tab stop.
    dialog.Control(1002)->setEnabled(false);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.focusWidget(), dialog.Control(1003));
    dialog.EndDialog(IDCANCEL);
}

} // namespace
