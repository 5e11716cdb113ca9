/*
 * Lays out the database window as constant data: two multi-line texts with their labels, a small
 * button beside the upper one and the closing buttons below.
 */
#include "resources/DatabaseTemplate.h"

namespace {

using namespace database;
using namespace style;

// Without the want-return style, Enter in either text presses OK.
constexpr unsigned kTextStyle = MultiLine | AutoVScroll | AutoHScroll | Border | TabStop;

// The label rows come in the opposite order to the edits; each belongs to the edit below it, as
// the label at y 50 to kSql at y 61.
constexpr ControlTemplate kControls[] = {
    {kConnectionString, ControlKind::Edit, "", 6, 15, 242, 30, kTextStyle},
    {kBuild, ControlKind::PushButton, ">", 252, 15, 18, 17, TabStop},
    {kSql, ControlKind::Edit, "", 6, 61, 242, 34, kTextStyle},
    {kOK, ControlKind::DefPushButton, "OK", 167, 100, 50, 14, TabStop},
    {kExit, ControlKind::PushButton, "Exit", 220, 100, 50, 14, TabStop},
    {kLabel, ControlKind::StaticLeft, "SQL String", 6, 50, 108, 8, Group},
    {kLabel, ControlKind::StaticLeft, "Connection String", 6, 3, 108, 8, Group},
};

constexpr DialogTemplate kTemplate{kTemplateId, "Database Connection ", 271, 114, kControls};

} // namespace

const DialogTemplate& DatabaseTemplate() {
    return kTemplate;
}
