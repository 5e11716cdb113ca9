/*
 * Searches a combo box or a list widget from the top down; both overloads run the same loop and
 * differ only in how they fetch an entry's text.
 */
#include "platform/PrefixSearch.h"

#include <QComboBox>
#include <QListWidget>

namespace {

template <class TextAt> int FirstOf(int count, TextAt textAt, const QString& prefix) {
    for (int i = 0; i < count; ++i) {
        if (textAt(i).startsWith(prefix, Qt::CaseInsensitive)) {
            return i;
        }
    }
    // An empty list comes here at once.
    return -1;
}

} // namespace

int FirstStartingWith(const QComboBox& combo, const QString& prefix) {
    return FirstOf(
        combo.count(), [&](int i) { return combo.itemText(i); }, prefix);
}

int FirstStartingWith(const QListWidget& list, const QString& prefix) {
    return FirstOf(
        list.count(), [&](int i) { return list.item(i)->text(); }, prefix);
}
