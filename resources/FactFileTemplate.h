#pragma once
// Template 132: the "Fact File" editor.

#include "platform/DialogTemplate.h"

namespace factfile {
inline constexpr int kTemplateId = 132;
inline constexpr int kOk = 1;     // IDOK
inline constexpr int kCancel = 2; // IDCANCEL
inline constexpr int kAdd = 3;
inline constexpr int kDelete = 4;
inline constexpr int kClearFacts = 5;
inline constexpr int kClearAction = 6;
inline constexpr int kGrid = 1016; // a placeholder the editor replaces with its grid
inline constexpr int kEdit = 1017; // the in-cell editor
} // namespace factfile

const DialogTemplate& FactFileTemplate();
