/*
 * Looks the text up by prefix and makes the result, -1 included, the current index.
 */
#include "dialogs/ComboSelection.h"

#include "platform/PrefixSearch.h"

#include <QComboBox>

int SelectString(QComboBox& combo, const QString& text) {
    const int index = text.isEmpty() ? -1 : FirstStartingWith(combo, text);
    combo.setCurrentIndex(index);
    return index;
}
