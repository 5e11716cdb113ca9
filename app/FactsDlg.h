#pragma once
// The question dialog: asks the user for the value of one attribute and the CNF of the answer,
// on template 130. The opener fills it with SetRequest, runs DoModal and hands Reply back.
//
// DoModal returns IDOK when OK accepted an answer, IDCANCEL after Abort, Esc, the close box,
// or "View Facts" that left g_bFactsEdited set. The facts, the explanation lines, the
// condition catalogue and the last date bounds live in storage shared by every instance: a
// setter replaces its object whole, and the storage keeps it after the dialog has closed.

#include "platform/Dialog.h"
#include "runtime/QuestionInterface.h"
#include "runtime/Tables.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class UpDownControl;

class CFactsDlg : public Dialog {
    Q_OBJECT

public:
    explicit CFactsDlg(QWidget* parent = nullptr);
    ~CFactsDlg() override;

    // Sets the input members and the shared facts, explanation lines and catalogue from the
    // question. Only string and boolean attributes take the offered values.
    void SetRequest(const QuestionRequest& request);
    // The reply to the question after DoModal returned `result`: the shared facts, and after
    // IDOK the answer and the CNF text.
    QuestionReply Reply(int result) const;

    // The shared storage.
    static void SetFacts(FactTable facts);
    static FactTable GetFacts();
    static void SetExplanationLines(ExplanationList lines);
    static void SetConditionCatalog(ConditionCatalog catalog);
    // The date bounds of the last date question, as its range labels show them.
    static QString MinDateText();
    static QString MaxDateText();
    // Empties the shared storage (for test fixtures).
    static void ResetStorage();

    // After IDOK: the answer (value entries joined by ",") and the CNF text as typed.
    void GetAnswer(QString& answer, QString& cnf) const;

    // The value checks of OK: a number (digits, one leading "-", one "."), and one without ".".
    static bool IsNumeric(const QString& text);
    static bool IsInteger(const QString& text);

    void ReleasePicture();
    bool HasPicture() const { return m_pPicture != nullptr; }

    QString m_strValue; // the answer, rebuilt by every OK
    bool m_bPictureLoaded = false;
    // Set by SetRequest before DoModal.
    QString m_strHelpFile;
    QString m_strPictureFile;
    double m_dMax = 0.0;
    double m_dMin = 0.0;
    QString m_strName;
    QStringList m_arrValues;
    bool m_bMultiValued = false;
    int m_nType = 0;

    // Bound to the controls by the data exchange, in this order.
    QLabel* m_staticCnf = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnAbort = nullptr;
    QLabel* m_staticPrompt = nullptr;
    QLabel* m_staticMin = nullptr;
    QLabel* m_staticMax = nullptr;
    QPlainTextEdit* m_editQuestion = nullptr;
    QPushButton* m_btnViewFacts = nullptr;
    QPushButton* m_btnExplanation = nullptr;
    QLineEdit* m_editCnf = nullptr;
    QPushButton* m_btnHelp = nullptr;
    QLabel* m_staticPicture = nullptr;
    UpDownControl* m_spinCnf = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QListWidget* m_listValues = nullptr;
    QLineEdit* m_editValue = nullptr;
    QComboBox* m_comboValues = nullptr;

    QString m_strComboText;
    QString m_strQuestion;
    QString m_strEdit;
    QString m_strPrompt;
    QString m_strCnf = QStringLiteral("100");
    QString m_strMinLabel = QStringLiteral("Min Value : ");
    QString m_strMaxLabel = QStringLiteral("Max Value : ");

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    virtual void OnViewFacts();
    virtual void OnExplanation();
    virtual void OnAdd();
    virtual void OnDelete();
    virtual void OnHelp();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Set-up by data type.
    void SetUpStringType();
    void SetUpTypedValue();
    void SetUpBooleanType();
    void AppendRangeLabels();
    void AppendDateLabels();
    void FitRangeLabels();
    void ArrangeWithoutPicture();

    // OK. Each returns false after a refusal.
    bool CheckCnf();
    bool TakeStringAnswer();
    bool TakeTypedAnswer();
    bool CheckNumber();
    bool CheckDateValue();
    void Refuse(const QString& text, QWidget* focus);

    // The picture pane.
    void ShowPicture();
    bool LoadPictureFromFile(const QString& path);
    bool LoadPictureFromMemory(const char* bytes, int length);
    bool DrawPicture(QPainter& painter, int x, int y, double scale);
    bool RenderPicture(QPainter& painter, int x, int y, int width, int height);
    void OnPaint();

    std::unique_ptr<QImage> m_pPicture; // the loaded picture; empty when none is held
    bool m_bPictureRead = false;        // the picture file was read (at most once)
    bool m_bFramePending = false;       // the compact window waits to be fitted to its frame
};
