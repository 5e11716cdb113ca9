#pragma once
// Data exchange between a dialog's members and its controls.
//
// A dialog overrides Dialog::DoDataExchange and calls, for each member in turn, one of the
// functions below; Dialog::UpdateData(false) then writes the members into the controls and
// UpdateData(true) reads the controls into the members. A validation that refuses calls
// dx.Fail(): the exchange stops, the focus goes to the control exchanged last and UpdateData
// returns false.
//
//   DDX_Control   binds a pointer member to the control (both directions).
//   DDX_Text      the control's text: edits, static texts, buttons, group boxes, and combo boxes
//                 (the edit text, or the selected entry's text for a drop-down list).
//   DDX_Check     a check box or radio button: 1 ticked, 0 clear.
//   DDX_CBString  a combo box by text. Writing selects the first entry that begins with the
//                 text, ignoring case; without one an editable combo box shows the text. An
//                 empty text leaves a drop-down list's selection as it is. Reading gives the
//                 selected entry's text (drop-down list) or the edit text (editable).
//   DDX_CBIndex   a combo box by selected index; -1 is no selection.
// Multi-line edits hold their line breaks as "\n".

#include "platform/Dialog.h"

#include <QString>

#include <string>

// Thrown by DataExchange::Fail and caught by Dialog::UpdateData; it never leaves UpdateData.
struct DataExchangeFailure {};

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate)
        : m_dialog(dialog), m_saveAndValidate(saveAndValidate) {}

    bool IsSaving() const { return m_saveAndValidate; }
    Dialog& GetDialog() const { return m_dialog; }

    // The control `id`, remembered as the one exchanged last; nullptr (with a warning) when the
    // dialog has no such control.
    QWidget* PrepareControl(int id);
    int LastControlId() const { return m_lastControlId; }

    [[noreturn]] void Fail();

private:
    Dialog& m_dialog;
    bool m_saveAndValidate;
    int m_lastControlId = 0;
};

template <class T> void DDX_Control(DataExchange& dx, int id, T*& member) {
    if (dx.PrepareControl(id) != nullptr) {
        member = dx.GetDialog().template ControlAs<T>(id);
    }
}

void DDX_Text(DataExchange& dx, int id, QString& value);
void DDX_Text(DataExchange& dx, int id, std::string& value); // UTF-8
void DDX_Check(DataExchange& dx, int id, int& value);
void DDX_CBString(DataExchange& dx, int id, QString& value);
void DDX_CBString(DataExchange& dx, int id, std::string& value); // UTF-8
void DDX_CBIndex(DataExchange& dx, int id, int& value);
