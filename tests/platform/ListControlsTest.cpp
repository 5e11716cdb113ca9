// Sorted insertion into combo and list boxes.

#include "platform/ListControls.h"
#include "platform/Dialog.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

using namespace style;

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
    const Case cases[] = {
        {{}, "a", 0},
        {{"b", "c"}, "A", 0},
        {{"a", "c"}, "B", 1},
        {{"a", "B", "b"}, "b", 3},
        {{"a", "B", "c"}, "b", 2},
        {{"FALSE"}, "TRUE", 1},
        {{"TRUE"}, "FALSE", 0},
        {{"a"}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(SortedInsertPosition(c.sorted, c.text), c.position);
    }
}

TEST(AddString, SortedComboKeepsCaseInsensitiveOrderStably) {
    Dialog dialog(kTemplate);
    auto& combo = *dialog.ControlAs<QComboBox>(1);
    EXPECT_EQ(AddString(combo, "TRUE"), 0);
    EXPECT_EQ(AddString(combo, "FALSE"), 0);
    EXPECT_EQ(AddString(combo, "b"), 0);
    EXPECT_EQ(AddString(combo, "B"), 1); // after the equal "b"
    EXPECT_EQ(AddString(combo, "g"), 3);
    EXPECT_EQ(Items(combo), QStringList({"b", "B", "FALSE", "g", "TRUE"}));
    EXPECT_EQ(combo.currentIndex(), -1); // adding selects nothing
}

TEST(AddString, UnsortedComboAppends) {
    Dialog dialog(kTemplate);
    auto& combo = *dialog.ControlAs<QComboBox>(2);
    AddString(combo, "TRUE");
    EXPECT_EQ(AddString(combo, "FALSE"), 1);
    EXPECT_EQ(Items(combo), QStringList({"TRUE", "FALSE"}));
}

TEST(AddString, SortedListBoxAndEditableComboKeepTheirState) {
    Dialog dialog(kTemplate);
    auto& list = *dialog.ControlAs<QListWidget>(3);
    AddString(list, "m");
    AddString(list, "Z");
    EXPECT_EQ(AddString(list, "a"), 0);
    EXPECT_EQ(list.item(2)->text(), "Z");

    auto& editable = *dialog.ControlAs<QComboBox>(4);
    editable.setEditText("typed");
    AddString(editable, "x");
    EXPECT_EQ(editable.currentText(), "typed");
    editable.setCurrentIndex(0);
    AddString(editable, "a"); // goes before the selected entry, which stays selected
    EXPECT_EQ(editable.currentText(), "x");
}

} // namespace
