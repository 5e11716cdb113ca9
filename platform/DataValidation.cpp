/*
 * Limits an edit's length when writing and checks the value again when reading, relying on the
 * control id that the preceding DDX_ call recorded.
 */
#include "platform/DataValidation.h"

#include "platform/MessageBox.h"

#include <QLineEdit>

void DDV_MaxChars(DataExchange& dx, const QString& value, int count) {
    if (!dx.IsSaving()) {
        if (auto* edit = dx.GetDialog().ControlAs<QLineEdit>(dx.LastControlId())) {
            edit->setMaxLength(count);
        }
        return;
    }
    // The size is in UTF-16 units, so an emoji counts as at least two.
    if (value.size() > count) {
        ShowMessageBox(&dx.GetDialog(),
                       QStringLiteral("Enter no more than %1 characters.").arg(count));
        dx.Fail();
    }
}
