// The question dialog's list of several values: Add and Delete.

#include "app/FactsDlg.h"

#include "app/ValueChecks.h"
#include "platform/ListControls.h"
#include "platform/MessageBox.h"
#include "platform/PrefixSearch.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

} // namespace

void CFactsDlg::OnAdd() {
    if (!UpdateData(true)) {
        return;
    }
    m_strComboText = QString::fromStdString(TrimWhiteSpace(m_strComboText.toStdString()));
    if (m_strComboText.isEmpty()) {
        return; // nothing picked: the drop-down list offers no value
    }
    // A listed entry that begins with the value: the value is listed already, with any CNF.
    if (FirstStartingWith(*m_listValues, m_strComboText) >= 0) {
        ShowMessageBox(this, QStringLiteral("String Already Exists"), {}, MessageIcon::Warning);
        m_comboValues->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Each entry carries its own CNF into the answer: it must pass the checks of OK.
    if (!CheckCnf()) {
        return;
    }
    AddString(*m_listValues, m_strComboText + QStringLiteral(" CNF ") + m_strCnf);
    m_comboValues->setFocus(Qt::OtherFocusReason);
}

void CFactsDlg::OnDelete() {
    const int row = SelectedRow(*m_listValues);
    if (row < 0) {
        return;
    }
    delete m_listValues->takeItem(row);
    if (m_listValues->count() > 0) {
        m_listValues->setCurrentRow(0);
    }
}
