// Data exchange between members and controls, in both directions.

#include "platform/DataExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace style;

// Runs a dialog's data exchange in both directions and compares members with controls. The dialog
// lists its exchanges once in DoDataExchange; UpdateData(false) then writes the members into the
// controls and UpdateData(true) reads them back. The tests set one side, call UpdateData and look
// at the other. The order of the exchanges counts: two of them share a drop list, and a refusal
// comes after the members before it have been saved.
constexpr ControlTemplate kControls[] = {
    {1001, ControlKind::StaticLeft, "template text", 3, 5, 40, 9, None},
    {1002, ControlKind::Edit, "", 45, 3, 80, 12, Border | TabStop},
    {1003, ControlKind::Edit, "", 45, 20, 80, 30, MultiLine | TabStop},
    {1004, ControlKind::CheckBox, "Check", 3, 55, 50, 10, TabStop},
    {1005, ControlKind::ComboDropDownList, "", 45, 60, 80, 50, TabStop},
    {1006, ControlKind::ComboDropDown, "", 45, 75, 80, 50, TabStop},
    {1007, ControlKind::Edit, "", 45, 90, 80, 12, Border | TabStop},
};
constexpr DialogTemplate kTemplate{902, "Exchange", 150, 110, kControls};

class ExchangeDialog : public Dialog {
public:
    ExchangeDialog() : Dialog(kTemplate) {}

    // Null until the first exchange, which points it at the edit 1002.
    QLineEdit* m_edit = nullptr;
    QString m_strLabel;
    QString m_strEdit;
    std::string m_strMulti;
    int m_bCheck = 0;
    QString m_strDropList;
    // Starts at -1, the index a combo box uses for no selection.
    int m_nDropList = -1;
    std::string m_strEditable;
    QString m_strLimited;
    bool refuseLimited = false;

protected:
    // Serves both directions, so code that belongs to one of them has to ask IsSaving first.
    void DoDataExchange(DataExchange& dx) override {
        DDX_Control(dx, 1002, m_edit);
        DDX_Text(dx, 1001, m_strLabel);
        DDX_Text(dx, 1002, m_strEdit);
        DDX_Text(dx, 1003, m_strMulti);
        DDX_Check(dx, 1004, m_bCheck);
        DDX_CBString(dx, 1005, m_strDropList);
        // Acts on the same drop list as the text exchange before it, so on writing the index has
        // the last word: an empty text with index 2 ends at entry 2.
        DDX_CBIndex(dx, 1005, m_nDropList);
        DDX_CBString(dx, 1006, m_strEditable);
        DDX_Text(dx, 1007, m_strLimited);
        // Refuses only while saving, so filling the controls cannot fail here. More than three
        // characters are too many: "12345" has five. The check follows directly on the exchange of
        // 1007, the control that is to get the focus.
        if (dx.IsSaving() && refuseLimited && m_strLimited.size() > 3) {
            dx.Fail();
        }
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    // The template carries no entries for the combo boxes, so they are added here; the drop list
    // gets 0 Alpha, 1 Beta, 2 Gamma.
    void SetUp() override {
        dialog.ControlAs<QComboBox>(1005)->addItems({u"Alpha"_s, u"Beta"_s, u"Gamma"_s});
        dialog.ControlAs<QComboBox>(1006)->addItems({u"Red"_s, u"Green"_s});
    }
    ExchangeDialog dialog;
};

TEST_F(DataExchangeTest, WritesMembersIntoControls) {
    dialog.m_strLabel = u"status"_s;
    dialog.m_strEdit = u"path/Facts.cnf"_s;
    // The two escaped bytes are one character in UTF-8, which shows that a std::string member is
    // decoded as UTF-8 on its way into the control.
    dialog.m_strMulti = "line one\nline two \xc3\xa9";
    dialog.m_bCheck = 1;
    dialog.m_strDropList = u""_s;
    dialog.m_nDropList = 2;
    dialog.m_strEditable = "gr";
    ASSERT_TRUE(dialog.UpdateData(false));
    // Writing is enough to set the control pointer; no save is needed.
    EXPECT_EQ(dialog.m_edit, dialog.Control(1002));
    EXPECT_EQ(dialog.ControlAs<QLabel>(1001)->text(), u"status"_s);
    EXPECT_EQ(dialog.ControlAs<QLineEdit>(1002)->text(), u"path/Facts.cnf"_s);
    EXPECT_EQ(dialog.ControlAs<QPlainTextEdit>(1003)->toPlainText(),
              QString::fromUtf8("line one\nline two \xc3\xa9"));
    EXPECT_TRUE(dialog.ControlAs<QCheckBox>(1004)->isChecked());
    EXPECT_EQ(dialog.ControlAs<QComboBox>(1005)->currentIndex(), 2);
    // A prefix picks the first entry beginning with it, ignoring case.
    EXPECT_EQ(dialog.ControlAs<QComboBox>(1006)->currentText(), u"Green"_s);
}

TEST_F(DataExchangeTest, ReadsControlsIntoMembers) {
    dialog.ControlAs<QLineEdit>(1002)->setText(u"typed"_s);
    dialog.ControlAs<QPlainTextEdit>(1003)->setPlainText(u"a\nb"_s);
    dialog.ControlAs<QCheckBox>(1004)->setChecked(true);
    dialog.ControlAs<QComboBox>(1005)->setCurrentIndex(1);
    // "Blue" is not in the list of Red and Green, so the member must receive the text of the field
    // and not that of an entry.
    dialog.ControlAs<QComboBox>(1006)->setEditText(u"Blue"_s);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_strEdit, u"typed"_s);
    EXPECT_EQ(dialog.m_strMulti, "a\nb");
    EXPECT_EQ(dialog.m_bCheck, 1);
    EXPECT_EQ(dialog.m_strDropList, u"Beta"_s);
    EXPECT_EQ(dialog.m_nDropList, 1);
    EXPECT_EQ(dialog.m_strEditable, "Blue");
    // Static texts are read back as well: nothing wrote to the label, so its template text
    // arrives.
    EXPECT_EQ(dialog.m_strLabel, u"template text"_s);

    // A second read must overwrite the 1 left by the first, not just set the member when the box
    // is checked.
    dialog.ControlAs<QCheckBox>(1004)->setChecked(false);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_bCheck, 0);
}

TEST_F(DataExchangeTest, EmptyTextKeepsDropListSelectionAndUnknownTextKeepsIt) {
    dialog.m_nDropList = 1;
    ASSERT_TRUE(dialog.UpdateData(false));
    dialog.m_nDropList = 1; // the index exchange comes after the text exchange
    dialog.m_strDropList = u"Zeta"_s;
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.ControlAs<QComboBox>(1005)->currentText(), u"Beta"_s);
    // An editable box takes a text that no entry begins with as its field text, whereas the drop
    // list can show only its entries.
    dialog.m_strEditable = "Unlisted";
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.ControlAs<QComboBox>(1006)->currentText(), u"Unlisted"_s);
}

TEST_F(DataExchangeTest, FailStopsTheExchangeAndFocusesTheControl) {
    // The dialog must be visible from the start, or the later check that OK leaves it open would
    // prove nothing.
    dialog.show();
    dialog.refuseLimited = true;
    dialog.ControlAs<QLineEdit>(1007)->setText(u"12345"_s);
    dialog.ControlAs<QLineEdit>(1002)->setText(u"kept"_s);
    // A refused save is not rolled back: 1002 is exchanged before 1007, so its member already
    // holds the new text when the call returns false.
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_strEdit, u"kept"_s); // exchanged before the refusal
    EXPECT_EQ(dialog.focusWidget(), dialog.Control(1007));
    // OK does not close a dialog whose exchange refuses.
    dialog.ControlAs<QLineEdit>(1007)->setText(u"12345"_s);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    // Ends the dialog directly, since OK goes on being refused while the text has five characters.
    dialog.EndDialog(IDCANCEL);
}

} // namespace
