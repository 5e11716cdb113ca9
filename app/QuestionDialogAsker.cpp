#include "app/QuestionDialogAsker.h"

#include "app/FactsDlg.h"

QuestionReply QuestionDialogAsker::Ask(const QuestionRequest& request) {
    CFactsDlg dlg;
    dlg.SetRequest(request);
    return dlg.Reply(dlg.DoModal());
}

void InstallQuestionDialogAsker() {
    static QuestionDialogAsker asker;
    SetQuestionAsker(&asker);
}
