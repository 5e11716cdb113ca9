// The condition picker's grid of picks and its OK, which turns the grid's rows into facts.

#include "dialogs/ConditionEntry.h"

#include "dialogs/ConditionEntryStorage.h"
#include "dialogs/FactFileRows.h"
#include "dialogs/FactGridHeader.h"
#include "platform/FlexGrid.h"

#include <cstddef>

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
