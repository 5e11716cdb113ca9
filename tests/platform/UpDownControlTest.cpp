// The up-down control and its buddy edit.

#include "platform/UpDownControl.h"
#include "platform/Dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace style;

// The order matters: the edit 1008 stands before 1009, which takes it as its buddy through
// AutoBuddy. 1010 lacks that style and so shows that standing after an edit is not enough.
constexpr ControlTemplate kControls[] = {
    {1008, ControlKind::Edit, "", 5, 5, 20, 12, Border | Number | TabStop},
    {1009, ControlKind::UpDown, "Spin1", 26, 5, 11, 11, AutoBuddy | SetBuddyInt | ArrowKeys},
    {1010, ControlKind::UpDown, "", 40, 5, 11, 11, None},
};
constexpr DialogTemplate kTemplate{904, "Spin", 60, 30, kControls};

class UpDown : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here also keeps the test body from running, so the tests can use spin
        // without checking it.
        spin = dialog.ControlAs<UpDownControl>(1009);
        ASSERT_NE(spin, nullptr);
        edit = dialog.ControlAs<QLineEdit>(1008);
        spin->SetRange(0, 100);
    }
    void PressKey(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // The key goes to the edit, not to the spin control, because the arrow keys have to work
        // while the user is typing in the buddy.
        QApplication::sendEvent(edit, &press);
    }
    Dialog dialog{kTemplate};
    UpDownControl* spin = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(UpDown, AutoBuddyIsThePreviousEditOnlyWhenAsked) {
    EXPECT_EQ(spin->GetBuddy(), edit);
    EXPECT_EQ(dialog.ControlAs<UpDownControl>(1010)->GetBuddy(), nullptr);
}

TEST_F(UpDown, StepsWithinTheRangeAndWritesTheBuddy) {
    spin->SetPos(100);
    EXPECT_EQ(edit->text(), u"100"_s);
    spin->Step(1);
    EXPECT_EQ(spin->GetPos(), 100);
    // Text put into the edit directly becomes the new starting point: 5 goes up to 6, then down
    // twice to 4. The step of -10 stops at the lower limit 0.
    edit->setText(u"5"_s);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(edit->text(), u"6"_s);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(edit->text(), u"4"_s);
    spin->Step(-10);
    EXPECT_EQ(edit->text(), u"0"_s);
}

TEST_F(UpDown, WritesPlainDigitsAndClampsTypedValues) {
    spin->SetRange(0, 5000);
    spin->SetPos(1234);
    EXPECT_EQ(edit->text(), u"1234"_s);
    // The typed 9999 is first brought down to the limit 5000, and the step of -1 then gives 4999,
    // not 9998.
    edit->setText(u"9999"_s);
    spin->Step(-1);
    EXPECT_EQ(edit->text(), u"4999"_s);
    edit->setText(u""_s); // nothing readable: steps from the last position
    spin->Step(1);
    EXPECT_EQ(edit->text(), u"5000"_s);
}

} // namespace
