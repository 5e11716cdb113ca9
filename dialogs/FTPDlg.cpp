/*
 * Collects the four texts of an FTP source and refuses incomplete ones. OnOK reads the controls
 * into the members, trims the members for its tests, and lets the base class read the controls
 * again when all tests pass. A refusal returns early and leaves the window open. The caller tells
 * the two endings apart by m_bExit.
 */
#include "dialogs/FTPDlg.h"

#include "dialogs/LabelFit.h"
#include "dialogs/SettingsRefusal.h"
#include "platform/DataExchange.h"
#include "resources/FTPTemplate.h"

using namespace ftp;

CFTPDlg::CFTPDlg(QWidget* parent) : Dialog(FTPTemplate(), parent) {
    // The labels may use the room up to their fields.
    FitLabels(*this, Control(kServer)->x() - DluToPixelsX(2));
}

CFTPDlg::~CFTPDlg() = default;

void CFTPDlg::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Text(dx, kFolder, m_strFolder);
    DDX_Text(dx, kPassword, m_strPassword);
    DDX_Text(dx, kServer, m_strServer);
    DDX_Text(dx, kUser, m_strUser);
}

void CFTPDlg::OnOK() {
    UpdateData(true);
    m_strServer = TrimmedSetting(m_strServer);
    m_strUser = TrimmedSetting(m_strUser);
    m_strPassword = TrimmedSetting(m_strPassword);
    m_strFolder = TrimmedSetting(m_strFolder);
    if (m_strServer.isEmpty()) {
        RefuseSetting(this, QStringLiteral("Server name should not be empty"), Control(kServer));
        return;
    }
    // Both may be empty together; only a password without a user name is refused. A password of
    // blanks counts as empty here.
    if (m_strUser.isEmpty() && !m_strPassword.isEmpty()) {
        RefuseSetting(this, QStringLiteral("User name should not be empty"), Control(kUser));
        return;
    }
    if (m_strFolder.isEmpty()) {
        RefuseSetting(this, QStringLiteral("Folder name should not be empty"), Control(kFolder));
        return;
    }
    // An earlier Cancel on the same object would have left this true.
    m_bExit = false;
    Dialog::OnOK(); // the texts as typed, not as trimmed
}

void CFTPDlg::OnCancel() {
    m_bExit = true;
    Dialog::OnCancel();
}
