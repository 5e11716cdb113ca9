#pragma once
// The "Database Connection " window: the connection string and the SQL text of a database
// source, on template 135.
//
// The caller may preset both texts, runs DoModal and then reads them and m_bExit. ">" opens
// the connection-string form and, when it builds a string, puts it in place of the connection
// string; the SQL text stays as typed. The box shows the connection string's password masked,
// a preset one as a built one; as long as the mask is left as shown, m_strConnectionString
// keeps the password, whatever else is edited, and a password typed over the mask replaces
// it. OK refuses a connection string or an SQL text that is empty once trimmed, and ends with
// IDOK, m_bExit false and the texts as typed. Exit, Esc and the close box end with IDCANCEL and
// m_bExit true, reading nothing. No database library is involved: the window only collects texts.

#include "platform/Dialog.h"

#include <QString>

class CDatabaseDlg : public Dialog {
    Q_OBJECT

public:
    explicit CDatabaseDlg(QWidget* parent = nullptr);
    ~CDatabaseDlg() override;

    QString m_strConnectionString;
    QString m_strSQL;
    bool m_bExit = false;

protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    virtual void OnBuildConnectionString();

private:
    // The connection string as it was last put into its box, password and all.
    QString m_strShownFrom;
};
