#include "app/ApplicationSetup.h"

#include "platform/AppFont.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <clocale>

namespace {

// Every size of the window icon, as built into the program: it needs no installed theme.
QIcon WindowIcon() {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files);
    while (sizes.hasNext()) {
        icon.addFile(sizes.next());
    }
    return icon;
}

} // namespace

void SetUpApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Kelvaroth"));
    QApplication::setApplicationVersion(QStringLiteral(KELVAROTH_VERSION));
    // Wayland compositors and task bars find the desktop entry, and its icon, by this name.
    QApplication::setDesktopFileName(QStringLiteral(KELVAROTH_APP_ID));
    QApplication::setWindowIcon(WindowIcon());
    SetApplicationFont();
}
