#include "platform/MessageBox.h"

#include "platform/CaptionWidth.h"
#include "platform/Modality.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>

namespace {

// How often, and how long, a shown box looks for the frame the window manager puts on it.
constexpr int kFrameWatchInterval = 50; // ms
constexpr int kFrameWatchTicks = 200;   // 10 s: a busy window manager can be slow to frame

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
    // the caption, which the window manager would otherwise cut short. The frame of a window
    // already shown tells the title bar's size; the box's own frame corrects it once known.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        auto* spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        const QMargins margins = grid->contentsMargins();
        const auto holdWidth = [spacer, grid, margins](int width) {
            spacer->changeSize(std::max(0, width - margins.left() - margins.right()), 0,
                               QSizePolicy::Minimum, QSizePolicy::Fixed);
            grid->invalidate();
        };
        holdWidth(
            CaptionFitWidth(request.caption, AnyShownFrame(owner).value_or(EstimatedFrame())));
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
        auto* frameWatch = new QTimer(&box);
        frameWatch->setInterval(kFrameWatchInterval);
        QObject::connect(
            frameWatch, &QTimer::timeout, &box,
            [&box, frameWatch, holdWidth, caption = request.caption, ticks = 0]() mutable {
                const auto frame = ShownFrame(&box);
                if (frame) {
                    const int width = CaptionFitWidth(caption, *frame);
                    if (box.width() < width) {
                        holdWidth(width);
                    }
                }
                if (frame || ++ticks >= kFrameWatchTicks) {
                    frameWatch->stop();
                }
            });
        frameWatch->start();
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
    return CaptionFitWidth(caption, AnyShownFrame(nullptr).value_or(EstimatedFrame()));
}

void SetMessageBoxHandlerForTest(MessageBoxHandler handler) {
    Handler() = std::move(handler);
}
