#include "dialogs/SocketDlg.h"

#include "dialogs/ComboSelection.h"
#include "dialogs/LabelFit.h"
#include "dialogs/SettingsRefusal.h"
#include "platform/DataExchange.h"
#include "platform/ListControls.h"
#include "platform/MessageBox.h"
#include "resources/SocketTemplate.h"
#include "runtime/Numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

using namespace socketdlg;

namespace {

constexpr int kLowestPort = 1;
constexpr int kHighestPort = 30000;

// Optional blanks, one optional sign, at least one digit, optional blanks.
bool IsWholeNumber(const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[-+]?[0-9]+\\s*$"));
    return wholeNumber.match(text).hasMatch();
}

// The port field as a whole number. Reading refuses any other text, the empty one included,
// with a message, the field's text selected; the member then keeps its value. A number beyond
// the 32-bit range reads as the range's end, which the range test then refuses.
void DDX_Port(DataExchange& dx, int id, int& value) {
    dx.PrepareControl(id);
    auto* edit = dx.GetDialog().ControlAs<QLineEdit>(id);
    if (edit == nullptr) {
        return;
    }
    if (!dx.IsSaving()) {
        edit->setText(QString::number(value));
        return;
    }
    const QString text = edit->text();
    if (!IsWholeNumber(text)) {
        ShowMessageBox(&dx.GetDialog(), QStringLiteral("Please enter a whole number."));
        edit->selectAll();
        dx.Fail();
    }
    value = ReadInt(text.toStdString());
}

} // namespace

CSocketDlg::CSocketDlg(QWidget* parent) : Dialog(SocketTemplate(), parent) {
    // The labels may use the room up to their fields.
    FitLabels(*this, Control(kHost)->x() - DluToPixelsX(2));
}

CSocketDlg::~CSocketDlg() = default;

void CSocketDlg::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Text(dx, kHost, m_strHost);
    DDX_Text(dx, kSocketType, m_strSocketType);
    DDX_Port(dx, kPort, m_nPort);
}

bool CSocketDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    QComboBox* types = ControlAs<QComboBox>(kSocketType);
    types->clear();
    AddString(*types, QStringLiteral("Stream"));
    AddString(*types, QStringLiteral("Datagram"));
    SelectString(*types, m_strSocketType);
    UpdateData(false);
    return true;
}

void CSocketDlg::OnOK() {
    UpdateData(true); // a port that is no number has been refused already
    m_strHost = TrimmedSetting(m_strHost);
    if (ControlAs<QLineEdit>(kPort)->text().isEmpty()) {
        return;
    }
    if (m_strHost.isEmpty()) {
        RefuseSetting(this, QStringLiteral("Host name should not be empty"), Control(kHost));
        return;
    }
    if (m_nPort < kLowestPort || m_nPort > kHighestPort) {
        RefuseSetting(this, QStringLiteral("Port Number range should 1-30000"), Control(kPort));
        return;
    }
    m_nSocketType = m_strSocketType == QStringLiteral("Stream") ? kStream : kDatagram;
    // An accepted OK is no exit, whatever an earlier run of this object ended with.
    m_bExit = false;
    Dialog::OnOK();
}

void CSocketDlg::OnCancel() {
    m_bExit = true;
    Dialog::OnCancel();
}
