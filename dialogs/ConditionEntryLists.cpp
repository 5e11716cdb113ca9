// The condition picker's three linked lists: clusters, the selected cluster's conditions and
// the selected condition's values, each rebuilt from the catalogue as it stands.

#include "dialogs/ConditionEntry.h"

#include "dialogs/ConditionChoices.h"
#include "dialogs/ConditionEntryStorage.h"
#include "platform/ListControls.h"

#include <QComboBox>

#include <string>
#include <vector>

namespace {

// Adds the texts (the list sorts them) and selects the first in list order; true when the
// list holds any. Selecting by program reports no selection change.
bool FillAndSelectFirst(QComboBox& combo, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        AddString(combo, QString::fromStdString(text));
    }
    if (combo.count() == 0) {
        return false;
    }
    combo.setCurrentIndex(0);
    return true;
}

// The text of the selected item, not of the text field; nothing when no item is selected.
bool SelectedItem(const QComboBox& combo, std::string& text) {
    if (combo.currentIndex() < 0) {
        return false;
    }
    text = combo.itemText(combo.currentIndex()).toStdString();
    return true;
}

} // namespace

void CConditionEntry::FillClusterCombo() {
    ResetContent(*m_comboCluster);
    ResetContent(*m_comboCondition);
    ResetContent(*m_comboValue);
    if (FillAndSelectFirst(*m_comboCluster, CatalogClusters(g_entryCatalog))) {
        FillConditionCombo();
    }
}

void CConditionEntry::OnSelchangeCluster() {
    FillConditionCombo();
}

void CConditionEntry::FillConditionCombo() {
    std::string cluster;
    if (!SelectedItem(*m_comboCluster, cluster)) {
        return; // no cluster to list the conditions of: the lists stay as they are
    }
    ResetContent(*m_comboCondition);
    if (FillAndSelectFirst(*m_comboCondition, CatalogConditions(g_entryCatalog, cluster))) {
        FillValueCombo();
    }
}

void CConditionEntry::OnSelchangeCondition() {
    FillValueCombo();
}

void CConditionEntry::FillValueCombo() {
    std::string condition;
    if (!SelectedItem(*m_comboCondition, condition)) {
        return;
    }
    ResetContent(*m_comboValue);
    FillAndSelectFirst(*m_comboValue, CatalogValues(g_entryCatalog, condition));
}
