#include "dialogs/DatabaseDlg.h"

#include "dialogs/ConnectionPassword.h"
#include "dialogs/ConnectionStringDlg.h"
#include "dialogs/SettingsRefusal.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"
#include "resources/DatabaseTemplate.h"

using namespace database;

CDatabaseDlg::CDatabaseDlg(QWidget* parent) : Dialog(DatabaseTemplate(), parent) {
    ConnectClicked(kBuild, &CDatabaseDlg::OnBuildConnectionString);
}

CDatabaseDlg::~CDatabaseDlg() = default;

void CDatabaseDlg::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    // The connection string's password shows masked. Read back, a mask still standing as the
    // password stands for the password of the string the box was given, whatever else changed.
    QString shown;
    if (dx.IsSaving()) {
        DDX_Text(dx, kConnectionString, shown);
        m_strConnectionString = QString::fromStdString(
            UnmaskPassword(shown.toStdString(), m_strShownFrom.toStdString()));
    } else {
        m_strShownFrom = m_strConnectionString;
        shown = QString::fromStdString(MaskPassword(m_strConnectionString.toStdString()));
        DDX_Text(dx, kConnectionString, shown);
    }
    DDX_Text(dx, kSql, m_strSQL);
}

void CDatabaseDlg::OnOK() {
    UpdateData(true);
    m_strConnectionString = TrimmedSetting(m_strConnectionString);
    m_strSQL = TrimmedSetting(m_strSQL);
    if (m_strConnectionString.isEmpty()) {
        RefuseSetting(this, QStringLiteral("Connection String should not be empty"), nullptr);
        return;
    }
    if (m_strSQL.isEmpty()) {
        RefuseSetting(this, QStringLiteral("SQL String should not be empty"), nullptr);
        return;
    }
    m_bExit = false;
    Dialog::OnOK(); // the texts as typed, not as trimmed
}

void CDatabaseDlg::OnCancel() {
    m_bExit = true;
    Dialog::OnCancel();
}

void CDatabaseDlg::OnBuildConnectionString() {
    CConnectionStringDlg form(this);
    if (form.DoModal() != IDOK) {
        // A blank caption: the title bar stays empty.
        ShowMessageBox(this, QStringLiteral("Unable to connect to the database"),
                       QStringLiteral(" "));
        return;
    }
    // Read both texts first, so the SQL text typed since the last exchange stays.
    UpdateData(true);
    m_strConnectionString = form.ConnectionString();
    UpdateData(false);
}
