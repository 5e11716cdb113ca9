// The condition picker: its storage, construction, data exchange, opening and Cancel.

#include "dialogs/ConditionEntry.h"

#include "dialogs/ConditionEntryStorage.h"
#include "dialogs/LabelFit.h"
#include "platform/DataExchange.h"
#include "platform/FlexGrid.h"
#include "platform/UpDownControl.h"
#include "platform/VisibleWidth.h"
#include "resources/ConditionEntryTemplate.h"
#include "runtime/RuntimeState.h"

#include <QComboBox>
#include <QLineEdit>

#include <utility>

using namespace conditionentry;

// Defined in this order: catalogue, picks, facts.
ConditionCatalog g_entryCatalog;
ConditionPicks g_entrySelections;
FactTable g_entryFacts;

CConditionEntry::CConditionEntry(QWidget* parent) : Dialog(ConditionEntryTemplate(), parent) {
    // The grid starts as the template keeps it: 2 rows, 5 columns, one fixed row and column.
    ReplaceControl(kGrid, new FlexGrid(2, 5, 1, 1));
    FitLabelsInRow(*this); // the labels over the lists, laid out for a narrower font
    // The lists' text fields and the CNF field do not scroll: they take what they show.
    for (const int id : {kClusterCombo, kConditionCombo, kValueCombo}) {
        LimitToVisibleWidth(*ControlAs<QComboBox>(id)->lineEdit());
    }
    LimitToVisibleWidth(*ControlAs<QLineEdit>(kCnfEdit));
    ConnectClicked(kSelect, &CConditionEntry::OnSelect);
    // A selection change is the user's pick: a fill's own selection raises none.
    connect(ControlAs<QComboBox>(kClusterCombo), &QComboBox::activated, this,
            [this]() noexcept { OnSelchangeCluster(); });
    connect(ControlAs<QComboBox>(kConditionCombo), &QComboBox::activated, this,
            [this]() noexcept { OnSelchangeCondition(); });
}

CConditionEntry::~CConditionEntry() = default;

void CConditionEntry::SetData(ConditionCatalog catalog, FactTable facts) {
    g_entryCatalog = std::move(catalog);
    g_entryFacts = std::move(facts);
}

FactTable CConditionEntry::GetFacts() {
    return g_entryFacts;
}

void CConditionEntry::ResetStorage() {
    g_entryCatalog.clear();
    g_entrySelections.clear();
    g_entryFacts.clear();
}

void CConditionEntry::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, kCnfEdit, m_editCnf);
    DDX_Control(dx, kCnfSpin, m_spinCnf);
    DDX_Control(dx, kValueCombo, m_comboValue);
    DDX_Control(dx, kConditionCombo, m_comboCondition);
    DDX_Control(dx, kClusterCombo, m_comboCluster);
    DDX_Text(dx, kCnfEdit, m_strCnf);
    DDX_Control(dx, kGrid, m_grid);
}

bool CConditionEntry::OnInitDialog() {
    Dialog::OnInitDialog();
    m_bFactsEditedAtOpen = g_bFactsEdited;
    g_entrySelections.clear();
    m_spinCnf->SetRange(0, 100);
    FillClusterCombo();
    InitGridHeader();
    UpdateData(false);
    return true; // the focus goes to the cluster list, the first tab stop
}

void CConditionEntry::OnCancel() {
    // The picks go with the window. The flag goes back to what it was before this opening, so
    // edits the fact editor made before its Add still count.
    g_bFactsEdited = m_bFactsEditedAtOpen;
    Dialog::OnCancel();
}

FactTable RunConditionEntry(const ConditionCatalog& catalog, const FactTable& facts) {
    CConditionEntry entry;
    CConditionEntry::SetData(catalog, facts);
    entry.DoModal();
    return CConditionEntry::GetFacts();
}
