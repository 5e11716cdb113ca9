/*
 * Lays out the window that asks for an external value as constant data: a prompt, an edit below it
 * and a row of five buttons.
 */
#include "resources/ExternalVariableTemplate.h"

namespace {

using namespace externalvariable;
using namespace style;

// The buttons are 46 wide and start 47 apart, from x 4 to x 192, so the last ends at 238 of the
// window's 245.
constexpr ControlTemplate kControls[] = {
    {kValueEdit, ControlKind::Edit, "", 3, 17, 233, 13, Border | AutoHScroll | TabStop},
    {kViewFacts, ControlKind::DefPushButton, "View Facts", 4, 33, 46, 14, TabStop},
    {kExplanation, ControlKind::DefPushButton, "Explanation", 51, 33, 46, 14, TabStop},
    {kOK, ControlKind::DefPushButton, "OK", 98, 33, 46, 14, TabStop},
    {kAbort, ControlKind::DefPushButton, "Abort", 145, 33, 46, 14, TabStop},
    {kExit, ControlKind::PushButton, "Exit", 192, 33, 46, 14, TabStop},
    {kPrompt, ControlKind::StaticLeft, "", 3, 3, 229, 13, Group},
};

constexpr DialogTemplate kTemplate{kTemplateId, "External Variable", 245, 54, kControls};

} // namespace

const DialogTemplate& ExternalVariableTemplate() {
    return kTemplate;
}
