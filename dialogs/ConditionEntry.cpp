// The condition picker: its storage, construction, data exchange, opening and Cancel; its three
// linked lists (clusters, the selected cluster's conditions, the selected condition's values,
// each rebuilt from the catalogue as it stands); Select, which checks the texts and the CNF,
// records the pick and withdraws its condition from the catalogue; and the grid of picks with
// OK, which turns the grid's rows into facts.

#include "dialogs/ConditionEntry.h"

#include "dialogs/ConditionChoices.h"
#include "dialogs/FactFileRows.h"
#include "dialogs/FactGridHeader.h"
#include "dialogs/LabelFit.h"
#include "platform/ControlText.h"
#include "platform/DataExchange.h"
#include "platform/FlexGrid.h"
#include "platform/ListControls.h"
#include "platform/MessageBox.h"
#include "platform/UpDownControl.h"
#include "platform/VisibleWidth.h"
#include "resources/ConditionEntryTemplate.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeState.h"
#include "runtime/ValueText.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

using namespace conditionentry;
using namespace Qt::StringLiterals;

namespace {

// The process-wide storage, shared by every instance. Built empty when the program starts;
// each list keeps what the last opening left until it is replaced.
ConditionCatalog g_entryCatalog;  // the catalogue offered in the current opening
ConditionPicks g_entrySelections; // the picks of the current opening
FactTable g_entryFacts;           // the facts handed in; OK appends the picks

} // namespace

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

namespace {

constexpr int kClusterColumn = 1;
constexpr int kConditionColumn = 2;
constexpr int kValueColumn = 3;
constexpr int kCnfColumn = 4;

} // namespace

void CConditionEntry::InitGridHeader() {
    WriteFactGridHeader(*m_grid, {"Cluster Name", "Condition Name", "Condition Value", "Cnf"});
}

// One row more for every call with picks: below the picks there is always one empty row.
void CConditionEntry::ShowSelections(ConditionPicks picks) {
    for (std::size_t i = 0; i < picks.size(); ++i) {
        if (i == 0) {
            m_grid->SetRows(m_grid->Rows() + 1);
        }
        const int row = static_cast<int>(i) + 1;
        for (std::size_t field = 0; field < picks[i].size(); ++field) {
            m_grid->SetTextMatrix(row, static_cast<int>(field) + 1,
                                  QString::fromStdString(picks[i][field]));
        }
    }
    UpdateData(false);
}

void CConditionEntry::OnOK() {
    m_grid->SetRows(m_grid->Rows() - 1); // the empty row below the picks
    CollectGridRows();
    Dialog::OnOK();
}

void CConditionEntry::CollectGridRows() {
    auto cell = [this](int row, int col) { return m_grid->TextMatrix(row, col).toStdString(); };
    const int picks = m_grid->Rows() - 1;
    for (int row = 1; row <= picks; ++row) {
        g_entryFacts.push_back({cell(row, kConditionColumn), cell(row, kValueColumn),
                                cell(row, kCnfColumn), StoredCluster(cell(row, kClusterColumn))});
    }
}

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
