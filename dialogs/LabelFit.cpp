/*
 * Enlarges labels that are narrower than their text, measured in each label's own font. FitLabel
 * does the work; the other two functions choose only the right edge and leave the bottom
 * unlimited.
 */
#include "dialogs/LabelFit.h"

#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

void FitLabel(QLabel& label, int rightEdge, int bottomEdge) {
    const QFontMetrics metrics = label.fontMetrics();
    const int needed = metrics.horizontalAdvance(label.text());
    QRect area = label.geometry();
    if (needed <= area.width()) {
        return;
    }
    // The upper bound is at least the current width, so a label already past rightEdge keeps its
    // width.
    area.setWidth(std::clamp(needed, area.width(), std::max(area.width(), rightEdge - area.x())));
    const int height =
        metrics.boundingRect(QRect(0, 0, area.width(), 0), Qt::TextWordWrap, label.text()).height();
    if (height > area.height()) {
        // Half the extra height goes above: a label 10 pixels high that needs 26 moves its top up
        // by 8.
        area.adjust(0, -(height - area.height()) / 2, 0, 0);
        area.setHeight(height);
        if (area.bottom() > bottomEdge) {
            area.moveBottom(bottomEdge);
        }
        // Tested last, so the top limit wins when both cannot be met.
        if (area.top() < 0) {
            area.moveTop(0);
        }
    }
    label.setGeometry(area);
}

void FitLabels(Dialog& dialog, int rightEdge) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        FitLabel(*label, rightEdge);
    }
}

void FitLabelsInRow(Dialog& dialog) {
    QList<QLabel*> labels = dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::sort(labels.begin(), labels.end(),
              [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // FitLabel leaves x alone, so the sorted positions stay valid throughout the loop.
        const int next = i + 1 < labels.size() ? labels[i + 1]->x() : dialog.width();
        FitLabel(*labels[i], next - DluToPixelsX(2));
    }
}
