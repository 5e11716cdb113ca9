#pragma once
// Template 131: the "Explanation" viewer.

#include "platform/DialogTemplate.h"

namespace explanation {
inline constexpr int kTemplateId = 131;
inline constexpr int kCancel = 2; // IDCANCEL
inline constexpr int kList = 1013;
} // namespace explanation

const DialogTemplate& ExplanationTemplate();
