/*
 * Turns one template entry into a finished child widget. CreateControl has CreateWidget choose the
 * class and apply the kind's own styles, then sets name, geometry, focus policy and the hidden and
 * disabled states, so those later steps override what a widget class sets for itself. PlaceControl
 * reads only the kind and the geometry, so it can also be called on a widget that already exists.
 */
#include "platform/ControlFactory.h"

#include "platform/ComboPicks.h"
#include "platform/UpDownControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <limits>

namespace {

bool Has(const ControlTemplate& control, unsigned flag) {
    return (control.style & flag) != 0;
}

QString TextOf(const ControlTemplate& control) {
    return QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size()));
}

// Without the style the bar stays away even when the content overflows; with it the bar appears
// only while there is something to scroll.
Qt::ScrollBarPolicy ScrollPolicy(const ControlTemplate& control, unsigned flag) {
    return Has(control, flag) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
    // This branch yields a QPlainTextEdit, so a cast to QLineEdit, such as the one Dialog makes
    // for an up-down buddy, gives null for it.
    if (Has(control, style::MultiLine)) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setPlainText(TextOf(control));
        edit->setReadOnly(Has(control, style::ReadOnly));
        edit->setLineWrapMode(Has(control, style::AutoHScroll) ? QPlainTextEdit::NoWrap
                                                               : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy(ScrollPolicy(control, style::VScroll));
        edit->setHorizontalScrollBarPolicy(ScrollPolicy(control, style::HScroll));
        edit->setFrameShape(Has(control, style::Border) ? QFrame::StyledPanel : QFrame::NoFrame);
        // A plain text edit would otherwise take Tab as a character and hold the keyboard focus.
        edit->setTabChangesFocus(true);
        // Dialog::BuildControls reads this property right after creation and then filters the
        // edit's key presses, so it has to be set by the time CreateControl returns.
        if (!Has(control, style::WantReturn)) {
            edit->setProperty(kEnterToDialogProperty, true);
        }
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    // No limit of its own: Qt's default of 32767 characters would cut a longer text that is
    // set or typed. An edit with a limit gets it from its data exchange (DDV_MaxChars).
    edit->setMaxLength(std::numeric_limits<int>::max());
    // The length limit is raised before this call because setText cuts the text to the limit in
    // force.
    edit->setText(TextOf(control));
    edit->setReadOnly(Has(control, style::ReadOnly));
    edit->setFrame(Has(control, style::Border));
    if (Has(control, style::Password)) {
        edit->setEchoMode(QLineEdit::Password);
    }
    if (Has(control, style::Number)) {
        // The pattern also matches no digits at all, so the field can be emptied, while a sign or
        // a space cannot be typed. The edit is the validator's parent and deletes it.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    return edit;
}

QWidget* CreateStatic(const ControlTemplate& control, QWidget* parent, Qt::Alignment horizontal) {
    auto* label = new QLabel(TextOf(control), parent);
    // QLabel would otherwise guess the format and render a text that looks like markup as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal | Qt::AlignTop);
    if (Has(control, style::Border)) {
        label->setFrameShape(QFrame::Box);
    }
    return label;
}

QWidget* CreateCombo(const ControlTemplate& control, QWidget* parent, bool editable) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(editable);
    // Otherwise Enter in an editable box would add the typed text to the list as a new entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        // The text field keeps what is typed: no entry is completed into it.
        combo->setCompleter(nullptr);
        // This needs the field that setEditable(true) creates, so it comes after it. Switching the
        // box to not editable and back makes a new field with Qt's handlers connected again.
        ReportPicksOnly(*combo);
    }
    // The style is only recorded here; the combo box itself does not order its entries.
    combo->setProperty(kSortProperty, Has(control, style::Sort));
    return combo;
}

QWidget* CreateList(const ControlTemplate& control, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setProperty(kSortProperty, Has(control, style::Sort));
    list->setVerticalScrollBarPolicy(ScrollPolicy(control, style::VScroll));
    list->setHorizontalScrollBarPolicy(ScrollPolicy(control, style::HScroll));
    list->setFrameShape(Has(control, style::Border) ? QFrame::StyledPanel : QFrame::NoFrame);
    return list;
}

QWidget* CreateWidget(const ControlTemplate& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
        return new QPushButton(TextOf(control), parent);
    case ControlKind::CheckBox:
        return new QCheckBox(TextOf(control), parent);
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(TextOf(control), parent);
        radio->setAutoExclusive(false); // exclusive per template group, see Dialog
        return radio;
    }
    case ControlKind::Edit:
        return CreateEdit(control, parent);
    case ControlKind::StaticLeft:
        return CreateStatic(control, parent, Qt::AlignLeft);
    case ControlKind::StaticCenter:
        return CreateStatic(control, parent, Qt::AlignHCenter);
    case ControlKind::StaticRight:
        return CreateStatic(control, parent, Qt::AlignRight);
    case ControlKind::GroupBox:
        return new QGroupBox(TextOf(control), parent);
    case ControlKind::ComboDropDownList:
        return CreateCombo(control, parent, false);
    case ControlKind::ComboDropDown:
        return CreateCombo(control, parent, true);
    case ControlKind::ListBox:
        return CreateList(control, parent);
    case ControlKind::Picture: {
        QWidget* picture = CreateStatic(control, parent, Qt::AlignHCenter);
        // CreateStatic aligns to the top; a picture is centred in both directions instead.
        static_cast<QLabel*>(picture)->setAlignment(Qt::AlignCenter);
        return picture;
    }
    case ControlKind::UpDown:
        return new UpDownControl(parent);
    case ControlKind::Custom:
        return new QWidget(parent);
    }
    // A kind without a case above still gets a plain widget, since CreateControl dereferences the
    // result unchecked.
    return new QWidget(parent);
}

// A kind not listed here counts as taking the focus, so a new passive kind must be added to the
// list.
bool TakesFocus(ControlKind kind) {
    switch (kind) {
    case ControlKind::StaticLeft:
    case ControlKind::StaticCenter:
    case ControlKind::StaticRight:
    case ControlKind::GroupBox:
    case ControlKind::Picture:
    case ControlKind::UpDown: // a click steps the buddy, which keeps the focus
        return false;
    default:
        return true;
    }
}

} // namespace

void PlaceControl(QWidget& widget, const ControlTemplate& control) {
    int height = DluToPixelsY(control.height);
    // The kind must describe the widget passed in, as the cast to QComboBox below is unchecked.
    if (control.kind == ControlKind::ComboDropDownList ||
        control.kind == ControlKind::ComboDropDown) {
        const int listHeight = height;
        height = std::min(height, widget.sizeHint().height());
        // The rest of the template's height is the drop-down list.
        const int lineHeight = std::max(1, widget.fontMetrics().height());
        // With 100 pixels from the template, a closed height of 24 and lines of 13, the box
        // becomes 24 high and (100 - 24) / 13 gives 5 visible entries. When no height is left
        // over, the list still shows one.
        static_cast<QComboBox&>(widget).setMaxVisibleItems(
            std::max(1, (listHeight - height) / lineHeight));
    }
    widget.setGeometry(DluToPixelsX(control.x), DluToPixelsY(control.y),
                       DluToPixelsX(control.width), height);
}

QWidget* CreateControl(const ControlTemplate& control, QWidget* parent) {
    QWidget* widget = CreateWidget(control, parent);
    widget->setObjectName(QStringLiteral("id%1").arg(control.id));
    PlaceControl(*widget, control);
    if (!TakesFocus(control.kind)) {
        widget->setFocusPolicy(Qt::NoFocus);
    } else {
        // Without TabStop a control can still be focused by a click, but Tab passes over it and
        // Dialog::FocusFirstTabStop does not choose it.
        widget->setFocusPolicy(Has(control, style::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // An explicit hide keeps the control hidden when the dialog is shown later; a child that was
    // merely never shown would appear with its parent.
    if (Has(control, style::Hidden)) {
        widget->hide();
    }
    if (Has(control, style::Disabled)) {
        widget->setEnabled(false);
    }
    return widget;
}
