/*
 * Lays out the explanation viewer as constant data: a list that fills the window, with one button
 * below.
 */
#include "resources/ExplanationTemplate.h"

namespace {

using namespace explanation;
using namespace style;

// HScroll is there for lines wider than the list.
constexpr ControlTemplate kControls[] = {
    {kCancel, ControlKind::PushButton, "Cancel", 209, 111, 50, 14, TabStop},
    {kList, ControlKind::ListBox, "", 3, 4, 255, 104,
     Border | VScroll | HScroll | TabStop | Notify | NoIntegralHeight},
};

constexpr DialogTemplate kTemplate{kTemplateId, "Explanation", 265, 130, kControls};

} // namespace

const DialogTemplate& ExplanationTemplate() {
    return kTemplate;
}
