/*
 * Lays out the question dialog as constant data: a picture on the left, the question and the value
 * controls in the middle and a column of buttons on the right. The rows for the CNF edit and its
 * spin control must stay next to each other in that order, because AutoBuddy pairs the spin
 * control with the one-line edit before it.
 */
#include "resources/QuestionTemplate.h"

namespace {

using namespace question;
using namespace style;

// The value edit and the drop-down list share one place; the dialog shows one of them.
constexpr ControlTemplate kControls[] = {
    {kValueCombo, ControlKind::ComboDropDownList, "", 109, 74, 208, 51, Sort | VScroll | TabStop},
    {kValueEdit, ControlKind::Edit, "", 109, 73, 208, 12, Border | AutoHScroll | TabStop},
    {kAdd, ControlKind::DefPushButton, "&Add", 217, 90, 50, 14, TabStop},
    {kDelete, ControlKind::DefPushButton, "&Delete", 267, 90, 50, 14, TabStop},
    {kCnfEdit, ControlKind::Edit, "", 289, 158, 20, 12, Border | Number | TabStop},
    {kCnfSpin, ControlKind::UpDown, "Spin1", 310, 158, 11, 11,
     AutoBuddy | SetBuddyInt | ArrowKeys | NoThousands},
    {kViewFacts, ControlKind::DefPushButton, "View Facts", 322, 4, 50, 14, TabStop},
    {kExplanation, ControlKind::DefPushButton, "Explanation", 322, 21, 50, 14, TabStop},
    {kAbort, ControlKind::PushButton, "Abort", 322, 38, 50, 14, TabStop},
    {kOK, ControlKind::DefPushButton, "OK", 322, 55, 50, 14, TabStop},
    {kHelp, ControlKind::DefPushButton, "Help", 322, 72, 50, 14, TabStop},
    {kQuestion, ControlKind::Edit, "", 109, 4, 208, 34,
     Border | MultiLine | AutoVScroll | AutoHScroll | TabStop},
    {kPrompt, ControlKind::StaticLeft, "Enter a Character Value", 109, 59, 208, 9, Group},
    {kValueList, ControlKind::ListBox, "", 109, 106, 208, 50,
     Sort | Notify | NoIntegralHeight | Border | VScroll | TabStop},
    {kCnfLabel, ControlKind::StaticLeft, "CNF:", 273, 160, 15, 8, Group},
    {kMinLabel, ControlKind::StaticLeft, "Min Value : ", 109, 45, 105, 13, Group},
    {kMaxLabel, ControlKind::StaticLeft, "Max Value :", 229, 45, 94, 13, Group},
    {kPicture, ControlKind::Picture, "", 3, 4, 102, 167, CenterImage},
};

// The size leaves a margin of 4 units at the right and the bottom: the button column ends at 322 +
// 50 = 372 of 376, and the picture at 4 + 167 = 171 of 175.
constexpr DialogTemplate kTemplate{kTemplateId, "Dialog", 376, 175, kControls};

} // namespace

const DialogTemplate& QuestionTemplate() {
    return kTemplate;
}
