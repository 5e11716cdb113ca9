/*
 * Prepares sockets and containment before the main window opens, and returns false both on failed
 * start-up and after normal closing.
 */
#include "app/KelvarothApp.h"

#include "app/KelvarothDlg.h"
#include "platform/MessageBox.h"
#include "platform/Startup.h"

bool CKelvarothApp::InitInstance() {
    if (!InitializeSockets()) {
        ShowMessageBox(nullptr, QStringLiteral("Socket support could not be initialised."));
        return false;
    }
    EnableControlContainment();
    CKelvarothDlg dlg;
    dlg.DoModal();
    return false;
}
