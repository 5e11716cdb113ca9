/*
 * Sends a request to the installed handler, or without one to the desktop.
 */
#include "platform/HelpOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

HelpOpener& Opener() {
    static HelpOpener opener;
    return opener;
}

} // namespace

bool OpenHelpFile(const QString& path) {
    if (Opener()) {
        return Opener()(path);
    }
    // A file URL knows no current directory, so the path is made absolute first.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void SetHelpOpenerForTest(HelpOpener opener) {
    Opener() = std::move(opener);
}
