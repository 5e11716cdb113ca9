#pragma once
// Template 130: the question dialog, which asks for one attribute's value and its CNF.

#include "platform/DialogTemplate.h"

namespace question {
inline constexpr int kTemplateId = 130;
inline constexpr int kOK = 1;    // IDOK
inline constexpr int kAbort = 2; // IDCANCEL
inline constexpr int kViewFacts = 3;
inline constexpr int kExplanation = 4;
inline constexpr int kAdd = 5;
inline constexpr int kDelete = 6;
inline constexpr int kHelp = 7;
inline constexpr int kQuestion = 1000;
inline constexpr int kPrompt = 1001;
inline constexpr int kValueEdit = 1002;
inline constexpr int kValueCombo = 1003;
inline constexpr int kValueList = 1005;
inline constexpr int kCnfEdit = 1008;
inline constexpr int kCnfSpin = 1009;
inline constexpr int kMaxLabel = 1011;
inline constexpr int kMinLabel = 1012;
inline constexpr int kPicture = 1043;
inline constexpr int kCnfLabel = 1044;
} // namespace question

const DialogTemplate& QuestionTemplate();
