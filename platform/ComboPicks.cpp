#include "platform/ComboPicks.h"

#include <QComboBox>
#include <QLineEdit>

void ReportPicksOnly(QComboBox& combo) {
    QLineEdit* field = combo.lineEdit();
    if (field == nullptr) {
        return;
    }
    // Both go to the combo box's private handlers, which look the field's text up in the list.
    QObject::disconnect(field, &QLineEdit::editingFinished, &combo, nullptr);
    QObject::disconnect(field, &QLineEdit::returnPressed, &combo, nullptr);
}
