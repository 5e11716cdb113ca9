// An editable combo box reports only the user's picks from its list; a text typed into its
// field stays as typed, whatever item it matches.

#include "platform/Dialog.h"
#include "platform/ListControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace style;

// Tells the user's picks in an editable combo box apart from text that merely matches an item, by
// counting the box's activated signals. The fixture fills the list, selects the first item, shows
// the dialog and focuses the box before each test body. One parameterized test types texts and
// leaves the field in different ways, expecting no signal; the other picks by arrow key and by
// mouse, and shows that real picks are counted.
constexpr int kCombo = 1;
constexpr int kButton = 2;

// The button gives Tab and the mouse click somewhere to move the focus. The strings are added in
// alphabetical order already, so with Sort the indexes are still 0 Alpha, 1 Beta, 2 Gamma.
constexpr ControlTemplate kControls[] = {
    {kCombo, ControlKind::ComboDropDown, "", 0, 0, 80, 50, Sort | TabStop},
    {kButton, ControlKind::PushButton, "Other", 0, 60, 40, 14, TabStop},
};
constexpr DialogTemplate kTemplate{904, "Picks", 100, 80, kControls};

class ComboPicks : public ::testing::Test {
protected:
    void SetUp() override {
        for (const QString& text : {u"Alpha"_s, u"Beta"_s, u"Gamma"_s}) {
            AddString(combo, text);
        }
        // Selecting from code does not emit activated, so the spy still stands at zero when a test
        // starts.
        combo.setCurrentIndex(0);
        dialog.show();
        // Key and mouse events need a window that is really on screen. A failure here is fatal in
        // SetUp, so the test body is skipped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        combo.setFocus();
    }

    // The declaration order matters: the dialog must exist before the reference to its combo box
    // is bound, and the box before the spy connects to it.
    Dialog dialog{kTemplate};
    QComboBox& combo = *dialog.ControlAs<QComboBox>(kCombo);
    QSignalSpy picks{&combo, &QComboBox::activated};
};

// How the user leaves the field after typing.
struct FinishCase {
    const char* name;
    std::function<void(Dialog&)> finish;
};

// Lets a failure message show the case's name instead of the raw bytes of the struct.
void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedText : public ComboPicks, public ::testing::WithParamInterface<FinishCase> {};

// The three texts match in different ways: "Beta" exactly, "gamma" only when case is ignored, and
// "Alph" as the beginning of "Alpha".
TEST_P(TypedText, MatchingAnItemIsNoPick) {
    for (const char* typed : {"Beta", "gamma", "Alph"}) {
        SCOPED_TRACE(typed);
        // The previous round may have left the focus on the button.
        combo.setFocus();
        // Selects the whole text so that typing replaces it; otherwise "gamma" would be added to
        // the "Beta" of the round before.
        QTest::keyClick(combo.lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo.lineEdit(), QString::fromUtf8(typed));
        GetParam().finish(dialog);
        // The spy is not cleared between rounds, so zero also covers the texts typed earlier.
        EXPECT_EQ(picks.count(), 0);
        EXPECT_EQ(combo.currentText(), QString::fromUtf8(typed));
        EXPECT_EQ(combo.currentIndex(), 0); // the item picked before
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TypedText,
    ::testing::Values(FinishCase{"TabToTheNextControl",
                                 [](Dialog& dlg) {
                                     QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
                                 }},
                      FinishCase{"ClickOnAnotherControl",
                                 [](Dialog& dlg) {
                                     QWidget* button = dlg.Control(kButton);
                                     QTest::mouseClick(button, Qt::LeftButton);
                                     // Sets the focus explicitly, so that the field is left
                                     // whatever the simulated click does to the focus.
                                     button->setFocus(Qt::MouseFocusReason);
                                 }},
                      FinishCase{"EnterInTheField",
                                 [](Dialog& dlg) {
                                     QTest::keyClick(dlg.ControlAs<QComboBox>(kCombo)->lineEdit(),
                                                     Qt::Key_Return);
                                 }}),
    [](const ::testing::TestParamInfo<FinishCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(ComboPicks, ArrowKeysAndTheOpenListArePicks) {
    QTest::keyClick(&combo, Qt::Key_Down);
    ASSERT_EQ(picks.count(), 1);
    // takeFirst also removes the record, so the count of 1 after the second pick means one new
    // signal.
    EXPECT_EQ(picks.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(combo.currentText(), u"Beta"_s);

    combo.showPopup();
    QAbstractItemView* list = combo.view();
    const QModelIndex gamma = list->model()->index(2, 0);
    // visualRect is in viewport coordinates, so the click must go to the viewport and not to the
    // list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(gamma).center());
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks.takeFirst().at(0).toInt(), 2);
    EXPECT_EQ(combo.currentText(), u"Gamma"_s);
}

} // namespace
