#pragma once
// The "Database Connection " window: the connection string and the SQL text of a database
// source, on template 135.
//
// The caller may preset both texts, runs DoModal and then reads them and m_bExit. ">" opens
// the connection-string form and, when it builds a string, puts it in place of the connection
// string; the SQL text stays as typed. A built string shows its password masked; as long as
// the shown string is left as it is, m_strConnectionString holds it with the password. OK refuses a
// connection string or an SQL text that is empty once trimmed, and ends with IDOK, m_bExit false
// and the texts as typed. Exit, Esc and the close box end with IDCANCEL and m_bExit true, reading
// nothing. No database library is involved: the window only collects texts.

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
    // The string that ">" built last, and how its edit box shows it.
    QString m_strBuilt;
    QString m_strBuiltShown;
};
