#pragma once
// The "External Variable" window: asks, in the middle of a consultation, for the value of one
// variable whose values come from an external source, on template 134.
//
// The opener calls SetVariable, SetFacts and SetExplanationLines, runs DoModal and hands
// Reply back. OK and Abort hand over the value and the stop flag and end with IDOK; Exit, Esc
// and the close box hand over nothing and end with kExternalExit, after which the opener
// abandons the run (it throws the empty text; nothing is thrown through the event loop). The inputs
// live in storage shared by every instance and keep their content after the window has closed.

#include "platform/Dialog.h"
#include "runtime/QuestionInterface.h"
#include "runtime/Tables.h"
#include "runtime/Values.h"

#include <QString>

#include <string>

class QLineEdit;
class QPushButton;

class CExternalVariable : public Dialog {
    Q_OBJECT

public:
    explicit CExternalVariable(QWidget* parent = nullptr);
    ~CExternalVariable() override;

    static void SetVariable(QString name, DataType type);
    static void SetFacts(FactTable facts);
    static FactTable GetFacts();
    static void SetExplanationLines(ExplanationList lines);
    // Empties the shared storage (for test fixtures).
    static void ResetStorage();

    // A number: digits, at most one "-" and only in front, at most one ".", at least one digit.
    static bool IsNumeric(const QString& text);
    // A text without ".".
    static bool IsInteger(const QString& text);

    // How the window closed (`result`), what OK or Abort handed over, and its facts table.
    ExternalVariableReply Reply(int result) const;

    // Bound to the controls by the data exchange, in this order.
    QPushButton* m_btnViewFacts = nullptr;
    QPushButton* m_btnExplanation = nullptr;
    QLineEdit* m_editValue = nullptr;
    QString m_strValue;
    QString m_strPrompt;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void OnAbort();
    virtual void OnViewFacts();
    virtual void OnExplanation();

private:
    // The refusal of OK, or an empty text when the value may be handed over.
    QString CheckValue() const;
    // Hands over the value text as the edit box holds it, with the stop flag.
    void Hand(bool stop);

    bool m_bHanded = false;
    std::string m_strHandedValue;
    bool m_bHandedStop = false;
};
