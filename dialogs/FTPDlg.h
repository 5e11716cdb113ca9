#pragma once
// The "FTP" window: the server name, user name, password and folder or file name of an FTP
// source, on template 138. The password shows masked.
//
// The caller may preset the four texts, runs DoModal and then reads them and m_bExit. OK
// refuses an empty server name, a password without a user name and an empty folder (each
// tested trimmed), and ends with IDOK, m_bExit false and the texts as typed. Exit, Esc and the
// close box end with IDCANCEL and m_bExit true, reading nothing.

#include "platform/Dialog.h"

#include <QString>

class CFTPDlg : public Dialog {
    Q_OBJECT

public:
    explicit CFTPDlg(QWidget* parent = nullptr);
    ~CFTPDlg() override;

    QString m_strFolder;
    QString m_strPassword;
    QString m_strServer;
    QString m_strUser;
    bool m_bExit = false;

protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
};
