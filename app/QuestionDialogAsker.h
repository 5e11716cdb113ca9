#pragma once
// The question interfaces of the asking pass answered through the windows: every question
// opens a new, modal CFactsDlg filled from the request, every external variable a new, modal
// CExternalVariable.

#include "runtime/QuestionInterface.h"

class QuestionDialogAsker : public QuestionAsker {
public:
    QuestionReply Ask(const QuestionRequest& request) override;
};

class ExternalVariableDialogAsker : public ExternalVariableAsker {
public:
    ExternalVariableReply Ask(const ExternalVariableRequest& request) override;
};

// Makes a process-wide QuestionDialogAsker and ExternalVariableDialogAsker the askers of the
// asking pass.
void InstallQuestionDialogAsker();
