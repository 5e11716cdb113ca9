#pragma once
// Template 2001: the main window.

#include "platform/DialogTemplate.h"

namespace mainwindow {
inline constexpr int kTemplateId = 2001;
inline constexpr int kRun = 1;   // IDOK
inline constexpr int kClose = 2; // IDCANCEL
inline constexpr int kRunScheduled = 3;
inline constexpr int kStatus = 1006;
inline constexpr int kViewFacts = 1014;
inline constexpr int kExplanation = 1015;
inline constexpr int kUseFactFile = 1018;
inline constexpr int kFactFile = 1019;
inline constexpr int kBrowseFactFile = 1020;
inline constexpr int kBrowseDataFile = 1023; // a command no control sends
} // namespace mainwindow

const DialogTemplate& MainWindowTemplate();
