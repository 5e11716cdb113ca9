#pragma once
// Acting inside a modal loop: OnNextModal runs an action on the dialog that is modal once its
// loop runs, and closes the dialog (as its Cancel) when the action leaves it open, so a test
// never blocks.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

inline void OnNextModal(std::function<void(QDialog&)> action, QDialog* notThis = nullptr,
                        int tries = 1000) {
    QTimer::singleShot(0, [action = std::move(action), notThis, tries]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog == notThis || !dialog->isVisible()) {
            if (tries > 0) {
                OnNextModal(std::move(action), notThis, tries - 1);
            } else {
                ADD_FAILURE() << "no modal dialog opened";
            }
            return;
        }
        action(*dialog);
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

// The modal dialog as the class the test expects; fails the test when it is another.
template <class T> T* As(QDialog& dialog) {
    auto* typed = qobject_cast<T*>(&dialog);
    EXPECT_NE(typed, nullptr) << "the modal dialog is a " << dialog.metaObject()->className();
    return typed;
}
