#pragma once
// The question interface of the asking pass answered through the question dialog: every
// question opens a new, modal CFactsDlg filled from the request.

#include "runtime/QuestionInterface.h"

class QuestionDialogAsker : public QuestionAsker {
public:
    QuestionReply Ask(const QuestionRequest& request) override;
};

// Makes a process-wide QuestionDialogAsker the asker of the asking pass.
void InstallQuestionDialogAsker();
