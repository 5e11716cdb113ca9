#include "KelvarothApp.h"

#include "KelvarothDlg.h"
#include "MessageBox.h"
#include "Startup.h"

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
