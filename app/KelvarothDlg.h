#pragma once
// The main window: the modal dialog on template 2001 with the inputs of a consultation (the
// "Use Fact File" choice and the facts-file path), the status line, and the command buttons.

#include "app/PathField.h"
#include "app/ScheduledRun.h"
#include "platform/Dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <string>
#include <vector>

class CKelvarothDlg : public Dialog {
    Q_OBJECT

public:
    explicit CKelvarothDlg(QWidget* parent = nullptr);

    // Bound to the controls by the data exchange, in this order.
    QCheckBox* m_checkUseFactFile = nullptr;
    QPushButton* m_btnExplanation = nullptr;
    QPushButton* m_btnViewFacts = nullptr;
    QPushButton* m_btnBrowseFactFile = nullptr;
    QPushButton* m_btnRunScheduled = nullptr;
    QPushButton* m_btnRun = nullptr;
    QLineEdit* m_editFactFile = nullptr;
    QString m_strStatus;   // the status line
    QString m_strFactFile; // the facts-file path
    int m_bUseFactFile = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

    // Commands. OnOK is the Run command: one whole consultation, after which the window stays
    // open; a failure that escapes the run ends the program (see RunFailure.h). A click while
    // a consultation is under way is ignored, and so is one on "View Facts", "Explanation" or
    // "....." (the timed repeat mode's cycles leave the window usable while they ask).
    // OnRunScheduled starts the timed repeat mode once. OnCancel (Close, Esc and the close box)
    // ends the timed repeat mode, cancelling the questions of a cycle under way, and ends the
    // modal run with IDCANCEL.
    void OnOK() override;
    void OnCancel() override;
    virtual void OnViewFacts();
    virtual void OnExplanation();
    virtual void OnBrowseFactFile();
    virtual void OnBrowseDataFile(); // command 1023: no control sends it
    virtual void OnRunScheduled();

private:
    // The facts file that the field names: the default path's own bytes while it is shown.
    std::string FactFilePath() const;
    // A run (see ConsultationRun.h) with its message boxes and result window, inside the Run
    // command's failure handling.
    void RunConsultation();
    void OpenConsultationWindow(std::vector<std::string> lines, std::vector<std::string> goalNames,
                                std::string factFilePath);

    // The timed repeat mode that control 3 starts; it ends with the window.
    ScheduledRunThread m_scheduledRun{this};
    PathField m_factFileField; // the default facts file as made
};
