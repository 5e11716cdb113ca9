/*
 * Lays out the closing window of a consultation as constant data: two list boxes, one above the
 * other, over a row of three buttons.
 */
#include "resources/ConsultationTemplate.h"

namespace {

using namespace consultation;
using namespace style;

// Sort is left out here and added for kNameList alone; in this shared style it would also reorder
// the solution lines.
constexpr unsigned kListStyle = Notify | VScroll | Border | TabStop | NoIntegralHeight;

constexpr ControlTemplate kControls[] = {
    {kViewFacts, ControlKind::DefPushButton, "View Facts", 58, 159, 50, 14, TabStop},
    {kExplanation, ControlKind::DefPushButton, "Explanation", 110, 159, 50, 14, TabStop},
    {kCancel, ControlKind::PushButton, "Cancel", 162, 159, 50, 14, TabStop},
    {kNameList, ControlKind::ListBox, "", 5, 5, 204, 100, Sort | kListStyle},
    {kSolutionLines, ControlKind::ListBox, "", 6, 110, 205, 46, kListStyle},
};

constexpr DialogTemplate kTemplate{kTemplateId, "Consultation Complete", 218, 177, kControls};

} // namespace

const DialogTemplate& ConsultationTemplate() {
    return kTemplate;
}
