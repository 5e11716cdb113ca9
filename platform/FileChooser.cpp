/*
 * Turns a request into an open-file dialog and hands back the path picked. A handler, once set,
 * answers in place of the dialog; otherwise the filter list is rewritten for Qt and the dialog
 * runs modally until the user decides.
 */
#include "platform/FileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>

namespace {

FileChooserHandler& Handler() {
    static FileChooserHandler handler;
    return handler;
}

std::optional<QString> ChooseWithDialog(const FileChooserRequest& request) {
    QWidget* owner = request.owner != nullptr ? request.owner : QApplication::activeModalWidget();
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts a typed name that has no file behind it, which ExistingFile would
    // refuse.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFiltersFromList(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.initialFile.isEmpty()) {
        dialog.selectFile(request.initialFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

// "Fact Files (*.cnf)|*.cnf|All Files (*.*)|*.*||" splits into six parts, the last two empty. The
// empty part at index 4 ends the loop, which leaves "Fact Files (*.cnf)" and "All Files (*)".
QStringList NameFiltersFromList(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) {
            break;
        }
        QString description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of the entry.
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

std::optional<QString> ChooseFileToOpen(const FileChooserRequest& request) {
    return Handler() ? Handler()(request) : ChooseWithDialog(request);
}

void SetFileChooserForTest(FileChooserHandler handler) {
    Handler() = std::move(handler);
}
