// Building a dialog from its template: widgets, geometry, order, names, lookup and styles.

#include "platform/Dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace style;

// Builds dialogs from one table of controls and compares the resulting widgets with its rows:
// class, position, name, state and tab order. The table mixes kinds and styles so that each test
// finds its case in it, such as a disabled check box, a hidden edit or a radio button without a
// tab stop. The conversion from dialog units is checked first against fixed numbers, because the
// geometry test later uses the same functions for its expected values. The dialogs are never
// shown, so the tests look at the state after construction.
constexpr ControlTemplate kControls[] = {
    {1, ControlKind::DefPushButton, "&OK", 7, 53, 50, 14, TabStop},
    {1001, ControlKind::StaticLeft, "Label", 3, 5, 40, 9, Group},
    {1002, ControlKind::Edit, "", 45, 3, 80, 12, Border | TabStop | AutoHScroll},
    {1003, ControlKind::ComboDropDownList, "", 45, 20, 80, 60, Sort | VScroll | TabStop},
    {1004, ControlKind::CheckBox, "Check", 3, 40, 50, 10, TabStop | Disabled},
    {1005, ControlKind::Edit, "", 130, 3, 60, 40, MultiLine | ReadOnly | Border | Hidden},
    {1006, ControlKind::ListBox, "", 130, 50, 60, 30, Border | VScroll | TabStop},
    {1007, ControlKind::GroupBox, "Group", 0, 0, 200, 90, None},
    {1008, ControlKind::RadioButton, "One", 3, 70, 30, 10, Group | TabStop},
    {1009, ControlKind::RadioButton, "Two", 35, 70, 30, 10, None},
    {1010, ControlKind::Picture, "", 90, 70, 20, 20, CenterImage},
    {1011, ControlKind::ComboDropDown, "", 45, 35, 80, 12, TabStop},
    {1012, ControlKind::Custom, "", 150, 90, 40, 20, TabStop},
    {2, ControlKind::PushButton, "Cancel", 62, 53, 50, 14, TabStop},
};

constexpr DialogTemplate kTemplate{900, "Test Dialog", 200, 110, kControls};

// The next control of the dialog that Tab can reach; the inner widgets of a control (a combo
// box's line edit, a list's viewport) and controls without focus are passed over.
QWidget* NextTabStop(const Dialog& dialog, QWidget* from) {
    QWidget* next = from->nextInFocusChain();
    // Qt's focus chain is a ring, so the walk ends at the latest when it is back at the start,
    // which is then returned. Only the focus policy is asked, not whether a control is enabled, so
    // disabled controls count as stops.
    while (next != from &&
           (next->parentWidget() != &dialog || (next->focusPolicy() & Qt::TabFocus) == 0)) {
        next = next->nextInFocusChain();
    }
    return next;
}

// Horizontal units are multiplied by 6/4 and vertical ones by 13/8, with the fraction dropped.
TEST(DialogUnits, UseBaseUnitsSixByThirteen) {
    EXPECT_EQ(DluToPixelsX(4), 6);
    EXPECT_EQ(DluToPixelsX(7), 10); // 10.5, fraction dropped
    EXPECT_EQ(DluToPixelsX(228), 342);
    EXPECT_EQ(DluToPixelsY(8), 13);
    EXPECT_EQ(DluToPixelsY(14), 22); // 22.75
    // 69 * 13 / 8 is 112.125, so 112.
    EXPECT_EQ(DluToPixelsY(69), 112);
}

TEST(DialogBuild, SizesWindowAndCaptionFromTemplate) {
    Dialog dialog(kTemplate);
    EXPECT_EQ(dialog.windowTitle(), u"Test Dialog"_s);
    // 200 units give 300 pixels across; 110 * 13 / 8 is 178.75, cut to 178.
    EXPECT_EQ(dialog.size(), QSize(300, 178));
    EXPECT_EQ(dialog.TemplateId(), 900);
}

// The checks are fatal only where the pointer is used on the next line; elsewhere a wrong class is
// reported and the rest still runs.
TEST(DialogBuild, CreatesEachKindAsItsWidgetClass) {
    Dialog dialog(kTemplate);
    EXPECT_NE(dialog.ControlAs<QPushButton>(1), nullptr);
    EXPECT_NE(dialog.ControlAs<QLabel>(1001), nullptr);
    EXPECT_NE(dialog.ControlAs<QLineEdit>(1002), nullptr);
    ASSERT_NE(dialog.ControlAs<QComboBox>(1003), nullptr);
    EXPECT_FALSE(dialog.ControlAs<QComboBox>(1003)->isEditable());
    EXPECT_NE(dialog.ControlAs<QCheckBox>(1004), nullptr);
    // MultiLine alone decides between the two edit classes: 1002 without it is a QLineEdit, 1005
    // with it a QPlainTextEdit.
    ASSERT_NE(dialog.ControlAs<QPlainTextEdit>(1005), nullptr);
    EXPECT_TRUE(dialog.ControlAs<QPlainTextEdit>(1005)->isReadOnly());
    EXPECT_NE(dialog.ControlAs<QListWidget>(1006), nullptr);
    EXPECT_NE(dialog.ControlAs<QGroupBox>(1007), nullptr);
    EXPECT_NE(dialog.ControlAs<QRadioButton>(1008), nullptr);
    EXPECT_NE(dialog.ControlAs<QLabel>(1010), nullptr);
    ASSERT_NE(dialog.ControlAs<QComboBox>(1011), nullptr);
    EXPECT_TRUE(dialog.ControlAs<QComboBox>(1011)->isEditable());
    // A Custom control has no fixed class to test for; it only has to exist, so that it can be
    // looked up and replaced.
    EXPECT_NE(dialog.Control(1012), nullptr);
    // Wrong class or unknown id: no control.
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1), nullptr);
    EXPECT_EQ(dialog.Control(4242), nullptr);
}

TEST(DialogBuild, PlacesControlsAtTemplateGeometryWithIdNames) {
    Dialog dialog(kTemplate);
    // Goes through the whole table, so a new row is covered without further work, hidden and
    // disabled controls included.
    for (const ControlTemplate& control : kControls) {
        SCOPED_TRACE(control.id);
        QWidget* widget = dialog.Control(control.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName(), QStringLiteral("id%1").arg(control.id));
        EXPECT_EQ(widget->parentWidget(), &dialog);
        // Each value is converted on its own: 1003 at 45, 20 lands at 67, 32, from 67.5 and 32.5.
        EXPECT_EQ(widget->x(), DluToPixelsX(control.x));
        EXPECT_EQ(widget->y(), DluToPixelsY(control.y));
        EXPECT_EQ(widget->width(), DluToPixelsX(control.width));
        if (qobject_cast<QComboBox*>(widget) == nullptr) {
            EXPECT_EQ(widget->height(), DluToPixelsY(control.height));
        } else { // closed height; the template's height includes the list
            // For 1003 the limit is 97 pixels, from 60 units. For 1011 it is only 19, from 12
            // units, so the closed box has to fit into that.
            EXPECT_LE(widget->height(), DluToPixelsY(control.height));
            EXPECT_GT(widget->height(), 0);
        }
    }
}

TEST(DialogBuild, AppliesHiddenDisabledAndTextStyles) {
    Dialog dialog(kTemplate);
    // isVisible would be false for all controls of a dialog that is not shown; isHidden tells
    // whether the control itself was hidden.
    EXPECT_TRUE(dialog.Control(1005)->isHidden());
    EXPECT_FALSE(dialog.Control(1002)->isHidden());
    EXPECT_FALSE(dialog.Control(1004)->isEnabled());
    EXPECT_TRUE(dialog.Control(1002)->isEnabled());
    // The "&" stays in the button's text, where Qt reads it as the shortcut marker.
    EXPECT_EQ(dialog.ControlAs<QPushButton>(1)->text(), u"&OK"_s);
    EXPECT_EQ(dialog.ControlAs<QLabel>(1001)->text(), u"Label"_s);
    EXPECT_TRUE(dialog.ControlAs<QLineEdit>(1002)->hasFrame());
    EXPECT_EQ(dialog.Control(1001)->focusPolicy(), Qt::NoFocus);
    // A radio button without TabStop can still take the focus by mouse, while the label above
    // takes none.
    EXPECT_EQ(dialog.Control(1009)->focusPolicy(), Qt::ClickFocus);
}

TEST(DialogBuild, TabOrderIsTemplateOrderOfFocusableControls) {
    Dialog dialog(kTemplate);
    // 1005 and 1009 have no tab stop; a disabled control keeps its place in the order.
    const std::vector<int> expected{1, 1002, 1003, 1004, 1006, 1008, 1011, 1012, 2};
    // Compares each control with its successor, so nine ids give eight pairs; the step from the
    // last back to the first is not checked.
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_EQ(NextTabStop(dialog, dialog.Control(expected[i])),
                  dialog.Control(expected[i + 1]));
    }
}

// Group on 1008 starts the group and 1009, without the flag, belongs to it; checking the second
// must therefore clear the first.
TEST(DialogBuild, RadioButtonsOfOneGroupAreExclusive) {
    Dialog dialog(kTemplate);
    auto* one = dialog.ControlAs<QRadioButton>(1008);
    auto* two = dialog.ControlAs<QRadioButton>(1009);
    one->setChecked(true);
    two->setChecked(true);
    EXPECT_FALSE(one->isChecked());
}

TEST(DialogBuild, ReplaceControlTakesPlaceNameAndTabOrder) {
    Dialog dialog(kTemplate);
    // Taken before the replacement, because afterwards the id leads to the new widget.
    const QRect where = dialog.Control(1012)->geometry();
    // Created without a parent; the replacement makes the dialog its parent, which then deletes
    // it.
    auto* grid = new QListWidget;
    EXPECT_EQ(dialog.ReplaceControl(1012, grid), grid);
    EXPECT_EQ(dialog.Control(1012), grid);
    EXPECT_EQ(grid->parentWidget(), &dialog);
    EXPECT_EQ(grid->geometry(), where);
    EXPECT_EQ(grid->objectName(), u"id1012"_s);
    EXPECT_EQ(NextTabStop(dialog, grid), dialog.Control(2));
    // Both neighbours are checked: the new widget must be reached from 1011 and lead on to 2, just
    // as the old one did.
    EXPECT_EQ(NextTabStop(dialog, dialog.Control(1011)), grid);
}

} // namespace
