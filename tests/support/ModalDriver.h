#pragma once
// Acting inside a modal loop. A ModalAction, made just before the call that runs a dialog
// modally, runs its action on that dialog once the dialog's loop runs, then closes the dialog
// (as its Cancel) when the action left it open, so a test never blocks. Going out of scope it
// drops a step still due, and fails the test when no modal dialog ever opened. A dialog given
// as `opener` (one that is itself modal and opens the one wanted) is passed over.

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

class ModalAction {
public:
    explicit ModalAction(std::function<void(QDialog&)> action, const QDialog* opener = nullptr)
        : m_action(std::move(action)), m_opener(opener) {
        Schedule();
    }
    ~ModalAction() {
        if (!m_ran) {
            ADD_FAILURE() << "no modal dialog opened";
        }
    }
    ModalAction(const ModalAction&) = delete;
    ModalAction& operator=(const ModalAction&) = delete;

private:
    void Schedule() {
        QTimer::singleShot(0, &m_context, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog == m_opener || !dialog->isVisible()) {
                Schedule(); // not open yet
                return;
            }
            m_ran = true;
            m_action(*dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    }

    std::function<void(QDialog&)> m_action;
    const QDialog* m_opener;
    bool m_ran = false;
    QObject m_context; // its timers go with it
};

// The modal dialog as the class the test expects; fails the test when it is another.
template <class T> T* As(QDialog& dialog) {
    auto* typed = qobject_cast<T*>(&dialog);
    EXPECT_NE(typed, nullptr) << "the modal dialog is a " << dialog.metaObject()->className();
    return typed;
}
