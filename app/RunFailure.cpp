/*
 * Reports a failure and ends the process in separate steps, so the caller decides whether anything
 * is shown.
 */
#include "app/RunFailure.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ProcessEnd.h"
#include "runtime/FileWrite.h"
#include "runtime/Paths.h"
#include "runtime/RuntimeState.h"

#include <QString>

void ReportError(const std::string& text, QWidget* owner) {
    // In file mode even an empty text replaces the file, leaving a single line break.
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
