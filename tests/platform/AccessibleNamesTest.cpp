// Names for screen readers from a template: the "&" marker dropped, static texts labelling the
// field that follows them, and names that follow a text set later.

#include "platform/AccessibleNames.h"
#include "platform/ControlText.h"
#include "platform/Dialog.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

using namespace style;

namespace {

// Checks the names that screen readers get at two levels: first the plain string function that
// drops the "&" marker, then whole dialogs whose controls are asked for their accessible names.
// The dialog tests build a fresh Dialog from the same constant template, so texts set in one test
// do not reach another. The order of the rows in that template is the real input, because a static
// text labels the control that comes directly after it. The parameterized cases refer to the
// controls by their ids.
struct MnemonicCase {
    const char* name;
    const char* text;
    const char* spoken;
};

class Mnemonic : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(Mnemonic, IsNotSpoken) {
    const MnemonicCase& c = GetParam();
    // Both sides are UTF-8 and compared by content, since toStdString encodes the result back;
    // "&Größe" must therefore come out as the bytes of "Größe".
    EXPECT_EQ(WithoutMnemonic(QString::fromUtf8(c.text)).toStdString(), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(Texts, Mnemonic,
                         ::testing::Values(MnemonicCase{"MarkerFirst", "&Run", "Run"},
                                           MnemonicCase{"MarkerInside", "Vie&w Facts",
                                                        "View Facts"},
                                           MnemonicCase{"DoubledIsOneAmpersand", "A && B", "A & B"},
                                           MnemonicCase{"MarkerLast", "Run&", "Run"},
                                           MnemonicCase{"NoMarker", ".....", "....."},
                                           MnemonicCase{"NonAscii", "&Größe", "Größe"}),
                         [](const ::testing::TestParamInfo<MnemonicCase>& param) {
                             // The returned string becomes part of the test's name, so case names
                             // must be unique and hold only letters and digits.
                             return std::string(param.param.name);
                         });

// Row order decides the labels: 1001, 1003 and 1005 each stand right before a field, 1007 before a
// button and 1010 before nothing. Moving or inserting a row changes which label belongs to which
// field.
constexpr ControlTemplate kControls[] = {
    {1001, ControlKind::StaticLeft, "&Host", 3, 3, 40, 9, None},
    {1002, ControlKind::Edit, "", 45, 3, 80, 12, Border | TabStop},
    {1003, ControlKind::StaticRight, "Kind", 3, 20, 40, 9, None},
    {1004, ControlKind::ComboDropDownList, "", 45, 20, 80, 60, TabStop},
    {1005, ControlKind::StaticCenter, "Values", 3, 40, 40, 9, None},
    {1006, ControlKind::ListBox, "", 45, 40, 80, 30, TabStop},
    {1007, ControlKind::StaticLeft, "Before a button", 3, 75, 40, 9, None},
    {1, ControlKind::DefPushButton, "&OK", 7, 90, 50, 14, TabStop},
    {1008, ControlKind::Edit, "", 45, 75, 80, 12, Border | TabStop}, // after a button
    {1009, ControlKind::CheckBox, "&Use it", 3, 110, 50, 10, TabStop},
    {1010, ControlKind::StaticLeft, "Last", 3, 125, 40, 9, None},
};

constexpr DialogTemplate kTemplate{901, "Names", 200, 140, kControls};

// Dereferences the control without a check, so the id must exist in the template.
std::string NameOf(const Dialog& dlg, int id) {
    return dlg.Control(id)->accessibleName().toStdString();
}

struct LabelCase {
    const char* name;
    int label;
    int buddy; // 0: labels nothing
    // Qt's list interface reports no label relation: its name alone carries the label.
    bool relation = true;
};

class Labels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(Labels, BecomeTheBuddyOfTheFieldAfterThem) {
    const LabelCase& c = GetParam();
    Dialog dlg(kTemplate);
    auto* label = dlg.ControlAs<QLabel>(c.label);
    ASSERT_NE(label, nullptr);
    // A label that names nothing must have no buddy at all, so 1007 may not skip the button and
    // attach itself to the edit 1008.
    EXPECT_EQ(label->buddy(), c.buddy == 0 ? nullptr : dlg.Control(c.buddy));
    if (c.buddy != 0) {
        // The expected name comes from the label's own text without its marker: "&Host" on 1001
        // gives "Host" for the edit 1002.
        EXPECT_EQ(NameOf(dlg, c.buddy), WithoutMnemonic(label->text()).toStdString());
    }
    if (c.buddy != 0 && c.relation) {
        // A reader finds the label through the field's relations too.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dlg.Control(c.buddy));
        ASSERT_NE(field, nullptr);
        const auto relations = field->relations(QAccessible::Label);
        // Exactly one label is required, and the check is fatal because front() needs a non-empty
        // list.
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations.front().first->object(), label);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Template, Labels,
    ::testing::Values(LabelCase{"BeforeAnEdit", 1001, 1002}, LabelCase{"BeforeACombo", 1003, 1004},
                      LabelCase{"BeforeAList", 1005, 1006, false},
                      LabelCase{"BeforeAButton", 1007, 0}, LabelCase{"LastOfTheTemplate", 1010, 0}),
    [](const ::testing::TestParamInfo<LabelCase>& param) { return std::string(param.param.name); });

// The edit 1008 lies on the same row of the dialog as the text of 1007, yet stays nameless:
// template order counts, not position on screen, and the button comes between them.
TEST(AccessibleNames, ButtonsAreNamedByTheirTextAndFieldsWithoutLabelByNothing) {
    Dialog dlg(kTemplate);
    EXPECT_EQ(NameOf(dlg, 1), "OK");
    EXPECT_EQ(NameOf(dlg, 1009), "Use it");
    EXPECT_EQ(NameOf(dlg, 1008), "");
}

// The steps build on one dialog, so "Server" and "Apply" from the first changes are the names that
// the later changes must leave alone.
TEST(AccessibleNames, FollowTextsSetLater) {
    Dialog dlg(kTemplate);
    // The text is set on the label, but the name that has to change is that of its buddy, the edit
    // 1002.
    SetWindowText(*dlg.Control(1001), QStringLiteral("&Server"));
    EXPECT_EQ(NameOf(dlg, 1002), "Server");
    SetWindowText(*dlg.Control(1), QStringLiteral("&Apply"));
    EXPECT_EQ(NameOf(dlg, 1), "Apply");
    // The text of a field is its content, never its name.
    SetWindowText(*dlg.Control(1002), QStringLiteral("example.org"));
    EXPECT_EQ(NameOf(dlg, 1002), "Server");
    // A label without a buddy renames nothing.
    SetWindowText(*dlg.Control(1007), QStringLiteral("Other"));
    EXPECT_EQ(NameOf(dlg, 1), "Apply");
}

} // namespace
