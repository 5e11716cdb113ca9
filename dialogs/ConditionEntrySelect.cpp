// The condition picker's Select: checks the three texts and the CNF, records the pick, lists
// it and withdraws its condition from the offered catalogue.

#include "dialogs/ConditionEntry.h"

#include "dialogs/ConditionChoices.h"
#include "dialogs/ConditionEntryStorage.h"
#include "platform/ControlText.h"
#include "platform/MessageBox.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeState.h"
#include "runtime/ValueText.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstddef>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t kCondition = 1;

const QString kErrorCaption = u"Error"_s;

// "$" and line breaks would split the fact's line in a facts file.
QString BreaksRecordMessage(const QString& field) {
    return u"The "_s + field + u" cannot contain \"$\" or a line break"_s;
}

} // namespace

void CConditionEntry::OnSelect() {
    UpdateData(true);
    ConditionPick pick;
    if (!TakeText(m_comboCluster, u"Select the Cluster Name"_s, u"Cluster Name"_s, pick) ||
        !TakeText(m_comboCondition, u"Select the Condition Name"_s, u"Condition Name"_s, pick) ||
        !TakeText(m_comboValue, u"Select the Condition Values"_s, u"Condition Value"_s, pick)) {
        return;
    }
    if (m_strCnf.isEmpty()) {
        Refuse(u"Enter the CNF Value"_s, {}, m_editCnf);
        return;
    }
    const std::string cnf = m_strCnf.toStdString();
    // Read as atoi reads it, clamped: a long run of digits is above 100, not a wrapped number.
    if (ReadInt(cnf) > 100) {
        Refuse(u"CNF Value Cannot be Greater than 100"_s, kErrorCaption, m_editCnf);
        return;
    }
    if (BreaksFactRecord(cnf)) {
        Refuse(BreaksRecordMessage(u"CNF Value"_s), kErrorCaption, m_editCnf);
        return;
    }
    pick.push_back(cnf);

    g_entrySelections.push_back(pick);
    ShowSelections(g_entrySelections);
    WithdrawCondition(g_entryCatalog, pick[kCondition]);
    FillClusterCombo();
    g_bFactsEdited = true;
    UpdateData(false); // the CNF keeps its text
}

// The box's text: the selected item's, or what is typed in its field when none is selected
// (typing leaves the field's text, whatever item was selected before).
bool CConditionEntry::TakeText(QComboBox* combo, const QString& emptyMessage,
                               const QString& fieldName, ConditionPick& pick) {
    const QString text = GetWindowText(*combo);
    if (text.isEmpty()) {
        Refuse(emptyMessage, {}, combo);
        return false;
    }
    const std::string bytes = text.toStdString();
    if (BreaksFactRecord(bytes)) {
        Refuse(BreaksRecordMessage(fieldName), kErrorCaption, combo);
        return false;
    }
    pick.push_back(bytes);
    return true;
}

void CConditionEntry::Refuse(const QString& text, const QString& caption, QWidget* focus) {
    // Owned by the dialog, the box keeps it from taking input until the box is closed. An empty
    // caption shows the application's title.
    ShowMessageBox(this, text, caption);
    focus->setFocus(Qt::OtherFocusReason);
}
