/*
 * Collects the parts of an ODBC connection string and joins them into one text. The data exchange
 * moves the texts between controls and members, Fields takes a snapshot of the members, and OnOK
 * tests that snapshot before passing it to BuildConnectionString. Fields never looks at the
 * controls itself, so UpdateData(true) has to run before it.
 */
#include "dialogs/ConnectionStringDlg.h"

#include "dialogs/SettingsRefusal.h"
#include "platform/DataExchange.h"
#include "resources/ConnectionStringTemplate.h"

using namespace connectionstring;

CConnectionStringDlg::CConnectionStringDlg(QWidget* parent)
    : Dialog(ConnectionStringTemplate(), parent) {}

CConnectionStringDlg::~CConnectionStringDlg() = default;

void CConnectionStringDlg::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Check(dx, kUseDriver, m_nUseDriver);
    DDX_Check(dx, kUseDsn, m_nUseDsn);
    DDX_Text(dx, kSource, m_strSource);
    DDX_Text(dx, kServer, m_strServer);
    DDX_Text(dx, kPort, m_strPort);
    DDX_Text(dx, kDatabase, m_strDatabase);
    DDX_Text(dx, kUser, m_strUser);
    DDX_Text(dx, kPassword, m_strPassword);
}

bool CConnectionStringDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // What the user types at once goes into the first field, not onto a radio button.
    Control(kSource)->setFocus(Qt::OtherFocusReason);
    return false;
}

ConnectionFields CConnectionStringDlg::Fields() const {
    ConnectionFields fields;
    // The data source button alone decides: 1 selects a data source name, 0 means a driver.
    fields.useDsn = m_nUseDsn == 1;
    fields.source = TrimmedSetting(m_strSource).toStdString();
    fields.server = TrimmedSetting(m_strServer).toStdString();
    fields.port = TrimmedSetting(m_strPort).toStdString();
    fields.database = TrimmedSetting(m_strDatabase).toStdString();
    fields.user = TrimmedSetting(m_strUser).toStdString();
    // Blanks can belong to a password, so this is the one text taken untrimmed.
    fields.password = m_strPassword.toStdString();
    return fields;
}

void CConnectionStringDlg::OnOK() {
    UpdateData(true);
    const ConnectionFields fields = Fields();
    // The source is already trimmed here, so one made of blanks only is refused too, and the
    // window stays open.
    if (fields.source.empty()) {
        RefuseSetting(this,
                      fields.useDsn ? QStringLiteral("Enter the data source name")
                                    : QStringLiteral("Enter the ODBC driver"),
                      Control(kSource));
        return;
    }
    m_strConnectionString = QString::fromStdString(BuildConnectionString(fields));
    EndDialog(IDOK);
}
