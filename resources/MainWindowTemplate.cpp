/*
 * Lays out the main window as constant data: a status line, the fact file choice and a row of
 * buttons.
 */
#include "resources/MainWindowTemplate.h"

namespace {

using namespace mainwindow;
using namespace style;

// kRun and kRunScheduled overlap almost fully and have the same caption and the same Alt+R
// mnemonic; only their ids, 1 and 3, tell which one was pressed.
constexpr ControlTemplate kControls[] = {
    {kRun, ControlKind::DefPushButton, "&Run", 7, 53, 50, 14, TabStop},
    {kViewFacts, ControlKind::PushButton, "View Facts", 62, 53, 50, 14, TabStop},
    {kExplanation, ControlKind::PushButton, "Explanation", 115, 53, 50, 14, TabStop},
    {kClose, ControlKind::PushButton, "&Close", 168, 53, 50, 14, TabStop},
    {kUseFactFile, ControlKind::CheckBox, "Use Fact File", 6, 33, 59, 11, TabStop},
    {kFactFile, ControlKind::Edit, "", 67, 31, 132, 13, Border | TabStop | AutoHScroll},
    {kBrowseFactFile, ControlKind::PushButton, ".....", 202, 31, 21, 11, TabStop},
    {kStatus, ControlKind::StaticLeft, "", 7, 7, 214, 11, Group},
    {kRunScheduled, ControlKind::DefPushButton, "&Run", 8, 52, 50, 14, TabStop},
};

constexpr DialogTemplate kTemplate{kTemplateId, "Tamsoril Project", 228, 69, kControls};

} // namespace

const DialogTemplate& MainWindowTemplate() {
    return kTemplate;
}
