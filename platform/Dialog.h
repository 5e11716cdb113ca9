#pragma once
// Dialog: the base of every window of the program, a QDialog built from a DialogTemplate.
//
// Building. The constructor creates one widget per control of the template, in template order,
// placed absolutely at the template's geometry (dialog units, see DialogTemplate.h), with the
// objectName "id" + id ("id1019"). Template order is the tab order. The client area gets the
// template's size and the window its caption. The window sets the template font on itself
// (AppFont.h), and its controls inherit it, so the application font, a platform theme or the
// desktop's font settings never change the layout. Control(id) finds a control, ControlAs<T>(id)
// finds it as a widget class (nullptr when missing or of another class). Kinds and their widgets:
//   push buttons QPushButton, check box QCheckBox, radio QRadioButton, edit QLineEdit (multi-line
//   QPlainTextEdit), static texts and pictures QLabel, group box QGroupBox, combo boxes QComboBox,
//   list box QListWidget, up-down UpDownControl, custom: a plain QWidget placeholder to swap for
//   the real widget with ReplaceControl.
//   Fill sorted combo and list boxes with AddString (ListControls.h). A single-line edit takes a
//   text of any length; DDV_MaxChars gives it a limit.
//
// Opening and closing. Results are IDOK (1) and IDCANCEL (2) from DialogResult.h.
//   DoModal()       runs the dialog modally (application-modal, see Modality.h) and returns the
//                   code given to EndDialog.
//   OnInitDialog()  runs each time the dialog opens: after the caller's setters, before it shows.
//                   The base version calls UpdateData(false). Return true to give the focus to
//                   the first visible, enabled tab stop; false when the override set the focus.
//                   EndDialog inside OnInitDialog ends the run before the dialog shows.
//   show()          opens the dialog without blocking (OnInitDialog runs first); for tests.
//                   The controls are built once: a dialog opened again keeps their state.
//   EndDialog(r)    closes the dialog; DoModal returns r.
//   OnOK()          button 1; the base version: UpdateData(true), then EndDialog(IDOK).
//   OnCancel()      button 2, Esc and the close box; the base version: EndDialog(IDCANCEL).
//   Enter           clicks the focused push button; elsewhere the default push button, that is
//                   button 1 when it is a visible, enabled default push button, else the first
//                   visible, enabled default push button in template order, else nothing; in a
//                   dialog whose template has no default push button it runs OnOK.
//
// Commands. ConnectClicked(id, &Derived::OnSomething) connects a button's click. Handlers and
// overrides called from the event loop must not throw (no exception may cross the Qt event loop):
// the base calls them through noexcept wrappers, so an escaping exception ends the program with
// std::terminate. A dialog whose run must fail ends with a result code of its own instead and
// its caller throws after DoModal returns. Connect other signals with noexcept lambdas too.
//
// Data exchange: override DoDataExchange and call the DDX_ functions of DataExchange.h;
// UpdateData(true) reads the controls into the members, UpdateData(false) writes them back.

#include "common/DialogResult.h"
#include "platform/DialogTemplate.h"

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <vector>

class DataExchange;

class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~Dialog() override;

    int TemplateId() const { return m_templateId; }

    int DoModal();
    void EndDialog(int result);
    bool UpdateData(bool saveAndValidate);

    QWidget* Control(int id) const;
    template <class T> T* ControlAs(int id) const { return qobject_cast<T*>(Control(id)); }
    // Puts `replacement` in the place of control `id` (geometry, objectName, tab order, style
    // flags Hidden/Disabled) and deletes the old widget; the dialog takes ownership. Returns it.
    QWidget* ReplaceControl(int id, QWidget* replacement);
    // The push button that Enter clicks when no push button has the focus, or nullptr.
    QPushButton* DefaultButton() const;

    void setVisible(bool visible) override;
    void accept() override; // routes to OnOK
    void reject() override; // routes to OnCancel (Esc, close box)

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    virtual void OnOK();
    virtual void OnCancel();

    void ConnectClicked(int id, std::function<void()> handler);
    template <class D> void ConnectClicked(int id, void (D::*handler)()) {
        D* self = static_cast<D*>(this);
        ConnectClicked(id, [self, handler] { (self->*handler)(); });
    }

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        int id;
        ControlKind kind;
        QWidget* widget;
    };

    void BuildControls(const DialogTemplate& dialogTemplate);
    bool Open();
    void ApplyTabOrder();
    void FocusFirstTabStop();
    void MarkDefaultButton();
    bool HasDefaultPushButton() const;

    int m_templateId;
    std::vector<Entry> m_controls;
    bool m_open = false;
    bool m_ended = false;
};
