#pragma once
// Template 141: the condition picker, which turns picks from the condition catalogue into facts.

#include "platform/DialogTemplate.h"

namespace conditionentry {
inline constexpr int kTemplateId = 141;
inline constexpr int kOK = 1;     // IDOK
inline constexpr int kCancel = 2; // IDCANCEL
inline constexpr int kLabel = -1; // a static text that nothing addresses
inline constexpr int kCnfEdit = 1008;
inline constexpr int kCnfSpin = 1009;
inline constexpr int kClusterCombo = 1036;
inline constexpr int kConditionCombo = 1037;
inline constexpr int kValueCombo = 1038;
inline constexpr int kGrid = 1039; // a placeholder for the grid control
inline constexpr int kSelect = 1040;
} // namespace conditionentry

const DialogTemplate& ConditionEntryTemplate();
