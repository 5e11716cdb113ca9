/*
 * Answers each request with a fresh dialog: the request is loaded first, the dialog runs modally,
 * and its Reply turns the modal result into the answer.
 */
#include "app/QuestionDialogAsker.h"

#include "app/FactsDlg.h"
#include "dialogs/ExternalVariable.h"

QuestionReply QuestionDialogAsker::Ask(const QuestionRequest& request) {
    CFactsDlg dlg;
    dlg.SetRequest(request);
    return dlg.Reply(dlg.DoModal());
}

ExternalVariableReply ExternalVariableDialogAsker::Ask(const ExternalVariableRequest& request) {
    CExternalVariable dlg;
    CExternalVariable::SetVariable(QString::fromStdString(request.name), request.type);
    CExternalVariable::SetFacts(request.facts);
    CExternalVariable::SetExplanationLines(request.explanation);
    return dlg.Reply(dlg.DoModal());
}

void InstallQuestionDialogAsker() {
    // The askers are registered by address, so they are static and outlive this call; calling
    // again registers the same two objects.
    static QuestionDialogAsker asker;
    SetQuestionAsker(&asker);
    static ExternalVariableDialogAsker externalAsker;
    SetExternalVariableAsker(&externalAsker);
}
