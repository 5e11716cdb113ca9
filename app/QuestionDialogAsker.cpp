#include "app/QuestionDialogAsker.h"

#include "app/FactsDlg.h"
#include "dialogs/ExternalVariable.h"

namespace {

QStringList ToQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) {
        list.append(QString::fromStdString(text));
    }
    return list;
}

} // namespace

QuestionReply QuestionDialogAsker::Ask(const QuestionRequest& request) {
    CFactsDlg dlg;
    dlg.m_strName = QString::fromStdString(request.name);
    dlg.m_strQuestion = QString::fromStdString(request.question);
    dlg.m_nType = request.type;
    dlg.m_bMultiValued = request.multiValued;
    // Only string and boolean attributes offer values.
    if (request.type == kTypeString || request.type == kTypeBoolean) {
        dlg.m_arrValues = ToQStringList(request.offeredValues);
    }
    dlg.m_dMin = request.min;
    dlg.m_dMax = request.max;
    CFactsDlg::SetFacts(request.facts);
    CFactsDlg::SetExplanationLines(request.explanation);
    CFactsDlg::SetConditionCatalog(request.catalog);
    dlg.m_strPictureFile = QString::fromStdString(request.pictureFile);
    dlg.m_strHelpFile = QString::fromStdString(request.helpFile);

    QuestionReply reply;
    reply.result = dlg.DoModal();
    reply.facts = CFactsDlg::GetFacts();
    if (reply.result == IDOK) {
        QString answer;
        QString cnf;
        dlg.GetAnswer(answer, cnf);
        reply.answer = answer.toStdString();
        reply.cnf = cnf.toStdString();
    }
    return reply;
}

ExternalVariableReply ExternalVariableDialogAsker::Ask(const ExternalVariableRequest& request) {
    CExternalVariable dlg;
    CExternalVariable::SetVariable(QString::fromStdString(request.name), request.type);
    CExternalVariable::SetFacts(request.facts);
    CExternalVariable::SetExplanationLines(request.explanation);
    ExternalVariableReply reply;
    reply.result = dlg.DoModal();
    reply.facts = CExternalVariable::GetFacts();
    return reply;
}

void InstallQuestionDialogAsker() {
    static QuestionDialogAsker asker;
    SetQuestionAsker(&asker);
    static ExternalVariableDialogAsker externalAsker;
    SetExternalVariableAsker(&externalAsker);
}
