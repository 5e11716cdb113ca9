/*
 * Lays out the fact file editor as constant data: a grid over a row of six buttons, and an edit
 * for the grid's cells.
 */
#include "resources/FactFileTemplate.h"

namespace {

using namespace factfile;
using namespace style;

// kEdit starts out inside the grid's area: it covers y 102 to 114, while the grid covers 2 to 120.
constexpr ControlTemplate kControls[] = {
    {kClearAction, ControlKind::DefPushButton, "Clear Action", 29, 127, 42, 14, TabStop},
    {kAdd, ControlKind::DefPushButton, "Add", 73, 127, 42, 14, TabStop},
    {kDelete, ControlKind::DefPushButton, "Delete", 117, 127, 42, 14, TabStop},
    {kClearFacts, ControlKind::DefPushButton, "Clear Facts", 161, 127, 42, 14, TabStop},
    {kOk, ControlKind::DefPushButton, "OK", 205, 127, 42, 14, TabStop},
    {kCancel, ControlKind::PushButton, "Cancel", 249, 127, 42, 14, TabStop},
    {kGrid, ControlKind::Custom, "", 7, 2, 281, 118, TabStop},
    {kEdit, ControlKind::Edit, "", 9, 102, 70, 12, Border | AutoHScroll | TabStop},
};

constexpr DialogTemplate kTemplate{kTemplateId, "Fact File", 296, 146, kControls};

} // namespace

const DialogTemplate& FactFileTemplate() {
    return kTemplate;
}
