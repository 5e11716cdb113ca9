#include "RunFailure.h"

#include "Clock.h"
#include "FileWrite.h"
#include "MessageBox.h"
#include "Paths.h"
#include "ProcessEnd.h"
#include "RuntimeState.h"

#include <QString>

void ReportError(const std::string& text, QWidget* owner) {
    if (g_bErrorsToFile) {
        ReplaceFileText(JoinPath(g_pszWorkDir, "ErrorLog.txt"), text + "\n");
        return;
    }
    if (!text.empty()) {
        ShowMessageBox(owner, QString::fromStdString(text));
    }
}

void EndFailedRun(int status) {
    g_tEnd = CurrentTime();
    g_dwEndTicks = TickCount();
    EndProcess(status);
}
