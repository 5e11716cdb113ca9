#pragma once
// Template 134: the "External Variable" window, which asks for the value of a variable from an
// external source.

#include "platform/DialogTemplate.h"

namespace externalvariable {
inline constexpr int kTemplateId = 134;
inline constexpr int kOK = 1;   // IDOK
inline constexpr int kExit = 2; // IDCANCEL
inline constexpr int kAbort = 3;
inline constexpr int kViewFacts = 4;
inline constexpr int kExplanation = 5;
inline constexpr int kValueEdit = 1022;
inline constexpr int kPrompt = 1023;
} // namespace externalvariable

const DialogTemplate& ExternalVariableTemplate();
