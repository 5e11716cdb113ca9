/*
 * Lets the user pick serial port settings from five lists. On opening, each list is filled and
 * matched to its preset member before the members and controls are exchanged. The exchange pairs
 * each control with one text member, so a new setting needs a member, a pairing and a filled list.
 */
#include "dialogs/COMDlg.h"

#include "dialogs/ComboSelection.h"
#include "platform/DataExchange.h"
#include "platform/ListControls.h"
#include "resources/COMTemplate.h"

#include <QComboBox>

#include <initializer_list>

using namespace com;

namespace {

// Clears the list, adds the entries in the order given (the list sorts them) and selects by
// the member's text.
void FillList(Dialog& dialog, int id, std::initializer_list<const char16_t*> entries,
              const QString& selected) {
    QComboBox* list = dialog.ControlAs<QComboBox>(id);
    list->clear();
    for (const char16_t* entry : entries) {
        AddString(*list, QString::fromUtf16(entry));
    }
    // Selection comes after filling, since it searches the entries. Sorting matters for prefixes:
    // "COM1" also begins "COM10", but COM1 sorts first and is the one selected.
    SelectString(*list, selected);
}

} // namespace

CCOMDlg::CCOMDlg(QWidget* parent) : Dialog(COMTemplate(), parent) {}

CCOMDlg::~CCOMDlg() = default;

void CCOMDlg::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Text(dx, kBaudRate, m_strBaudRate);
    DDX_Text(dx, kDataBits, m_strDataBits);
    DDX_Text(dx, kParity, m_strParity);
    DDX_Text(dx, kPort, m_strPort);
    DDX_Text(dx, kStopBits, m_strStopBits);
}

bool CCOMDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    FillList(
        *this, kPort,
        {u"COM1", u"COM2", u"COM3", u"COM4", u"COM5", u"COM6", u"COM7", u"COM8", u"COM9", u"COM10"},
        m_strPort);
    FillList(*this, kBaudRate, {u"4800", u"9600", u"19200", u"38400"}, m_strBaudRate);
    FillList(*this, kParity, {u"None", u"Even", u"Odd"}, m_strParity);
    FillList(*this, kDataBits, {u"5", u"6", u"7", u"8"}, m_strDataBits);
    FillList(*this, kStopBits, {u"1", u"2"}, m_strStopBits);
    // Runs last, once the lists hold the entries that the members' texts refer to.
    UpdateData(false);
    return true;
}
