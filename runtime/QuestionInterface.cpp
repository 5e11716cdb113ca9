/*
 * Keeps one plain pointer per asker for the whole process; setting another replaces it without
 * deleting the old one, and null uninstalls it.
 */
#include "runtime/QuestionInterface.h"

namespace {
QuestionAsker* g_questionAsker = nullptr;
ExternalVariableAsker* g_externalVariableAsker = nullptr;
} // namespace

void SetQuestionAsker(QuestionAsker* asker) {
    g_questionAsker = asker;
}

QuestionAsker* GetQuestionAsker() {
    return g_questionAsker;
}

void SetExternalVariableAsker(ExternalVariableAsker* asker) {
    g_externalVariableAsker = asker;
}

ExternalVariableAsker* GetExternalVariableAsker() {
    return g_externalVariableAsker;
}
