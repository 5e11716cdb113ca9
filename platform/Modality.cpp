#include "platform/Modality.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace {

const QWidget*& KeptUsable() {
    static const QWidget* window = nullptr;
    return window;
}

} // namespace

KeepWindowUsable::KeepWindowUsable(const QWidget* window) : m_previous(KeptUsable()) {
    KeptUsable() = window;
}

KeepWindowUsable::~KeepWindowUsable() {
    KeptUsable() = m_previous;
}

void PrepareModal(QDialog& dialog) {
    const QWidget* kept = KeptUsable();
    if (kept == nullptr) {
        dialog.setWindowModality(Qt::ApplicationModal);
        return;
    }
    // A window-modal dialog blocks only its owners: its parent chain, or for a dialog without
    // a parent its transient parent, here the modal dialog it is opened over.
    dialog.setWindowModality(Qt::WindowModal);
    QWidget* over = QApplication::activeModalWidget();
    if (dialog.parentWidget() == nullptr && over != nullptr && over != kept && over != &dialog) {
        dialog.winId(); // makes the window, which takes the transient parent
        dialog.windowHandle()->setTransientParent(over->windowHandle());
    }
}
