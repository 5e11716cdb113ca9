// The condition picker as the user types into it: a text typed into a list's field is taken as
// typed, however the field is left, and each field takes no more than its width shows.

#include "ConditionEntryFixture.h"
#include "runtime/ConditionCatalog.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QTest>

#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;
using namespace conditionentry;

namespace {

QComboBox& List(const CConditionEntry& dlg, int id) {
    return *dlg.ControlAs<QComboBox>(id);
}

// The user opens the list and clicks the item with exactly this text.
void PickFromList(QComboBox& combo, const QString& text) {
    const int index = combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << text.toStdString();
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    const QModelIndex item = list->model()->index(index, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

// The user clicks into the field, selects what stands there and types over it.
void TypeOver(QWidget& field, const QString& text) {
    QTest::mouseClick(&field, Qt::LeftButton);
    field.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, text);
}

void TypeOver(QComboBox& combo, const QString& text) {
    TypeOver(*combo.lineEdit(), text);
}

class ConditionEntryTyping : public ConditionEntryTest {
protected:
    std::unique_ptr<CConditionEntry> OpenShown() {
        auto dlg = Open(GetConditionCatalog());
        QApplication::setActiveWindow(dlg.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        return dlg;
    }
};

// What the user does before leaving the condition field for Select.
struct TypingCase {
    const char* name;
    std::function<void(CConditionEntry&)> steps;
    Texts row; // the pick that Select then lists
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

// How the user gets from the condition field to Select.
enum class ToSelect { TabThenClick, ClickOnly, ThroughTheCnfField };

class TypedCondition : public ConditionEntryTyping,
                       public ::testing::WithParamInterface<std::tuple<TypingCase, ToSelect>> {};

TEST_P(TypedCondition, IsTakenAsTypedWithTheValueLeftAsItWas) {
    const auto& [c, toSelect] = GetParam();
    auto dlg = OpenShown();
    c.steps(*dlg);
    QWidget* select = dlg->Control(kSelect);
    switch (toSelect) {
    case ToSelect::TabThenClick:
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Tab);
        break;
    case ToSelect::ThroughTheCnfField:
        TypeOver(*dlg->Control(kCnfEdit), u"90"_s);
        break;
    case ToSelect::ClickOnly:
        break;
    }
    select->setFocus(Qt::MouseFocusReason); // the press on Select takes the focus
    QTest::mouseClick(select, Qt::LeftButton);

    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    const std::vector<Texts> rows = GridRows(*dlg);
    ASSERT_FALSE(rows.empty());
    Texts row = c.row;
    if (toSelect == ToSelect::ThroughTheCnfField) {
        row.back() = "90";
    }
    EXPECT_EQ(rows.front(), row);
}

const TypingCase kTypingCases[] = {
    {"BooleanValuePickedThenConditionTyped",
     [](CConditionEntry& dlg) {
         PickFromList(List(dlg, kConditionCombo), u"KRKInLine"_s);
         PickFromList(List(dlg, kValueCombo), u"TRUE"_s);
         TypeOver(List(dlg, kConditionCombo), u"RookOnKing"_s);
     },
     {"EndGame", "RookOnKing", "TRUE", "100"}},
    {"DistanceTypedThenConditionTyped",
     [](CConditionEntry& dlg) {
         TypeOver(List(dlg, kValueCombo), u"4"_s);
         TypeOver(List(dlg, kConditionCombo), u"King2Rook"_s);
     },
     {"EndGame", "King2Rook", "4", "100"}},
};

std::string TypingCaseName(const ::testing::TestParamInfo<std::tuple<TypingCase, ToSelect>>& info) {
    const char* const ways[] = {"TabThenClick", "ClickOnly", "ThroughTheCnfField"};
    return std::string(std::get<0>(info.param).name) + "_" +
           ways[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedCondition,
                         ::testing::Combine(::testing::ValuesIn(kTypingCases),
                                            ::testing::Values(ToSelect::TabThenClick,
                                                              ToSelect::ClickOnly,
                                                              ToSelect::ThroughTheCnfField)),
                         TypingCaseName);

// A pick from the list still refills the lists below it.
TEST_F(ConditionEntryTyping, PickFromTheListRefillsTheValues) {
    auto dlg = OpenShown();
    TypeOver(Combo(*dlg, kValueCombo), u"4"_s);
    PickFromList(Combo(*dlg, kConditionCombo), u"RookOnKnight"_s);
    EXPECT_EQ(Items(Combo(*dlg, kValueCombo)), (Texts{"FALSE", "TRUE"}));
    EXPECT_EQ(Combo(*dlg, kValueCombo).currentText(), u"FALSE"_s);

    QComboBox& conditions = Combo(*dlg, kConditionCombo);
    conditions.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&conditions, Qt::Key_Up); // RookOnKing, by the arrow key
    EXPECT_EQ(conditions.currentText(), u"RookOnKing"_s);
    PickFromList(Combo(*dlg, kValueCombo), u"TRUE"_s);
    Click(*dlg, kSelect);
    EXPECT_EQ(GridRows(*dlg).front(), (Texts{"EndGame", "RookOnKing", "TRUE", "100"}));
}

struct WidthCase {
    const char* name;
    int id;
    QString fits;    // taken whole
    QString tooLong; // taken only as far as the field shows it; of characters of one width
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldWidth : public ConditionEntryTyping, public ::testing::WithParamInterface<WidthCase> {
protected:
    static QLineEdit& Field(const CConditionEntry& dlg, int id) {
        if (auto* combo = dlg.ControlAs<QComboBox>(id)) {
            return *combo->lineEdit();
        }
        return *dlg.ControlAs<QLineEdit>(id);
    }
};

TEST_P(FieldWidth, TakesNoMoreThanItShows) {
    const WidthCase& c = GetParam();
    auto dlg = OpenShown();
    QLineEdit& field = Field(*dlg, c.id);

    TypeOver(field, c.fits);
    EXPECT_EQ(field.text(), c.fits);

    TypeOver(field, c.tooLong);
    const QString kept = field.text();
    EXPECT_TRUE(c.tooLong.startsWith(kept)) << kept.toStdString();
    EXPECT_GT(kept.size(), c.fits.size() / 2);
    EXPECT_LT(kept.size(), c.tooLong.size());
    EXPECT_LT(field.fontMetrics().horizontalAdvance(kept), field.width());

    // At the edge a deleted character makes room for one more.
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, c.tooLong.mid(kept.size() - 1, 2));
    EXPECT_EQ(field.text(), kept);

    // A paste that would not fit is refused whole.
    QApplication::clipboard()->setText(c.tooLong);
    TypeOver(field, c.fits);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keySequence(&field, QKeySequence::Paste);
    EXPECT_EQ(field.text(), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldWidth,
    ::testing::Values(
        WidthCase{"ClusterName", kClusterCombo, u"EndGame"_s, QString(60, u'W')},
        WidthCase{"ConditionName", kConditionCombo, u"RookOnKnight"_s, QString(60, u'k')},
        WidthCase{"ConditionValue", kValueCombo, u"FALSE"_s, u"1234567890"_s.repeated(6)},
        WidthCase{"Cnf", kCnfEdit, u"100"_s, u"1234567890"_s.repeated(3)}),
    [](const ::testing::TestParamInfo<WidthCase>& param) { return std::string(param.param.name); });

} // namespace
