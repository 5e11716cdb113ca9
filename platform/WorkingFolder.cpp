/*
 * Reads the current directory as a string, or reports the failure and ends the process.
 */
#include "platform/WorkingFolder.h"

#include "platform/MessageBox.h"
#include "platform/ProcessEnd.h"

#include <filesystem>
#include <system_error>

std::string ReadWorkingFolder(QWidget* owner) {
    std::error_code error;
    // The overload with an error code reports a failure in `error` instead of throwing.
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error || folder.empty()) {
        ShowMessageBox(owner,
                       QStringLiteral("The working folder cannot be read: %1")
                           .arg(QString::fromStdString(error.message())),
                       QStringLiteral("Error"));
        // EndProcess never returns, so no caller receives an empty folder.
        EndProcess(1);
    }
    return folder.string();
}
