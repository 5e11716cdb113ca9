/*
 * Inserts entries at the end, or, where the control's sort property is set, at a place found by
 * binary search over a copy of its texts. The combo box version also undoes the selection that an
 * insertion can cause.
 */
#include "platform/ListControls.h"

#include "platform/ControlFactory.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>

qsizetype SortedInsertPosition(const QStringList& sorted, const QString& text) {
    // upper_bound stops after equal entries: "B" put into "a", "b", "c" gets index 2.
    const auto after = std::upper_bound(sorted.begin(), sorted.end(), text,
                                        [](const QString& a, const QString& b) {
                                            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                        });
    return after - sorted.begin();
}

namespace {

bool IsSorted(const QWidget& control) {
    // A control without the property gives an invalid value, which reads as false, so its entries
    // are appended.
    return control.property(kSortProperty).toBool();
}

} // namespace

int AddString(QComboBox& combo, const QString& text) {
    int index = combo.count();
    if (IsSorted(combo)) {
        QStringList items;
        for (int i = 0; i < combo.count(); ++i) {
            items.append(combo.itemText(i));
        }
        index = static_cast<int>(SortedInsertPosition(items, text));
    }
    // Qt selects the first entry put into an empty combo box; the Windows control does not.
    const bool noSelection = combo.currentIndex() < 0;
    // Taken before the insertion, since both the automatic selection and the reset to -1 can
    // change the edit text.
    const QString editText = combo.currentText();
    combo.insertItem(index, text);
    if (noSelection) {
        combo.setCurrentIndex(-1);
        if (combo.isEditable()) {
            combo.setEditText(editText);
        }
    }
    return index;
}

int AddString(QListWidget& list, const QString& text) {
    int index = list.count();
    if (IsSorted(list)) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i) {
            items.append(list.item(i)->text());
        }
        index = static_cast<int>(SortedInsertPosition(items, text));
    }
    list.insertItem(index, text);
    return index;
}

void ResetContent(QComboBox& combo) {
    combo.clear();
    if (combo.isEditable()) {
        combo.clearEditText();
    }
}
