/*
 * Lays out the condition picker as constant data: three drop-downs and a CNF value with its spin
 * control on top, the grid below them and the closing buttons at the bottom. The order of the rows
 * matters for the spin control, which finds its edit by position in the table.
 */
#include "resources/ConditionEntryTemplate.h"

namespace {

using namespace conditionentry;
using namespace style;

// Editable and sorted; without AutoHScroll the text field takes no more than it shows.
constexpr unsigned kComboStyle = Sort | VScroll | TabStop;

// kCnfSpin has to stay right after kCnfEdit, since AutoBuddy takes the control before it as the
// buddy. The four labels share one id, so an id lookup cannot tell them apart.
constexpr ControlTemplate kControls[] = {
    {kClusterCombo, ControlKind::ComboDropDown, "", 3, 17, 86, 47, kComboStyle},
    {kConditionCombo, ControlKind::ComboDropDown, "", 92, 17, 90, 48, kComboStyle},
    {kValueCombo, ControlKind::ComboDropDown, "", 186, 17, 83, 48, kComboStyle},
    {kCnfEdit, ControlKind::Edit, "", 272, 17, 20, 12, Number | Border | TabStop},
    {kCnfSpin, ControlKind::UpDown, "Spin1", 293, 17, 11, 11,
     AutoBuddy | SetBuddyInt | ArrowKeys | NoThousands},
    {kLabel, ControlKind::StaticLeft, "Cluster Name", 3, 3, 66, 8, None},
    {kLabel, ControlKind::StaticLeft, "Condition Name", 92, 3, 67, 8, None},
    {kLabel, ControlKind::StaticLeft, "Condition Values", 186, 3, 61, 8, None},
    {kLabel, ControlKind::StaticLeft, "CNF", 272, 3, 15, 8, None},
    {kGrid, ControlKind::Custom, "", 4, 46, 300, 72, TabStop},
    {kOK, ControlKind::DefPushButton, "OK", 217, 121, 42, 14, TabStop},
    {kCancel, ControlKind::PushButton, "Cancel", 261, 121, 42, 14, TabStop},
    {kSelect, ControlKind::DefPushButton, "Select", 261, 31, 42, 13, TabStop},
};

constexpr DialogTemplate kTemplate{kTemplateId, "Condition Entry", 308, 138, kControls};

} // namespace

const DialogTemplate& ConditionEntryTemplate() {
    return kTemplate;
}
