// OK of the question dialog: the refusals with their texts and focus, and the answer texts.

#include "QuestionDialogFixture.h"
#include "platform/ListControls.h"
#include "resources/QuestionTemplate.h"
#include "support/CaseNames.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

using namespace question;

namespace {

// The table opens the question dialog for one attribute per case, fills its fields, clicks OK and
// reads the answer back. A case with an empty message expects the dialog to close with IDOK and
// both answer texts; every other case expects one box, a dialog still open, an empty answer and
// the focus on a given control. The fixture supplies Open and Make, and collects the messages in
// boxes. The tests after the table cover what a single click cannot: a second try, the Enter key,
// a CNF beyond its length limit, and the real message box.
constexpr int kFocusNotMoved = -1;

// Cases fill the fields by position, so one that sets a late field has to write out all before it.
// That is why accepted cases carry "" and 0 ahead of their answer.
struct OkCase {
    const char* name;
    Attribute attribute;
    const char* typed; // into the value edit
    const char* cnf;
    // The marker is -2 because -1 already has a meaning for setCurrentIndex: it clears the
    // selection.
    int pick = -2;                   // the drop-down list's index to pick; -2 leaves it
    std::vector<const char*> listed; // entries of the list of several values
    // Also chooses the half of the test that runs, and is compared as a whole with the text of the
    // box.
    const char* message = "";        // "" = accepted
    // A control id or kFocusNotMoved; accepted cases leave it at 0 and it is not read for them.
    int focus = 0;                   // after a refusal
    const char* answer = "";
};

// GoogleTest finds this through the namespace of OkCase, so the two must stay together. Without it
// a failing case would be printed as the raw bytes of the struct.
void PrintTo(const OkCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds GetParam to the fixture. TestWithParam would not do here, since it
// brings in a second ::testing::Test base.
class QuestionOk : public QuestionDialogTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(QuestionOk, RefusesOrAnswers) {
    const OkCase& c = GetParam();
    auto dlg = Open(c.attribute);
    dlg->ControlAs<QLineEdit>(kValueEdit)->setText(QString::fromUtf8(c.typed));
    dlg->ControlAs<QLineEdit>(kCnfEdit)->setText(QString::fromUtf8(c.cnf));
    if (c.pick != -2) {
        dlg->ControlAs<QComboBox>(kValueCombo)->setCurrentIndex(c.pick);
    }
    for (const char* entry : c.listed) {
        AddString(*dlg->ControlAs<QListWidget>(kValueList), QString::fromUtf8(entry));
    }
    dlg->Control(kAbort)->setFocus(); // somewhere a refusal does not send the focus
    dlg->ControlAs<QPushButton>(kOK)->click();
    QString answer;
    QString cnf;
    // Read in both outcomes: a refusal must leave the answer empty, not half built.
    dlg->GetAnswer(answer, cnf);
    if (*c.message == '\0') {
        // The streamed part is evaluated only when the expectation fails, and then boxes has an
        // element, so front() never runs on an empty vector.
        EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
        EXPECT_EQ(dlg->result(), IDOK);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(answer.toStdString(), c.answer);
        // The CNF comes back exactly as typed: "007" stays "007" and is not turned into 7.
        EXPECT_EQ(cnf.toStdString(), c.cnf);
        return;
    }
    // An ASSERT, because the lines below index boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.toStdString(), c.message);
    EXPECT_EQ(boxes[0].caption, u"Error"_s);
    EXPECT_EQ(boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(boxes[0].owner, dlg.get());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(answer, u""_s);
    // Abort was given the focus before the click, so finding it there still means that the refusal
    // moved nothing.
    EXPECT_EQ(FocusedId(*dlg), c.focus == kFocusNotMoved ? kAbort : c.focus);
}

// The initializers are, in order, type code, multi-valued flag, minimum, maximum and offered
// values. The codes used are 1 string, 2 long, 3 integer, 4 date, 5 double and 6 boolean.
const Attribute kInteger{3};
const Attribute kLong{2};
const Attribute kDouble{5};
// Both ends belong to the range: 10 and 50 pass, 9 and 51 are refused. A minimum of 0 switches the
// check off, so the case with bounds 0 and 50 accepts 60.
const Attribute kIntegerRange{3, false, 10, 50};
const Attribute kDate{4};
// Date bounds are day numbers. 36891 - 36526 = 365, and the leap year 2000 has 366 days, so the
// pair spans that year with both ends included.
const Attribute kDateRange{4, false, 36526, 36891}; // 01/01/2000 to 12/31/2000
const Attribute kBoolean{6, false, 0, 0, {u"FALSE"_s, u"TRUE"_s}};
// The drop-down list is sorted, so "Lost" is preselected although "Safe" comes first here.
const Attribute kString{1, false, 0, 0, {u"Safe"_s, u"Lost"_s}};
// A value that begins with an ampersand is not offered. The list stays empty and OK has nothing to
// take.
const Attribute kNothingOffered{1, false, 0, 0, {u"&Safe"_s}};
// The answer is built from the list entries, which already carry their own CNF. "red CNF 80" and
// "blue CNF 90" give "blue CNF 90,red CNF 80", and the 5 in the CNF edit does not appear in it.
const Attribute kMultiValued{1, true, 0, 0, {u"red"_s, u"blue"_s}};
const Attribute kUnknown{9};

// Several cases fix the order of the checks. With value and CNF both empty, the CNF message wins.
// Blanks are trimmed first, so "   " counts as empty. For an integer, "4$1" is an illegal numeric
// value, while "4.5" passes as a number and fails as an integer. 3000000000 is above 2147483647
// and is reported as an illegal integer, not as out of range. GoogleTest needs the case names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionOk,
    ::testing::Values(
        // The CNF first, for every type.
        OkCase{
            "CnfEmptyBeforeValue", kInteger, "", "", -2, {}, "CNF Value Cannot be Empty", kCnfEdit},
        OkCase{"CnfAbove100",
               kInteger,
               "4",
               "101",
               -2,
               {},
               "CNF Value Cannot be Greater than 100",
               kCnfEdit},
        OkCase{"CnfEmptyString", kString, "", "", -2, {}, "CNF Value Cannot be Empty", kCnfEdit},
        OkCase{"Cnf100", kInteger, "4", "100", -2, {}, "", 0, "4 CNF 100"},
        OkCase{"Cnf0", kInteger, "4", "0", -2, {}, "", 0, "4 CNF 0"},
        OkCase{"CnfKeptAsTyped", kInteger, "4", "007", -2, {}, "", 0, "4 CNF 007"},
        // Numbers.
        OkCase{"IntegerTrimmed", kInteger, " \t42 ", "100", -2, {}, "", 0, "42 CNF 100"},
        OkCase{"FormFeedTrimmed", kDouble, "\f\v4.5\f", "100", -2, {}, "", 0, "4.5 CNF 100"},
        OkCase{"IntegerBlank",
               kInteger,
               "   ",
               "100",
               -2,
               {},
               "Numeric value cannot be Empty",
               kValueEdit},
        OkCase{"IntegerWithPoint",
               kInteger,
               "4.5",
               "100",
               -2,
               {},
               "Illegal integer Value",
               kValueEdit},
        OkCase{"DoubleWithPoint", kDouble, "4.5", "100", -2, {}, "", 0, "4.5 CNF 100"},
        OkCase{"DoubleNegative", kDouble, "-.5", "100", -2, {}, "", 0, "-.5 CNF 100"},
        OkCase{"LoneMinus", kDouble, "-", "100", -2, {}, "Illegal Numeric Value", kValueEdit},
        OkCase{"LonePoint", kDouble, ".", "100", -2, {}, "Illegal Numeric Value", kValueEdit},
        OkCase{"TwoPoints", kDouble, "1.2.3", "100", -2, {}, "Illegal Numeric Value", kValueEdit},
        OkCase{"Exponent", kDouble, "1e5", "100", -2, {}, "Illegal Numeric Value", kValueEdit},
        OkCase{"Dollar", kInteger, "4$1", "100", -2, {}, "Illegal Numeric Value", kValueEdit},
        OkCase{"LineBreak", kLong, "4\n1", "100", -2, {}, "Illegal Numeric Value", kValueEdit},
        OkCase{"LongBeyond32Bits",
               kLong,
               "3000000000",
               "100",
               -2,
               {},
               "Illegal integer Value",
               kValueEdit},
        OkCase{"LongLowest", kLong, "-2147483648", "100", -2, {}, "", 0, "-2147483648 CNF 100"},
        OkCase{"AboveMaximum",
               kIntegerRange,
               "51",
               "100",
               -2,
               {},
               "Enter the value Lessthan the Maximum Range : 50.000000",
               kValueEdit},
        OkCase{"BelowMinimum",
               kIntegerRange,
               "9",
               "100",
               -2,
               {},
               "Enter the value Greaterthan the Minimum Range : 10.000000",
               kValueEdit},
        OkCase{"AtMinimum", kIntegerRange, "10", "100", -2, {}, "", 0, "10 CNF 100"},
        OkCase{"AtMaximum", kIntegerRange, "50", "100", -2, {}, "", 0, "50 CNF 100"},
        OkCase{"OneBoundZeroNoRange", {3, false, 0, 50}, "60", "100", -2, {}, "", 0, "60 CNF 100"},
        OkCase{"DoubleNegativeRange",
               {5, false, -5.5, 5.5},
               "-6",
               "100",
               -2,
               {},
               "Enter the value Greaterthan the Minimum Range : -5.500000",
               kValueEdit},
        // Dates.
        OkCase{"DateEmpty", kDate, " ", "100", -2, {}, "Date cannot be Empty", kValueEdit},
        OkCase{"DateInvalid", kDate, "2/29/2001", "100", -2, {}, "Not a Valid Date", kValueEdit},
        OkCase{
            "DateWithDollar", kDate, "1/2/2000$x", "100", -2, {}, "Not a Valid Date", kValueEdit},
        OkCase{"DateWithLineBreak",
               kDate,
               "1/2/2000\nx",
               "100",
               -2,
               {},
               "Not a Valid Date",
               kValueEdit},
        OkCase{"DateTrimmed", kDate, " 1/2/2000 ", "90", -2, {}, "", 0, "1/2/2000 CNF 90"},
        OkCase{"DateAfterMaximum",
               kDateRange,
               "1/1/2001",
               "100",
               -2,
               {},
               "Enter the value Lessthan the Maximum Range : 12/31/2000",
               kValueEdit},
        OkCase{"DateBeforeMinimum",
               kDateRange,
               "12/31/1999",
               "100",
               -2,
               {},
               "Enter the value Greaterthan the Minimum Range : 01/01/2000",
               kValueEdit},
        OkCase{"DateAtMinimum", kDateRange, "1/1/2000", "100", -2, {}, "", 0, "1/1/2000 CNF 100"},
        OkCase{
            "DateAtMaximum", kDateRange, "12/31/2000", "100", -2, {}, "", 0, "12/31/2000 CNF 100"},
        OkCase{"DateMaximumOutOfRangeLimitsNothing",
               {4, false, 36526, 1e7},
               "1/1/2050",
               "100",
               -2,
               {},
               "",
               0,
               "1/1/2050 CNF 100"},
        OkCase{"DateMinimumStillApplies",
               {4, false, 36526, 1e7},
               "1/1/1999",
               "100",
               -2,
               {},
               "Enter the value Greaterthan the Minimum Range : 01/01/2000",
               kValueEdit},
        // Picked values.
        OkCase{"BooleanPreselected", kBoolean, "", "100", -2, {}, "", 0, "FALSE CNF 100"},
        OkCase{"BooleanPicked", kBoolean, "", "80", 1, {}, "", 0, "TRUE CNF 80"},
        OkCase{"StringPreselected", kString, "", "100", -2, {}, "", 0, "Lost CNF 100"},
        OkCase{"StringNothingToPick",
               kNothingOffered,
               "",
               "100",
               -2,
               {},
               "Select a character value",
               kValueCombo},
        OkCase{"MultiValuedEmpty",
               kMultiValued,
               "",
               "100",
               -2,
               {},
               "Enter values in list box",
               kFocusNotMoved},
        OkCase{"MultiValuedJoinedSorted",
               kMultiValued,
               "",
               "5",
               -2,
               {"red CNF 80", "blue CNF 90"},
               "",
               0,
               "blue CNF 90,red CNF 80"},
        // Codes outside 1 to 6: taken as typed, but never a record break.
        OkCase{"UnknownTypeAsTyped",
               kUnknown,
               " any thing ",
               "100",
               -2,
               {},
               "",
               0,
               "any thing CNF 100"},
        OkCase{"UnknownTypeDollar",
               kUnknown,
               "a$b",
               "100",
               -2,
               {},
               "The value cannot contain \"$\" or a line break",
               kValueEdit}),
    CaseNameField{});

TEST_F(QuestionDialogTest, RefusedOkKeepsInputAndAnswersOnRetry) {
    auto dlg = Open(kInteger);
    auto* value = dlg->ControlAs<QLineEdit>(kValueEdit);
    value->setText(u"x"_s);
    dlg->ControlAs<QPushButton>(kOK)->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(value->text(), u"x"_s);
    EXPECT_EQ(dlg->m_strValue, u""_s);
    value->setText(u"3"_s);
    dlg->ControlAs<QPushButton>(kOK)->click();
    // Still the one box of the first click, so the second OK was accepted without a message.
    EXPECT_EQ(boxes.size(), 1u);
    // The test never touches the CNF edit; the 100 is the value the dialog opens with.
    EXPECT_EQ(dlg->m_strValue, u"3 CNF 100"_s);
}

TEST_F(QuestionDialogTest, CnfLongerThanThreeCharactersIsRefusedByTheExchange) {
    auto dlg = Open(kInteger);
    auto* cnf = dlg->ControlAs<QLineEdit>(kCnfEdit);
    // With the limit of 3 in place, setText would cut "1000" to "100", a valid CNF, and OK would
    // be accepted.
    cnf->setMaxLength(10); // as if the limit had been lifted
    cnf->setText(u"1000"_s);
    dlg->ControlAs<QLineEdit>(kValueEdit)->setText(u"1"_s);
    dlg->ControlAs<QPushButton>(kOK)->click();
    ASSERT_EQ(boxes.size(), 1u);
    // 1000 is also above 100, so this text shows that the length is checked before the CNF range.
    EXPECT_EQ(boxes[0].text, u"Enter no more than 3 characters."_s);
    EXPECT_EQ(boxes[0].owner, dlg.get());
    EXPECT_EQ(FocusedId(*dlg), kCnfEdit);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->m_strValue, u""_s);
}

TEST_F(QuestionDialogTest, EnterInTheValueEditPressesOk) {
    // Make instead of Open, because RunModal is what shows the dialog here.
    auto dlg = Make(kInteger);
    const int result = RunModal(*dlg, [&] {
        auto* value = dlg->ControlAs<QLineEdit>(kValueEdit);
        value->setText(u"2"_s);
        // The key goes to the edit and not to the button, so the test covers the way from the
        // field to the default button. sendEvent does not take ownership, so the event may live on
        // the stack.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(value, &enter);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg->m_strValue, u"2 CNF 100"_s);
}

// The real message box of a refusal belongs to the dialog and is modal, so the dialog takes
// no second OK while it is open.
TEST_F(QuestionDialogTest, RefusalBoxIsOwnedByTheDialogAndModal) {
    messageBox.Replace({}); // the real box
    auto dlg = Open(kInteger);
    QWidget* owner = nullptr;
    bool modal = false;
    QString text;
    // The real box holds up click() in an event loop of its own. The look at it must therefore be
    // queued before the click, and the timer fires inside that loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only the lambda. The three variables then keep their initial
        // values and the checks after the click fail too.
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        modal = box->isModal();
        text = box->text();
        // Ends the loop of the box, which lets click() return.
        box->accept();
    });
    dlg->ControlAs<QPushButton>(kOK)->click();
    EXPECT_EQ(owner, dlg.get());
    EXPECT_TRUE(modal);
    // The value edit was left empty and the CNF stands at 100, so the refusal is the one for an
    // empty number.
    EXPECT_EQ(text, u"Numeric value cannot be Empty"_s);
    EXPECT_TRUE(dlg->isVisible());
}

} // namespace
