#pragma once
// The connection-string form that the database window's ">" opens, on template 137: a driver
// or a data source name, a server, a port, a database, a user name and a masked password.
// OK needs a driver or data source name and builds the connection string; Cancel builds
// nothing. It opens with the focus in the driver or data source name field. The form keeps
// nothing once it is destroyed, and no field is written anywhere.

#include "dialogs/ConnectionString.h"
#include "platform/Dialog.h"

#include <QString>

class CConnectionStringDlg : public Dialog {
    Q_OBJECT

public:
    explicit CConnectionStringDlg(QWidget* parent = nullptr);
    ~CConnectionStringDlg() override;

    // After IDOK: the string built from the fields.
    QString ConnectionString() const { return m_strConnectionString; }

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    ConnectionFields Fields() const;

    int m_nUseDriver = 1;
    int m_nUseDsn = 0;
    QString m_strSource;
    QString m_strServer;
    QString m_strPort;
    QString m_strDatabase;
    QString m_strUser;
    QString m_strPassword;
    QString m_strConnectionString;
};
