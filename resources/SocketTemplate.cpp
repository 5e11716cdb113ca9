/*
 * Holds the fixed layout of a small dialog as a compile-time table of controls and hands out a
 * reference to it, so callers share one constant object.
 */
#include "resources/SocketTemplate.h"

namespace {

using namespace socketdlg;
using namespace style;

constexpr unsigned kEditStyle = Border | TabStop | AutoHScroll;

// The three labels share the id kLabel, so an id alone cannot tell them apart; the port field adds
// Number to the common edit style.
constexpr ControlTemplate kControls[] = {
    {kHost, ControlKind::Edit, "", 52, 2, 136, 14, kEditStyle},
    {kPort, ControlKind::Edit, "", 52, 23, 136, 14, kEditStyle | Number},
    {kSocketType, ControlKind::ComboDropDownList, "", 52, 44, 136, 46, VScroll | TabStop | Sort},
    {kOK, ControlKind::DefPushButton, "OK", 85, 61, 50, 14, TabStop},
    {kExit, ControlKind::PushButton, "Exit", 138, 61, 50, 14, TabStop},
    {kLabel, ControlKind::StaticLeft, "Host Name", 4, 4, 41, 12, Group},
    {kLabel, ControlKind::StaticLeft, "Port Number", 4, 23, 41, 12, Group},
    {kLabel, ControlKind::StaticLeft, "Socket Type", 4, 43, 41, 12, Group},
};

constexpr DialogTemplate kTemplate{kTemplateId, "Socket", 192, 77, kControls};

} // namespace

const DialogTemplate& SocketTemplate() {
    return kTemplate;
}
