#pragma once
// Template 140: the "Consultation Complete" window.

#include "platform/DialogTemplate.h"

namespace consultation {
inline constexpr int kTemplateId = 140;
inline constexpr int kCancel = 2; // IDCANCEL
inline constexpr int kViewFacts = 4;
inline constexpr int kExplanation = 5;
inline constexpr int kNameList = 1033;      // sorted
inline constexpr int kSolutionLines = 1034; // in the order given
} // namespace consultation

const DialogTemplate& ConsultationTemplate();
