// The length of a single-line edit's text: no limit unless its data exchange sets one.

#include "platform/DataExchange.h"
#include "platform/DataValidation.h"
#include "support/PlatformSeamGuards.h"

#include <QLineEdit>
#include <QTest>

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace style;

// Runs one scenario over four edits of a dialog, three without a limit and one that DDV_MaxChars
// holds to 3 characters. The long string goes from a dialog member into the edit, key events
// change it there, and UpdateData(true) brings it back to the same member. The member has to be
// filled before show(), because the edit's text is checked right after it. LengthCase carries what
// differs between the runs.
constexpr int kLong = 40000; // longer than Qt's default limit of 32767

constexpr ControlTemplate kControls[] = {
    {1002, ControlKind::Edit, "", 5, 5, 80, 12, Border | TabStop | AutoHScroll},
    {1003, ControlKind::Edit, "", 5, 20, 80, 12, Border | TabStop | Number},
    {1004, ControlKind::Edit, "", 5, 35, 80, 12, Border | TabStop | Password},
    {1005, ControlKind::Edit, "", 5, 50, 80, 12, Border | TabStop},
};
constexpr DialogTemplate kTemplate{903, "Lengths", 100, 70, kControls};

class LengthDialog : public Dialog {
public:
    LengthDialog() : Dialog(kTemplate) {}

    QString m_strText;
    QString m_strNumber;
    QString m_strPassword;
    QString m_strCnf;

protected:
    void DoDataExchange(DataExchange& dx) override {
        DDX_Text(dx, 1002, m_strText);
        DDX_Text(dx, 1003, m_strNumber);
        DDX_Text(dx, 1004, m_strPassword);
        DDX_Text(dx, 1005, m_strCnf);
        // The limit applies to control 1005 alone: 40000 characters in m_strCnf show as 3.
        DDV_MaxChars(dx, m_strCnf, 3);
    }
};

struct LengthCase {
    const char* name;
    int id;
    // A pointer to member lets one test body fill and read back a different field in each case.
    QString LengthDialog::*member;
    QChar fill; // the long text is this character repeated
    int limit;  // 0: none
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.name;
}

class EditLength : public ::testing::TestWithParam<LengthCase> {
protected:
    std::vector<MessageBoxRequest> boxes;
    ScopedMessageBox messageBox{RecordingBoxes(boxes)};
};

// The long text reaches the edit whole, typing at its end goes on, and Backspace takes one
// character off; what is read back is the edit's whole text.
TEST_P(EditLength, TakesTheWholeTextSetAndTyped) {
    const LengthCase& c = GetParam();
    LengthDialog dialog;
    dialog.*c.member = QString(kLong, c.fill);
    dialog.show();
    auto* edit = dialog.ControlAs<QLineEdit>(c.id);
    const int shown = c.limit == 0 ? kLong : c.limit;
    EXPECT_EQ(edit->text().size(), shown);

    edit->setFocus(Qt::OtherFocusReason);
    // The cursor goes to the end with nothing selected; with a selection, the first typed key
    // would replace the text instead of adding to it.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_EQ(edit->text().size(), c.limit == 0 ? kLong + 2 : c.limit);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Without a limit 40000 + 2 - 1 = 40001 remain; with limit 3 both typed keys are refused and
    // Backspace leaves 2.
    const int typed = c.limit == 0 ? kLong + 1 : c.limit - 1;
    EXPECT_EQ(edit->text().size(), typed);

    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ((dialog.*c.member).size(), typed);
    EXPECT_TRUE((dialog.*c.member).startsWith(QString(shown - 1, c.fill)));
    EXPECT_TRUE(boxes.empty());
    dialog.EndDialog(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditLength,
    ::testing::Values(LengthCase{"PlainEditHasNoLimit", 1002, &LengthDialog::m_strText, u'a', 0},
                      LengthCase{"NumberEditHasNoLimit", 1003, &LengthDialog::m_strNumber, u'7', 0},
                      LengthCase{"PasswordEditHasNoLimit", 1004, &LengthDialog::m_strPassword, u'p',
                                 0},
                      LengthCase{"MaxCharsKeepsItsLimit", 1005, &LengthDialog::m_strCnf, u'9', 3}),
    [](const ::testing::TestParamInfo<LengthCase>& case_) {
        return std::string(case_.param.name);
    });

} // namespace
