#include "dialogs/SettingsRefusal.h"

#include "platform/MessageBox.h"
#include "runtime/ValueText.h"

#include <QComboBox>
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

int SelectString(QComboBox& combo, const QString& text) {
    int index = -1;
    if (!text.isEmpty()) {
        for (int i = 0; i < combo.count() && index < 0; ++i) {
            if (combo.itemText(i).startsWith(text, Qt::CaseInsensitive)) {
                index = i;
            }
        }
    }
    combo.setCurrentIndex(index);
    return index;
}
