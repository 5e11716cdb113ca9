#pragma once
// A test's hands on a dialog: running it modally with an action, the control that has the
// focus, a click on a button and a key pressed in a control.

#include "platform/Dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>

// Runs DoModal with `action` done once the modal loop runs; a dialog the action leaves open is
// ended with -1, so that the test never blocks.
inline int RunModal(Dialog& dlg, std::function<void()> action) {
    QTimer::singleShot(0, &dlg, [&dlg, action = std::move(action)] {
        action();
        if (dlg.isVisible()) {
            dlg.EndDialog(-1);
        }
    });
    return dlg.DoModal();
}

// The id of the control that has the focus in `dlg`; 0 when none has.
inline int FocusedId(const QWidget& dlg) {
    const QWidget* focused = dlg.focusWidget();
    return focused == nullptr ? 0 : focused->objectName().mid(2).toInt();
}

inline void Click(const Dialog& dlg, int id) {
    dlg.ControlAs<QPushButton>(id)->click();
}

inline void PressKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}
