#include "dialogs/DatabaseDlg.h"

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
    // A built string goes in and out of its edit box with the password masked.
    const bool built = !m_strBuilt.isEmpty();
    if (!dx.IsSaving() && built && m_strConnectionString == m_strBuilt) {
        QString shown = m_strBuiltShown;
        DDX_Text(dx, kConnectionString, shown);
    } else {
        DDX_Text(dx, kConnectionString, m_strConnectionString);
        if (dx.IsSaving() && built && m_strConnectionString == m_strBuiltShown) {
            m_strConnectionString = m_strBuilt;
        }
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
    m_strBuilt = form.ConnectionString();
    m_strBuiltShown = form.DisplayedConnectionString();
    m_strConnectionString = m_strBuilt;
    UpdateData(false);
}
