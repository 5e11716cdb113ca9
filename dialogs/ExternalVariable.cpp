/*
 * Asks for one variable's value and records the answer for the opener. The static setters fill
 * shared storage, from which OnInitDialog builds the prompt. OK passes the typed text through
 * CheckValue, Abort does not, and both record it with Hand before closing. Reply then combines
 * that record with the shared facts, which the fact editor may have replaced in the meantime. The
 * setters therefore have to run before DoModal, and Reply before another opener stores its own
 * facts.
 */
#include "dialogs/ExternalVariable.h"

#include "dialogs/DialogRunners.h"
#include "dialogs/DisplayFlags.h"
#include "dialogs/LabelFit.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "resources/ExternalVariableTemplate.h"
#include "runtime/RuntimeState.h"
#include "runtime/ValueText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

using namespace externalvariable;

namespace {

QString g_strExtVarName;
DataType g_nExtVarType = 0;
// Handed to the fact editor and replaced by its result, so Reply returns the table with the user's
// changes.
FactTable g_extVarFacts;
ExplanationList g_extVarExplanation;

// The prompt's text by data type; the name follows after its last blank.
QString PromptText(DataType type) {
    switch (type) {
    case kTypeString:
        return QStringLiteral("Enter a string value for external variable ");
    case kTypeLong:
        return QStringLiteral("Enter a long value for external variable ");
    case kTypeInteger:
        return QStringLiteral("Enter a integer value for external variable ");
    case kTypeDate:
        return QStringLiteral("Enter a Date value for external variable ");
    case kTypeDouble:
        return QStringLiteral("Enter a Double value for external variable ");
    case kTypeBoolean:
        return QStringLiteral("Enter a Boolean value for external variable ");
    // The empty text tells OnInitDialog to leave out the variable's name as well, so the prompt
    // stays blank.
    default:
        return {};
    }
}

// The types whose text must pass IsNumeric. Long and integer then face a stricter test in
// CheckValue.
bool IsNumberType(DataType type) {
    return type == kTypeLong || type == kTypeInteger || type == kTypeDouble;
}

} // namespace

CExternalVariable::CExternalVariable(QWidget* parent) : Dialog(ExternalVariableTemplate(), parent) {
    ConnectClicked(kAbort, &CExternalVariable::OnAbort);
    ConnectClicked(kViewFacts, &CExternalVariable::OnViewFacts);
    ConnectClicked(kExplanation, &CExternalVariable::OnExplanation);
}

CExternalVariable::~CExternalVariable() = default;

void CExternalVariable::SetVariable(QString name, DataType type) {
    g_strExtVarName = std::move(name);
    g_nExtVarType = type;
}

void CExternalVariable::SetFacts(FactTable facts) {
    g_extVarFacts = std::move(facts);
}

FactTable CExternalVariable::GetFacts() {
    return g_extVarFacts;
}

void CExternalVariable::SetExplanationLines(ExplanationList lines) {
    g_extVarExplanation = std::move(lines);
}

void CExternalVariable::ResetStorage() {
    g_strExtVarName.clear();
    g_nExtVarType = 0;
    g_extVarFacts.clear();
    g_extVarExplanation.clear();
}

bool CExternalVariable::IsNumeric(const QString& text) {
    return IsNumericText(text.toStdString());
}

bool CExternalVariable::IsInteger(const QString& text) {
    return IsIntegerText(text.toStdString());
}

void CExternalVariable::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, kViewFacts, m_btnViewFacts);
    DDX_Control(dx, kExplanation, m_btnExplanation);
    DDX_Control(dx, kValueEdit, m_editValue);
    DDX_Text(dx, kValueEdit, m_strValue);
    DDX_Text(dx, kPrompt, m_strPrompt);
}

bool CExternalVariable::OnInitDialog() {
    // The control pointers used below start as null and are set by the data exchange, so the base
    // class has to open the window first.
    Dialog::OnInitDialog();
    HideByDisplayFlags(m_btnExplanation, {m_btnViewFacts});
    m_strPrompt = PromptText(g_nExtVarType);
    if (!m_strPrompt.isEmpty()) {
        m_strPrompt += g_strExtVarName;
    }
    // FitLabel receives the label and not the text, so the finished prompt has to be in the
    // control before that call.
    UpdateData(false);
    // A long name takes the prompt beyond its line: it may use the window's width, and a
    // second line goes above the edit, not behind it.
    FitLabel(*ControlAs<QLabel>(kPrompt), width() - DluToPixelsX(2), m_editValue->y() - 1);
    return true;
}

// Returns the first refusal that applies, so the order of the tests decides which message the user
// sees. String and Boolean values are tested only for being empty and for text that would break a
// fact record.
QString CExternalVariable::CheckValue() const {
    if (m_strValue.isEmpty()) {
        return QStringLiteral("External Variable Value Cannot be Empty");
    }
    const std::string value = m_strValue.toStdString();
    // For a long, "abc" stops here, while "12.5" is numeric and is refused by the next test for
    // its point. "3000000000" has no point but exceeds 2147483647, so that test refuses it too.
    // For a double, "12.5" passes.
    if (IsNumberType(g_nExtVarType) && !IsNumeric(m_strValue)) {
        return QStringLiteral("Illegal Numeric Value");
    }
    // Beyond the 32-bit range a whole number would be read as another one.
    if ((g_nExtVarType == kTypeLong || g_nExtVarType == kTypeInteger) &&
        (!IsInteger(m_strValue) || !FitsInt32Text(value))) {
        return QStringLiteral("Illegal integer Value");
    }
    // A date followed by "$" would still read as one.
    if (g_nExtVarType == kTypeDate && (BreaksFactRecord(value) || !IsValidDate(value))) {
        return QStringLiteral("Not a Valid Date");
    }
    if (BreaksFactRecord(value)) {
        return QString::fromUtf8(kRecordBreakMessage);
    }
    return {};
}

void CExternalVariable::OnOK() {
    // CheckValue and Hand work on m_strValue, not on the control, so the typed text has to be
    // fetched first.
    UpdateData(true);
    const QString refusal = CheckValue();
    if (!refusal.isEmpty()) {
        ShowMessageBox(this, refusal, QStringLiteral("Error"));
        // An empty text leaves the focus where it was.
        if (!m_strValue.isEmpty()) {
            m_editValue->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    Hand(false);
    UpdateData(false);
    Dialog::OnOK();
}

void CExternalVariable::OnAbort() {
    // The value as the edit box holds it now, not as an earlier OK read it.
    UpdateData(true);
    // CheckValue is skipped, so even an empty or malformed text is handed over. The stop flag is
    // set only when the facts are unedited; after an edit the value goes out with stop false.
    Hand(!g_bFactsEdited);
    // The base version is called because this class's own OnOK would check the value and record it
    // again with stop false.
    Dialog::OnOK();
}

void CExternalVariable::Hand(bool stop) {
    m_bHanded = true;
    m_strHandedValue = m_strValue.toStdString();
    m_bHandedStop = stop;
}

// The facts come from the shared storage, not from Hand, so they are filled in after Exit too. The
// value is then empty, and handed and stop are false.
ExternalVariableReply CExternalVariable::Reply(int result) const {
    ExternalVariableReply reply;
    reply.result = result;
    reply.handed = m_bHanded;
    reply.value = m_strHandedValue;
    reply.stop = m_bHandedStop;
    reply.facts = GetFacts();
    return reply;
}

// Hand is not called, which is how Reply can tell this ending from OK and Abort.
void CExternalVariable::OnCancel() {
    EndDialog(kExternalExit);
}

void CExternalVariable::OnViewFacts() {
    FactEditorRun run;
    run.inMemory = true;
    run.facts = g_extVarFacts;
    // No catalogue: the editor's Add offers the one the last opener handed it.
    g_extVarFacts = RunFactEditor(run);
    // Edited facts end this window at once: with the flag set, OnAbort hands over the current text
    // with stop false. With the flag clear, the window stays open for an answer.
    if (g_bFactsEdited) {
        OnAbort();
    }
}

void CExternalVariable::OnExplanation() {
    ExplanationRun run;
    run.inMemory = true;
    run.lines = g_extVarExplanation;
    RunExplanationViewer(run);
}
