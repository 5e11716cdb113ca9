/*
 * Lays out the serial port window as constant data: one row for each control, with its id, kind,
 * text, place, size and style, and a template that joins the rows to the window's id, caption and
 * size.
 */
#include "resources/COMTemplate.h"

namespace {

using namespace com;
using namespace style;

// With Sort on the five lists, an entry's index need not follow the order it was added in.
constexpr unsigned kListStyle = Sort | VScroll | TabStop;

constexpr ControlTemplate kControls[] = {
    {kPort, ControlKind::ComboDropDownList, "", 47, 4, 102, 39, kListStyle},
    {kBaudRate, ControlKind::ComboDropDownList, "", 47, 21, 102, 34, kListStyle},
    {kParity, ControlKind::ComboDropDownList, "", 47, 38, 102, 30, kListStyle},
    {kDataBits, ControlKind::ComboDropDownList, "", 47, 55, 102, 30, kListStyle},
    {kStopBits, ControlKind::ComboDropDownList, "", 47, 72, 102, 30, kListStyle},
    {kOK, ControlKind::DefPushButton, "OK", 47, 94, 50, 14, TabStop},
    {kExit, ControlKind::PushButton, "Exit", 100, 94, 50, 14, TabStop},
    {kLabel, ControlKind::StaticLeft, "Port", 3, 6, 42, 8, None},
    {kLabel, ControlKind::StaticLeft, "Baud Rate", 3, 23, 42, 8, None},
    {kLabel, ControlKind::StaticLeft, "Parity", 3, 39, 42, 8, None},
    {kLabel, ControlKind::StaticLeft, "Data Bits", 3, 57, 42, 8, None},
    {kLabel, ControlKind::StaticLeft, "Stop Bits", 3, 74, 42, 8, None},
};

constexpr DialogTemplate kTemplate{kTemplateId, "COM", 152, 109, kControls};

} // namespace

const DialogTemplate& COMTemplate() {
    // The template has static storage, so the reference stays valid for the whole run.
    return kTemplate;
}
