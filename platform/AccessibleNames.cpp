/*
 * Gives a dialog's widgets their accessible names and keeps those names in step when a text
 * changes later. NameControls needs the widgets already built, and it stores each static-to-field
 * link as the QLabel's buddy. RenameFromText has no template to consult and finds the field
 * through that buddy alone.
 */
#include "platform/AccessibleNames.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

bool IsStatic(ControlKind kind) {
    return kind == ControlKind::StaticLeft || kind == ControlKind::StaticCenter ||
           kind == ControlKind::StaticRight;
}

bool TakesLabel(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ListBox ||
           kind == ControlKind::ComboDropDownList || kind == ControlKind::ComboDropDown;
}

// Buttons, check boxes, radio buttons and group boxes are named by their own text.
bool NamedByOwnText(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton ||
           kind == ControlKind::CheckBox || kind == ControlKind::RadioButton ||
           kind == ControlKind::GroupBox;
}

QString TextOf(const ControlTemplate& control) {
    return QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size()));
}

} // namespace

QString WithoutMnemonic(const QString& text) {
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            // A lone "&" at the end is dropped, and stopping here keeps the index in range after
            // the skip. "Save && E&xit" gives "Save & Exit".
            if (i + 1 == text.size()) {
                break;
            }
            ++i; // "&x" says "x", "&&" says "&"
        }
        name += text[i];
    }
    return name;
}

void NameControls(std::span<const ControlTemplate> controls, std::span<QWidget* const> widgets) {
    // The shorter span sets the limit, so an index below count is valid in both.
    const std::size_t count = std::min(controls.size(), widgets.size());
    for (std::size_t i = 0; i < count; ++i) {
        const ControlTemplate& control = controls[i];
        // Only the very next control can be labelled: a static followed by a button or another
        // static gets no buddy.
        if (NamedByOwnText(control.kind)) {
            widgets[i]->setAccessibleName(WithoutMnemonic(TextOf(control)));
        } else if (IsStatic(control.kind) && i + 1 < count && TakesLabel(controls[i + 1].kind)) {
            if (auto* label = qobject_cast<QLabel*>(widgets[i])) {
                label->setBuddy(widgets[i + 1]);
                widgets[i + 1]->setAccessibleName(WithoutMnemonic(label->text()));
            }
        }
    }
}

void RenameFromText(QWidget& widget, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // A static that labels nothing has no name to update.
        if (label->buddy() != nullptr) {
            label->buddy()->setAccessibleName(WithoutMnemonic(text));
        }
    } else if (qobject_cast<QAbstractButton*>(&widget) != nullptr ||
               qobject_cast<QGroupBox*>(&widget) != nullptr) {
        widget.setAccessibleName(WithoutMnemonic(text));
    }
}
