/*
 * Builds a dialog's controls from a template and runs it from opening to closing. The constructor
 * fills m_controls in template order, and that list then serves lookup, tab order, first focus and
 * the choice of default button. Both DoModal and a plain show pass through Open, which runs
 * OnInitDialog once for each opening. OnOK, once the data exchange succeeds, and OnCancel close
 * through EndDialog, which clears the open state so that the next showing initialises again.
 */
#include "platform/Dialog.h"

#include "platform/AccessibleNames.h"
#include "platform/AppFont.h"
#include "platform/ControlFactory.h"
#include "platform/DataExchange.h"
#include "platform/Modality.h"
#include "platform/UpDownControl.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageLogger>

#include <algorithm>
#include <map>

namespace {

// The keypad's Enter arrives with KeypadModifier, which is masked out; Shift+Enter or Ctrl+Enter
// does not count and gets the ordinary handling.
bool IsEnterKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

bool IsPushButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton;
}

} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_templateId(dialogTemplate.id) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(dialogTemplate.caption.data(),
                                     static_cast<qsizetype>(dialogTemplate.caption.size())));
    setFixedSize(DluToPixelsX(dialogTemplate.width), DluToPixelsY(dialogTemplate.height));
    // The window's own font, which its controls inherit, whatever the application font becomes.
    setFont(TemplateFont());
    BuildControls(dialogTemplate);
}

Dialog::~Dialog() = default;

void Dialog::BuildControls(const DialogTemplate& dialogTemplate) {
    // Radio buttons are exclusive within a group: from a control with style::Group to the next.
    std::map<int, QButtonGroup*> radioGroups;
    std::vector<QWidget*> widgets;
    int group = 0;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // Any kind of control can start a group. With radio buttons A (Group), B and C (Group), A
        // and B share group 1 and C is alone in group 2; those before the first Group style share
        // group 0.
        if ((control.style & style::Group) != 0) {
            ++group;
        }
        QWidget* widget = CreateControl(control, this);
        if (control.kind == ControlKind::UpDown && (control.style & style::AutoBuddy) != 0 &&
            !m_controls.empty()) {
            static_cast<UpDownControl*>(widget)->SetBuddy(
                qobject_cast<QLineEdit*>(m_controls.back().widget));
        }
        // Added after the buddy step, where back() must still be the control listed before the
        // up-down, and before ConnectClicked below, which looks the button up by its id.
        m_controls.push_back({control.id, control.kind, widget});
        widgets.push_back(widget);
        if (widget->property(kEnterToDialogProperty).toBool()) {
            widget->installEventFilter(this);
        }
        if (control.kind == ControlKind::RadioButton) {
            QButtonGroup*& buttons = radioGroups[group];
            if (buttons == nullptr) {
                buttons = new QButtonGroup(this);
            }
            buttons->addButton(static_cast<QAbstractButton*>(widget));
        }
        if (IsPushButton(control.kind) && control.id == IDOK) {
            ConnectClicked(IDOK, [this] { OnOK(); });
        } else if (IsPushButton(control.kind) && control.id == IDCANCEL) {
            ConnectClicked(IDCANCEL, [this] { OnCancel(); });
        }
    }
    NameControls(dialogTemplate.controls, widgets);
    ApplyTabOrder();
}

QWidget* Dialog::Control(int id) const {
    // Where several controls share an id, the first in template order is found.
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [id](const Entry& entry) { return entry.id == id; });
    return found == m_controls.end() ? nullptr : found->widget;
}

// The replacement takes over the old control's entry, name, geometry and state, and the dialog
// becomes its parent. The old widget is deleted, so pointers fetched earlier and connections made
// on it do not carry over and have to be set up again.
QWidget* Dialog::ReplaceControl(int id, QWidget* replacement) {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [id](const Entry& entry) { return entry.id == id; });
    if (found == m_controls.end() || replacement == nullptr) {
        qWarning("Dialog %d: no control %d to replace", m_templateId, id);
        return nullptr;
    }
    QWidget* old = found->widget;
    replacement->setParent(this);
    replacement->setObjectName(old->objectName());
    replacement->setGeometry(old->geometry());
    replacement->setEnabled(old->isEnabled());
    // setParent has hidden the replacement. The test uses isHidden because isVisible is false for
    // every control while the dialog itself is not shown.
    replacement->setVisible(!old->isHidden());
    found->widget = replacement;
    delete old;
    ApplyTabOrder();
    return replacement;
}

// Links each focusable control to the one before it in the list: with A, B and C where B takes no
// focus, the only link is A to C.
void Dialog::ApplyTabOrder() {
    QWidget* previous = nullptr;
    for (const Entry& entry : m_controls) {
        if (entry.widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            setTabOrder(previous, entry.widget);
        }
        previous = entry.widget;
    }
}

void Dialog::ConnectClicked(int id, std::function<void()> handler) {
    auto* button = ControlAs<QAbstractButton>(id);
    if (button == nullptr) {
        qWarning("Dialog %d: no button %d to connect", m_templateId, id);
        return;
    }
    // With noexcept, an exception escaping the handler ends the program instead of unwinding
    // through Qt's event code. Passing the dialog as context drops the connection when the dialog
    // is destroyed.
    connect(button, &QAbstractButton::clicked, this,
            [handler = std::move(handler)]() noexcept { handler(); });
}

// A usable OK button wins over an earlier default button. isVisibleTo(this) asks whether the
// button would show with the dialog, so the choice also works before the window is visible.
QPushButton* Dialog::DefaultButton() const {
    auto usable = [this](const Entry& entry) {
        return entry.kind == ControlKind::DefPushButton && entry.widget->isVisibleTo(this) &&
               entry.widget->isEnabled();
    };
    const auto ok = std::find_if(m_controls.begin(), m_controls.end(), [&](const Entry& entry) {
        return entry.id == IDOK && usable(entry);
    });
    const auto chosen =
        ok != m_controls.end() ? ok : std::find_if(m_controls.begin(), m_controls.end(), usable);
    return chosen == m_controls.end() ? nullptr : qobject_cast<QPushButton*>(chosen->widget);
}

// Hidden and disabled buttons count here, unlike in DefaultButton; keyPressEvent needs the
// difference so that Enter does not act as OK while the default button is disabled.
bool Dialog::HasDefaultPushButton() const {
    return std::any_of(m_controls.begin(), m_controls.end(),
                       [](const Entry& entry) { return entry.kind == ControlKind::DefPushButton; });
}

void Dialog::MarkDefaultButton() {
    QPushButton* chosen = DefaultButton();
    for (const Entry& entry : m_controls) {
        if (auto* button = qobject_cast<QPushButton*>(entry.widget)) {
            button->setDefault(button == chosen);
        }
    }
}

void Dialog::FocusFirstTabStop() {
    for (const Entry& entry : m_controls) {
        QWidget* widget = entry.widget;
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(this) &&
            widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool Dialog::Open() {
    if (m_open) {
        return true;
    }
    // Set before OnInitDialog runs, so that showing the dialog from inside it finds the dialog
    // open and does not initialise a second time.
    m_open = true;
    m_ended = false;
    const bool defaultFocus = [this]() noexcept { return OnInitDialog(); }();
    // OnInitDialog may already have called EndDialog; the window is then not shown at all.
    if (m_ended) {
        return false;
    }
    // Chosen after OnInitDialog, which may have hidden or disabled buttons.
    MarkDefaultButton();
    // False from OnInitDialog leaves the focus where it was put there.
    if (defaultFocus) {
        FocusFirstTabStop();
    }
    return true;
}

int Dialog::DoModal() {
    PrepareModal(*this);
    // Opened ahead of exec, which resets the result to 0 and would lose a code set by EndDialog
    // during initialisation. The show inside exec then finds the dialog already open.
    if (!Open()) {
        return result();
    }
    const int code = exec();
    // A dialog that was hidden without EndDialog leaves exec with 0, which is reported as a
    // cancel.
    return code == 0 ? IDCANCEL : code;
}

void Dialog::EndDialog(int resultCode) {
    m_ended = true;
    m_open = false;
    done(resultCode);
}

void Dialog::setVisible(bool visible) {
    // Only a change from hidden to shown opens the dialog; hiding it or showing it again goes
    // straight to Qt.
    if (visible && !isVisible() && !Open()) {
        return;
    }
    QDialog::setVisible(visible);
}

// Qt's own closing is not called here: OnOK decides, so a refused validation keeps the dialog
// open.
void Dialog::accept() {
    [this]() noexcept { OnOK(); }();
}

// Escape and the window's close button arrive here through QDialog and so take the same path as
// the Cancel button.
void Dialog::reject() {
    [this]() noexcept { OnCancel(); }();
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange& /*dx*/) {}

void Dialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const DataExchangeFailure&) {
        return false;
    }
    return true;
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (!IsEnterKey(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    // A focused push button takes Enter ahead of the default one. If a default button exists but
    // is unusable, nothing is clicked, and the key still counts as handled.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* target = focused != nullptr && focused->isVisible() && focused->isEnabled()
                              ? focused
                              : DefaultButton();
    if (target != nullptr) {
        target->click();
    } else if (!HasDefaultPushButton()) {
        accept(); // a window without a default push button takes Enter as its OK
    }
    event->accept();
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    // A multi-line edit without WantReturn leaves Enter to the dialog.
    if (event->type() == QEvent::KeyPress && IsEnterKey(*static_cast<QKeyEvent*>(event))) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        // Returning true keeps the key from the edit, which would otherwise insert a line break as
        // well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
