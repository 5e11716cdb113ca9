// Sorted insertion into combo and list boxes.

#include "platform/ListControls.h"
#include "platform/Dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace style;

// Checks where a new entry lands in a list and what adding or clearing does to a box's selection
// and typed text. The position rule is tested first on plain string lists, then through AddString
// on real controls, where the Sort style decides between sorted insertion and appending. Each test
// that needs controls builds its own dialog from this template, so no entries carry over.
constexpr ControlTemplate kControls[] = {
    {1, ControlKind::ComboDropDownList, "", 0, 0, 80, 50, Sort},
    {2, ControlKind::ComboDropDownList, "", 0, 15, 80, 50, None},
    {3, ControlKind::ListBox, "", 0, 30, 80, 50, Sort},
    {4, ControlKind::ComboDropDown, "", 0, 85, 80, 50, Sort},
};
constexpr DialogTemplate kTemplate{903, "Lists", 100, 140, kControls};

QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items.append(combo.itemText(i));
    }
    return items;
}

TEST(SortedInsertPosition, IgnoresCaseAndGoesAfterTies) {
    struct Case {
        QStringList sorted;
        QString text;
        qsizetype position;
    };
    // A tie goes after all its equals: "b" into a, B, b gets position 3, behind both. The empty
    // text comes before everything.
    const Case cases[] = {
        {{}, u"a"_s, 0},
        {{u"b"_s, u"c"_s}, u"A"_s, 0},
        {{u"a"_s, u"c"_s}, u"B"_s, 1},
        {{u"a"_s, u"B"_s, u"b"_s}, u"b"_s, 3},
        {{u"a"_s, u"B"_s, u"c"_s}, u"b"_s, 2},
        {{u"FALSE"_s}, u"TRUE"_s, 1},
        {{u"TRUE"_s}, u"FALSE"_s, 0},
        {{u"a"_s}, u""_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(SortedInsertPosition(c.sorted, c.text), c.position);
    }
}

TEST(AddString, SortedComboKeepsCaseInsensitiveOrderStably) {
    Dialog dialog(kTemplate);
    auto& combo = *dialog.ControlAs<QComboBox>(1);
    // The result is the index the entry got. Before "g" the list is b, B, FALSE, TRUE, so "g" goes
    // to 3.
    EXPECT_EQ(AddString(combo, u"TRUE"_s), 0);
    EXPECT_EQ(AddString(combo, u"FALSE"_s), 0);
    EXPECT_EQ(AddString(combo, u"b"_s), 0);
    EXPECT_EQ(AddString(combo, u"B"_s), 1); // after the equal u"b"_s
    EXPECT_EQ(AddString(combo, u"g"_s), 3);
    EXPECT_EQ(Items(combo), QStringList({u"b"_s, u"B"_s, u"FALSE"_s, u"g"_s, u"TRUE"_s}));
    EXPECT_EQ(combo.currentIndex(), -1); // adding selects nothing
}

TEST(AddString, UnsortedComboAppends) {
    Dialog dialog(kTemplate);
    auto& combo = *dialog.ControlAs<QComboBox>(2);
    AddString(combo, u"TRUE"_s);
    // In a sorted box FALSE would go to 0; index 1 shows that it was appended.
    EXPECT_EQ(AddString(combo, u"FALSE"_s), 1);
    EXPECT_EQ(Items(combo), QStringList({u"TRUE"_s, u"FALSE"_s}));
}

TEST(AddString, SortedListBoxAndEditableComboKeepTheirState) {
    Dialog dialog(kTemplate);
    auto& list = *dialog.ControlAs<QListWidget>(3);
    AddString(list, u"m"_s);
    AddString(list, u"Z"_s);
    EXPECT_EQ(AddString(list, u"a"_s), 0);
    // By character code "Z" would come before "m"; last place shows that case is ignored here too.
    EXPECT_EQ(list.item(2)->text(), u"Z"_s);

    auto& editable = *dialog.ControlAs<QComboBox>(4);
    editable.setEditText(u"typed"_s);
    // QComboBox by itself makes the first entry added to an empty box current, which would replace
    // the typed text.
    AddString(editable, u"x"_s);
    EXPECT_EQ(editable.currentText(), u"typed"_s);
    editable.setCurrentIndex(0);
    AddString(editable, u"a"_s); // goes before the selected entry, which stays selected
    EXPECT_EQ(editable.currentText(), u"x"_s);
}

TEST(ResetContent, EmptiesEntriesAndTextField) {
    Dialog dialog(kTemplate);
    auto& editable = *dialog.ControlAs<QComboBox>(4);
    AddString(editable, u"x"_s);
    editable.setEditText(u"typed"_s); // typed with nothing selected
    ResetContent(editable);
    EXPECT_EQ(editable.count(), 0);
    EXPECT_EQ(editable.currentIndex(), -1);
    EXPECT_EQ(editable.currentText(), u""_s);

    // The second way text gets into the field is by selecting an entry; it has to go as well.
    AddString(editable, u"x"_s);
    editable.setCurrentIndex(0);
    ResetContent(editable);
    EXPECT_EQ(editable.currentText(), u""_s);

    auto& list = *dialog.ControlAs<QComboBox>(1);
    AddString(list, u"a"_s);
    list.setCurrentIndex(0);
    ResetContent(list);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.currentIndex(), -1);
}

// The Windows drop-down completes nothing: typing "a" next to an entry "Alpha" leaves "a".
TEST(EditableCombo, TypingCompletesNoEntry) {
    Dialog dialog(kTemplate);
    auto& editable = *dialog.ControlAs<QComboBox>(4);
    AddString(editable, u"Alpha"_s);
    // Starts from an empty field, so that afterwards it holds only what the key press put there.
    editable.setEditText(u""_s);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QApplication::sendEvent(editable.lineEdit(), &key);
    EXPECT_EQ(editable.currentText(), u"a"_s);
    EXPECT_EQ(editable.completer(), nullptr);
}

} // namespace
