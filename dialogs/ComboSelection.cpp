#include "dialogs/ComboSelection.h"

#include <QComboBox>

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
