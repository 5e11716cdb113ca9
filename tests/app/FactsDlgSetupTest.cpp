// The question dialog opened for each data type: value control, entries, prompt, range labels,
// the list of several values, the buttons shown, and the focus.

#include "QuestionDialogFixture.h"
#include "platform/UpDownControl.h"
#include "resources/QuestionTemplate.h"
#include "support/CaseNames.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

using namespace Qt::StringLiterals;

using namespace question;

namespace {

// The question dialog is opened for one attribute after another and checked before it is answered.
// The table compares prompt, range labels, value control, entries, selection, enabled state and
// focus for each type; the entries are read in display order, so sorting shows. Further tests
// cover the stored date bounds, the buttons, the template, the CNF field and the label geometry in
// both layouts. The display flags are globals, so a test sets them before it calls Open, while one
// that changes the dialog itself before it is shown uses Make.
QStringList ComboEntries(const QComboBox& combo) {
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i) {
        entries.append(combo.itemText(i));
    }
    return entries;
}

struct SetupCase {
    const char* name;
    Attribute attribute;
    const char* prompt;
    // Empty when both bounds are 0, and for a string whatever its bounds are. Otherwise both
    // labels are filled, even if one bound is 0: 5 and 0 give "Min Value : 5" and "Max Value : 0".
    // Boolean and unknown types then show the words without a number.
    const char* minLabel;
    // The number follows the type. A long of 1234567 becomes 1,234,567, and a double of 999.999 is
    // rounded to 1,000.00. The date 36892.5 lies 366 days after 36526 (01/01/2000), which gives
    // 01/01/2001, and the half day adds 12:00:00; a whole day number shows no time.
    const char* maxLabel;
    bool combo;          // the drop-down list is the value control (else the edit)
    // In display order, which is sorted for a string. Safe, Lost, &Hidden and x&y become Lost,
    // Safe, x&y: only a leading ampersand keeps a value out.
    QStringList entries; // of the drop-down list
    // 0 when the list has entries, since the first one is preselected, and -1 when it is empty.
    int selected;
    // Needs a string attribute as well as the multi-valued flag: the integer case that sets the
    // flag still expects false.
    bool listEnabled; // the list of several values with Add and Delete
};

void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << c.name;
}

class QuestionSetup : public QuestionDialogTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(QuestionSetup, PreparesTheControlsOfTheType) {
    const SetupCase& c = GetParam();
    auto dlg = Open(c.attribute);
    // Name and question are the same in every case; they come with the dialog that Open returns,
    // and only the attribute varies.
    EXPECT_EQ(dlg->windowTitle(), u"Enter the value of King2Rook"_s);
    EXPECT_EQ(dlg->ControlAs<QPlainTextEdit>(kQuestion)->toPlainText(),
              u"What is the distance from the King to the Rook?"_s);
    EXPECT_EQ(dlg->ControlAs<QLabel>(kPrompt)->text().toStdString(), c.prompt);
    EXPECT_EQ(dlg->ControlAs<QLabel>(kMinLabel)->text().toStdString(), c.minLabel);
    EXPECT_EQ(dlg->ControlAs<QLabel>(kMaxLabel)->text().toStdString(), c.maxLabel);
    auto* combo = dlg->ControlAs<QComboBox>(kValueCombo);
    auto* edit = dlg->ControlAs<QLineEdit>(kValueEdit);
    // Exactly one of the two value controls may show, so the edit is tested for the opposite.
    EXPECT_EQ(combo->isVisible(), c.combo);
    EXPECT_EQ(edit->isVisible(), !c.combo);
    EXPECT_EQ(ComboEntries(*combo), c.entries);
    EXPECT_EQ(combo->currentIndex(), c.selected);
    EXPECT_EQ(edit->text(), u""_s);
    EXPECT_EQ(FocusedId(*dlg), c.combo ? kValueCombo : kValueEdit);
    for (int id : {kValueList, kAdd, kDelete}) {
        // Adds the control id to a failure message, which would otherwise not tell which of the
        // three controls failed.
        SCOPED_TRACE(id);
        // For the other types these controls are disabled but not hidden.
        EXPECT_TRUE(dlg->Control(id)->isVisible());
        EXPECT_EQ(dlg->Control(id)->isEnabled(), c.listEnabled);
    }
    EXPECT_EQ(dlg->ControlAs<QListWidget>(kValueList)->count(), 0);
    // The CNF starts at full value, so a user who leaves it alone answers with 100.
    EXPECT_EQ(dlg->ControlAs<QLineEdit>(kCnfEdit)->text(), u"100"_s);
    // Always the same buttons for an attribute without help file and picture.
    for (int id : {kViewFacts, kExplanation, kAbort, kOK}) {
        EXPECT_TRUE(dlg->Control(id)->isVisible()) << id;
    }
    EXPECT_FALSE(dlg->Control(kHelp)->isVisible());
    EXPECT_FALSE(dlg->Control(kPicture)->isVisible());
}

const QStringList kNoEntries;
// FALSE comes first, so index 0 preselects it. BooleanOneBound expects these two entries although
// its attribute offers no values, so they do not depend on the attribute.
const QStringList kBoolean{u"FALSE"_s, u"TRUE"_s};

// The last two cases use the codes 9 and 0, which lie outside 1 to 6. Such a question still opens,
// with the edit as value control and an empty prompt.
INSTANTIATE_TEST_SUITE_P(
    ByType, QuestionSetup,
    ::testing::Values(
        SetupCase{"BooleanNoRange",
                  {6, false, 0, 0, {u"FALSE"_s, u"TRUE"_s}},
                  "Select a boolean value",
                  "",
                  "",
                  true,
                  kBoolean,
                  0,
                  false},
        SetupCase{"BooleanOneBound",
                  {6, false, 5, 0, {}},
                  "Select a boolean value",
                  "Min Value : ",
                  "Max Value : ",
                  true,
                  kBoolean,
                  0,
                  false},
        SetupCase{
            "IntegerNoRange", {3}, "Enter a integer value", "", "", false, kNoEntries, -1, false},
        SetupCase{"IntegerOneBound",
                  {3, false, 5, 0},
                  "Enter a integer value",
                  "Min Value : 5",
                  "Max Value : 0",
                  false,
                  kNoEntries,
                  -1,
                  false},
        SetupCase{"IntegerIgnoresMultiValued",
                  {3, true, 0, 0, {u"x"_s}},
                  "Enter a integer value",
                  "",
                  "",
                  false,
                  kNoEntries,
                  -1,
                  false},
        SetupCase{"LongGrouped",
                  {2, false, -1234, 1234567},
                  "Enter a long value",
                  "Min Value : -1,234",
                  "Max Value : 1,234,567",
                  false,
                  kNoEntries,
                  -1,
                  false},
        SetupCase{"DoubleTwoDecimals",
                  {5, false, 1234.5, 999.999},
                  "Enter a double value",
                  "Min Value : 1,234.50",
                  "Max Value : 1,000.00",
                  false,
                  kNoEntries,
                  -1,
                  false},
        SetupCase{"DateNoRange",
                  {4},
                  "Enter a Date Value in the format (MM/DD/YYYY)",
                  "",
                  "",
                  false,
                  kNoEntries,
                  -1,
                  false},
        SetupCase{"DateRange",
                  {4, false, 36526, 36892.5},
                  "Enter a Date Value in the format (MM/DD/YYYY)",
                  "Min Value : 01/01/2000",
                  "Max Value : 01/01/2001 12:00:00",
                  false,
                  kNoEntries,
                  -1,
                  false},
        SetupCase{"StringSortedWithoutAmpersandFirst",
                  {1, false, 0, 0, {u"Safe"_s, u"Lost"_s, u"&Hidden"_s, u"x&y"_s}},
                  "Select a character value",
                  "",
                  "",
                  true,
                  QStringList{u"Lost"_s, u"Safe"_s, u"x&y"_s},
                  0,
                  false},
        SetupCase{"StringNothingOffered",
                  {1, false, 0, 0, {u"&a"_s, u"&b"_s}},
                  "Select a character value",
                  "",
                  "",
                  true,
                  kNoEntries,
                  -1,
                  false},
        SetupCase{"StringBoundsNotShown",
                  {1, false, 3, 7, {u"a"_s}},
                  "Select a character value",
                  "",
                  "",
                  true,
                  QStringList{u"a"_s},
                  0,
                  false},
        SetupCase{"StringMultiValued",
                  {1, true, 0, 0, {u"red"_s, u"blue"_s}},
                  "Select a character value",
                  "",
                  "",
                  true,
                  QStringList{u"blue"_s, u"red"_s},
                  0,
                  true},
        SetupCase{"UnknownTypeNoRange", {9}, "", "", "", false, kNoEntries, -1, false},
        SetupCase{"UnknownTypeOneBound",
                  {0, false, 1, 0},
                  "",
                  "Min Value : ",
                  "Max Value : ",
                  false,
                  kNoEntries,
                  -1,
                  false}),
    CaseNameField{});

TEST_F(QuestionDialogTest, DateBoundsAreStoredEvenWhenNotShown) {
    auto dlg = Open({4});
    // With both bounds 0 the labels stay empty, but the texts are set all the same, and a bound of
    // 0 gives a time without a date. The functions are static, so the texts belong to no single
    // dialog.
    EXPECT_EQ(CFactsDlg::MinDateText(), u"00:00:00"_s);
    EXPECT_EQ(CFactsDlg::MaxDateText(), u"00:00:00"_s);
    auto other = Open({3}); // only a date question sets them
    EXPECT_EQ(CFactsDlg::MinDateText(), u"00:00:00"_s);
}

TEST_F(QuestionDialogTest, DisplayFlagsHideTheirButtons) {
    g_bExplanationUi = false;
    auto noExplanation = Open({3});
    EXPECT_FALSE(noExplanation->Control(kExplanation)->isVisible());
    EXPECT_TRUE(noExplanation->Control(kViewFacts)->isVisible());
    // Switched back on so that only the other flag is off for the second dialog; each flag must
    // hide its own button and leave the other one visible.
    g_bExplanationUi = true;
    g_bFactFileUi = false;
    auto noFacts = Open({3});
    EXPECT_TRUE(noFacts->Control(kExplanation)->isVisible());
    EXPECT_FALSE(noFacts->Control(kViewFacts)->isVisible());
}

TEST_F(QuestionDialogTest, HelpButtonShowsForAnyHelpFileAndOpensIt) {
    // Declared before the opener that captures it by reference, so it is destroyed after the
    // opener.
    std::vector<QString> opened;
    ScopedHelpOpener opener([&](const QString& path) {
        opened.push_back(path);
        return false; // a failure is not reported
    });
    // The last two initializers are the picture file and the help file. The help file is a single
    // space: not empty, and that is enough for the button to show.
    auto dlg = Open({3, false, 0, 0, {}, u""_s, u" "_s});
    auto* help = dlg->ControlAs<QPushButton>(kHelp);
    ASSERT_TRUE(help->isVisible());
    dlg->ControlAs<QLineEdit>(kValueEdit)->setText(u"4"_s);
    help->click();
    help->click();
    // One call for each click, with the path passed on untrimmed.
    EXPECT_EQ(opened, (std::vector<QString>{u" "_s, u" "_s}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->ControlAs<QLineEdit>(kValueEdit)->text(), u"4"_s);
}

TEST_F(QuestionDialogTest, TemplateHoldsItsEighteenControlsInOrder) {
    // In template order. The comparison below covers the whole vector, so a missing, added or
    // swapped control fails.
    const std::vector<int> ids{kValueCombo, kValueEdit, kAdd,         kDelete,    kCnfEdit,
                               kCnfSpin,    kViewFacts, kExplanation, kAbort,     kOK,
                               kHelp,       kQuestion,  kPrompt,      kValueList, kCnfLabel,
                               kMinLabel,   kMaxLabel,  kPicture};
    std::vector<int> inTemplate;
    for (const ControlTemplate& control : QuestionTemplate().controls) {
        inTemplate.push_back(control.id);
    }
    EXPECT_EQ(inTemplate, ids);
    EXPECT_EQ(QuestionTemplate().id, 130);
    EXPECT_EQ(QuestionTemplate().caption, "Dialog");
    // Never shown, so the texts below are those of the template, before opening replaces the
    // title, the prompt and the range labels.
    CFactsDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), u"Dialog"_s); // until it opens
    EXPECT_EQ(dlg.ControlAs<QLabel>(kMaxLabel)->text(), u"Max Value :"_s);
    EXPECT_EQ(dlg.ControlAs<QLabel>(kPrompt)->text(), u"Enter a Character Value"_s);
    EXPECT_EQ(dlg.ControlAs<QLabel>(kCnfLabel)->text(), u"CNF:"_s);
    EXPECT_EQ(dlg.ControlAs<QPushButton>(kAdd)->text(), u"&Add"_s);
    // The buddy is the field the arrows change, which ties the spin control to the CNF edit.
    EXPECT_EQ(dlg.ControlAs<UpDownControl>(kCnfSpin)->GetBuddy(), dlg.Control(kCnfEdit));
    EXPECT_EQ(dlg.DefaultButton(), dlg.Control(kOK));
}

TEST_F(QuestionDialogTest, CnfFieldTakesThreeDigitsAndItsArrowsStopAtTheEnds) {
    auto dlg = Open({3});
    auto* cnf = dlg->ControlAs<QLineEdit>(kCnfEdit);
    auto* spin = dlg->ControlAs<UpDownControl>(kCnfSpin);
    EXPECT_EQ(cnf->maxLength(), 3);
    // setText obeys the maximum length, so the fourth digit is dropped.
    cnf->setText(u"1234"_s);
    EXPECT_EQ(cnf->text(), u"123"_s);
    // validate() takes its text and position by non-const reference, so both need variables. The
    // validator is asked directly because setText does not consult it.
    QString typed = QStringLiteral("9a");
    int position = 0;
    ASSERT_NE(cnf->validator(), nullptr);
    EXPECT_EQ(cnf->validator()->validate(typed, position), QValidator::Invalid);
    EXPECT_EQ(spin->Lower(), 0);
    EXPECT_EQ(spin->Upper(), 100);
    cnf->setText(u"100"_s);
    spin->Step(1);
    EXPECT_EQ(cnf->text(), u"100"_s);
    spin->Step(-1);
    EXPECT_EQ(cnf->text(), u"99"_s);
    cnf->setText(u"0"_s);
    spin->Step(-1);
    EXPECT_EQ(cnf->text(), u"0"_s);
    // Three digits allow 999 although the upper end is 100. A step down then lands on 99, as if it
    // had started from 100, and not on 998.
    cnf->setText(u"999"_s);
    spin->Step(-1);
    EXPECT_EQ(cnf->text(), u"99"_s);
    cnf->setText(u""_s); // the empty field is reachable, and so is its refusal
    EXPECT_EQ(cnf->text(), u""_s);
}

// A range label too wide for its place wraps and grows upwards, level with the other, between
// the question and the prompt; labels that fit keep their template place.
TEST_F(QuestionDialogTest, RangeLabelsShowTheirWholeText) {
    struct Case {
        Attribute attribute;
        // True when a text has to wrap, so that the labels start above their template place.
        bool moved;
    };
    const Case cases[] = {
        {{4, false, 36526, 40000.75}, true}, // Max Value : 07/06/2009 18:00:00
        {{5, false, -1234567.891, 99999999.5}, true},
        {{2, false, -2147483648.0, 2147483647.0}, true},
        {{3, false, 1, 8}, false},
        {{4, false, 36526, 36891}, false},
    };
    // Place and height of the range labels in dialog units, converted to pixels as the dialog's
    // own layout is measured.
    const int top = DluToPixelsY(45);
    const int height = DluToPixelsY(13);
    for (const char* picture : {"", "missing.png"}) { // compact and template layout
        for (const Case& c : cases) {
            // A copy, because the cases are const and the picture file changes with the outer
            // loop.
            Attribute attribute = c.attribute;
            attribute.pictureFile = QString::fromUtf8(picture);
            auto dlg = Open(attribute);
            auto* minLabel = dlg->ControlAs<QLabel>(kMinLabel);
            auto* maxLabel = dlg->ControlAs<QLabel>(kMaxLabel);
            // The inner parentheses are needed: they make a std::string first, while picture + " "
            // would add two pointers and not compile.
            SCOPED_TRACE(picture + (" " + maxLabel->text().toStdString()));
            for (QLabel* label : {minLabel, maxLabel}) {
                const QRect place = label->contentsRect();
                // Measures the text at the width the label really has. The height of 1000 leaves
                // room for any number of lines, so needed.height() is what the text takes up.
                const QRect needed = label->fontMetrics().boundingRect(
                    QRect(0, 0, place.width(), 1000), label->wordWrap() ? Qt::TextWordWrap : 0,
                    label->text());
                // Wrapping does not break inside a word, so a single long word could still be too
                // wide even when the height fits.
                EXPECT_LE(needed.width(), place.width()) << label->text().toStdString();
                EXPECT_LE(needed.height(), place.height()) << label->text().toStdString();
                // The bottom edge stays put and only the top moves. QRect::bottom() is top +
                // height - 1, hence the -1.
                EXPECT_EQ(label->geometry().bottom(), top + height - 1);
                EXPECT_GT(label->geometry().top(), dlg->Control(kQuestion)->geometry().bottom());
                EXPECT_LT(label->geometry().bottom(), dlg->Control(kPrompt)->geometry().top());
            }
            // Both labels rise together, even if only one of them has to wrap.
            EXPECT_EQ(minLabel->geometry().top(), maxLabel->geometry().top());
            EXPECT_EQ(minLabel->geometry().top() < top, c.moved);
        }
    }
}

TEST_F(QuestionDialogTest, LongestQuestionAndCnfLabelShowWhole) {
    for (const char* picture : {"", "missing.png"}) { // compact and template layout
        SCOPED_TRACE(picture);
        // Make, because the question text has to be in place before the dialog is shown.
        auto dlg = Make({3, false, 0, 0, {}, QString::fromUtf8(picture)});
        dlg->m_strQuestion =
            QStringLiteral("What is the distance between the knight and the white king?");
        dlg->show();
        // Lets pending layout work finish, so that the scroll bar ranges belong to the final size.
        QApplication::processEvents();
        auto* question = dlg->ControlAs<QPlainTextEdit>(kQuestion);
        // A maximum of 0 means there is nothing to scroll to, so the whole question is in view.
        EXPECT_EQ(question->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(question->verticalScrollBar()->maximum(), 0);
        auto* cnfLabel = dlg->ControlAs<QLabel>(kCnfLabel);
        EXPECT_LE(cnfLabel->fontMetrics().horizontalAdvance(cnfLabel->text()), cnfLabel->width());
        EXPECT_LE(cnfLabel->geometry().right(), dlg->Control(kCnfEdit)->geometry().left());
        // The attribute has no range, so the label has no long text that would make it wrap.
        EXPECT_FALSE(dlg->ControlAs<QLabel>(kMaxLabel)->wordWrap());
    }
}

} // namespace
