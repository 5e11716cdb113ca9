#include "platform/MessageBox.h"

#include "platform/Modality.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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
    // The box sizes itself to its layout: a spacer across the grid holds it wide enough for
    // the caption, which the window manager would otherwise cut short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(CaptionFitWidth(request.caption), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    PrepareModal(box);
    box.exec();
    return IDOK;
}

} // namespace

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon) {
    MessageBoxRequest request{
        owner, text, caption.isEmpty() ? QCoreApplication::applicationName() : caption, icon};
    return Handler() ? Handler()(request) : ShowRealMessageBox(request);
}

int CaptionFitWidth(const QString& caption) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Icon and three buttons of about a line's height each, with margins between them.
    constexpr int kDecorationLines = 6;
    return metrics.horizontalAdvance(caption) + kDecorationLines * metrics.height();
}

void SetMessageBoxHandlerForTest(MessageBoxHandler handler) {
    Handler() = std::move(handler);
}
