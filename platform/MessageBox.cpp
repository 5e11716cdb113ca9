#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

int ShowRealMessageBox(const MessageBoxRequest& request) {
    QWidget* owner = request.owner;
    if (owner == nullptr) {
        owner = QApplication::activeModalWidget();
    }
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    QMessageBox box(ToQt(request.icon), request.caption, request.text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return IDOK;
}

} // namespace

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon) {
    MessageBoxRequest request{
        owner, text, caption.isEmpty() ? QCoreApplication::applicationName() : caption, icon};
    return Handler() ? Handler()(request) : ShowRealMessageBox(request);
}

void SetMessageBoxHandlerForTest(MessageBoxHandler handler) {
    Handler() = std::move(handler);
}
