#pragma once
// The file chooser seam: an open-file dialog. The filter is a list of description/pattern
// pairs separated by "|" and ended by "||" ("Fact Files (*.cnf)|*.cnf|All Files (*.*)|*.*||");
// the first entry is selected. The default extension (without the dot) is added to a name
// typed without one. The chosen file need not exist. Returns the chosen path, or nothing when
// the user cancels. Tests install a handler instead.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

struct FileChooserRequest {
    QWidget* owner = nullptr;
    QString filter;
    QString defaultExtension;
    QString initialFile; // may be empty, a name, or a path
};

using FileChooserHandler = std::function<std::optional<QString>(const FileChooserRequest&)>;

std::optional<QString> ChooseFileToOpen(const FileChooserRequest& request);

// The "|" list as Qt name filters. "*.*" means every file, which on Linux is "*".
QStringList NameFiltersFromList(const QString& filter);

// An empty handler restores the real dialog.
void SetFileChooserForTest(FileChooserHandler handler);
