/*
 * Shows why a setting is refused before moving the focus, and trims typed text by way of a UTF-8
 * std::string.
 */
#include "dialogs/SettingsRefusal.h"

#include "platform/MessageBox.h"
#include "runtime/ValueText.h"

#include <QWidget>

void RefuseSetting(QWidget* dialog, const QString& text, QWidget* focus) {
    ShowMessageBox(dialog, text);
    if (focus != nullptr) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

QString TrimmedSetting(const QString& text) {
    return QString::fromStdString(TrimWhiteSpace(text.toStdString()));
}
