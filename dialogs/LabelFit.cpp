#include "dialogs/LabelFit.h"

#include "platform/Dialog.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

void FitLabels(Dialog& dialog, int rightEdge) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        const QFontMetrics metrics = label->fontMetrics();
        const int needed = metrics.horizontalAdvance(label->text());
        QRect area = label->geometry();
        if (needed <= area.width()) {
            continue;
        }
        area.setWidth(
            std::clamp(needed, area.width(), std::max(area.width(), rightEdge - area.x())));
        const int height =
            metrics.boundingRect(QRect(0, 0, area.width(), 0), Qt::TextWordWrap, label->text())
                .height();
        if (height > area.height()) {
            area.adjust(0, -(height - area.height()) / 2, 0, 0);
            area.setHeight(height);
        }
        label->setGeometry(area);
    }
}
