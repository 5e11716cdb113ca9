/*
 * Applies two independent flags by hiding only: a set flag leaves its controls as they were.
 */
#include "dialogs/DisplayFlags.h"

#include "runtime/RuntimeState.h"

#include <QWidget>

void HideByDisplayFlags(QWidget* explanation, std::initializer_list<QWidget*> factFileControls) {
    if (!g_bExplanationUi) {
        explanation->hide();
    }
    if (!g_bFactFileUi) {
        for (QWidget* control : factFileControls) {
            control->hide();
        }
    }
}
