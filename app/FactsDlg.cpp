#include "app/FactsDlg.h"

#include "app/ValueChecks.h"
#include "dialogs/DialogRunners.h"
#include "platform/DataExchange.h"
#include "platform/DataValidation.h"
#include "platform/HelpOpener.h"
#include "platform/UpDownControl.h"
#include "resources/QuestionTemplate.h"
#include "runtime/RuntimeState.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

using namespace question;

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

CFactsDlg::SharedStorage& CFactsDlg::Shared() {
    static SharedStorage storage;
    return storage;
}

CFactsDlg::CFactsDlg(QWidget* parent) : Dialog(QuestionTemplate(), parent) {
    ConnectClicked(kViewFacts, &CFactsDlg::OnViewFacts);
    ConnectClicked(kExplanation, &CFactsDlg::OnExplanation);
    ConnectClicked(kAdd, &CFactsDlg::OnAdd);
    ConnectClicked(kDelete, &CFactsDlg::OnDelete);
    ConnectClicked(kHelp, &CFactsDlg::OnHelp);
    // The picture pane paints through OnPaint.
    Control(kPicture)->installEventFilter(this);
    // A question wider than its field wraps instead of running out of sight at the right edge,
    // and a range label stays on its one line unless set-up finds it too wide for it.
    ControlAs<QPlainTextEdit>(kQuestion)->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ControlAs<QLabel>(kMinLabel)->setWordWrap(false);
    ControlAs<QLabel>(kMaxLabel)->setWordWrap(false);
    // The CNF label grows to the left, towards free space, when its text needs more room than
    // the template gives it in this font.
    QLabel* cnfLabel = ControlAs<QLabel>(kCnfLabel);
    const int missing =
        cnfLabel->fontMetrics().horizontalAdvance(cnfLabel->text()) - cnfLabel->width();
    if (missing > 0) {
        cnfLabel->setGeometry(cnfLabel->geometry().adjusted(-missing, 0, 0, 0));
    }
}

CFactsDlg::~CFactsDlg() = default;

void CFactsDlg::SetRequest(const QuestionRequest& request) {
    m_strName = QString::fromStdString(request.name);
    m_strQuestion = QString::fromStdString(request.question);
    m_nType = request.type;
    m_bMultiValued = request.multiValued;
    if (request.type == kTypeString || request.type == kTypeBoolean) {
        m_arrValues = ToQStringList(request.offeredValues);
    }
    m_dMin = request.min;
    m_dMax = request.max;
    SetFacts(request.facts);
    SetExplanationLines(request.explanation);
    SetConditionCatalog(request.catalog);
    m_strPictureFile = QString::fromStdString(request.pictureFile);
    m_strHelpFile = QString::fromStdString(request.helpFile);
}

QuestionReply CFactsDlg::Reply(int result) const {
    QuestionReply reply;
    reply.result = result;
    reply.facts = GetFacts();
    if (result == IDOK) {
        QString answer;
        QString cnf;
        GetAnswer(answer, cnf);
        reply.answer = answer.toStdString();
        reply.cnf = cnf.toStdString();
    }
    return reply;
}

void CFactsDlg::SetFacts(FactTable facts) {
    Shared().facts = std::move(facts);
}

FactTable CFactsDlg::GetFacts() {
    return Shared().facts;
}

void CFactsDlg::SetExplanationLines(ExplanationList lines) {
    Shared().explanation = std::move(lines);
}

void CFactsDlg::SetConditionCatalog(ConditionCatalog catalog) {
    Shared().catalog = std::move(catalog);
}

QString CFactsDlg::MinDateText() {
    return Shared().minDate;
}

QString CFactsDlg::MaxDateText() {
    return Shared().maxDate;
}

void CFactsDlg::ResetStorage() {
    Shared() = SharedStorage{};
}

void CFactsDlg::GetAnswer(QString& answer, QString& cnf) const {
    answer = m_strValue;
    cnf = m_strCnf;
}

bool CFactsDlg::IsNumeric(const QString& text) {
    return IsNumericText(text.toStdString());
}

bool CFactsDlg::IsInteger(const QString& text) {
    return IsIntegerText(text.toStdString());
}

void CFactsDlg::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, kCnfLabel, m_staticCnf);
    DDX_Control(dx, kOK, m_btnOK);
    DDX_Control(dx, kAbort, m_btnAbort);
    DDX_Control(dx, kPrompt, m_staticPrompt);
    DDX_Control(dx, kMinLabel, m_staticMin);
    DDX_Control(dx, kMaxLabel, m_staticMax);
    DDX_Control(dx, kQuestion, m_editQuestion);
    DDX_Control(dx, kViewFacts, m_btnViewFacts);
    DDX_Control(dx, kExplanation, m_btnExplanation);
    DDX_Control(dx, kCnfEdit, m_editCnf);
    DDX_Control(dx, kHelp, m_btnHelp);
    DDX_Control(dx, kPicture, m_staticPicture);
    DDX_Control(dx, kCnfSpin, m_spinCnf);
    DDX_Control(dx, kDelete, m_btnDelete);
    DDX_Control(dx, kAdd, m_btnAdd);
    DDX_Control(dx, kValueList, m_listValues);
    DDX_Control(dx, kValueEdit, m_editValue);
    DDX_Control(dx, kValueCombo, m_comboValues);
    DDX_CBString(dx, kValueCombo, m_strComboText);
    DDX_Text(dx, kQuestion, m_strQuestion);
    DDX_Text(dx, kValueEdit, m_strEdit);
    DDX_Text(dx, kPrompt, m_strPrompt);
    DDX_Text(dx, kCnfEdit, m_strCnf);
    DDV_MaxChars(dx, m_strCnf, 3);
    DDX_Text(dx, kMinLabel, m_strMinLabel);
    DDX_Text(dx, kMaxLabel, m_strMaxLabel);
}

void CFactsDlg::OnCancel() {
    if (!m_strPictureFile.isEmpty() && m_bPictureLoaded) {
        ReleasePicture();
    }
    Dialog::OnCancel();
}

void CFactsDlg::OnViewFacts() {
    FactEditorRun run;
    run.inMemory = true;
    run.facts = Shared().facts;
    run.catalog = Shared().catalog;
    Shared().facts = RunFactEditor(run);
    if (g_bFactsEdited) {
        OnCancel();
    }
}

void CFactsDlg::OnExplanation() {
    ExplanationRun run;
    run.inMemory = true;
    run.lines = Shared().explanation;
    RunExplanationViewer(run);
}

void CFactsDlg::OnHelp() {
    OpenHelpFile(m_strHelpFile); // a file that cannot be opened is not reported
}

bool CFactsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Control(kPicture) && event->type() == QEvent::Paint) {
        OnPaint();
        return true;
    }
    return Dialog::eventFilter(watched, event);
}
