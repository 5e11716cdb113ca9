// The fact editor's grid: its header, filling it with facts and collecting them back.

#include "dialogs/FactFile.h"

#include "dialogs/FactFileRows.h"
#include "dialogs/FactFileStorage.h"
#include "dialogs/FactGridHeader.h"
#include "platform/FlexGrid.h"
#include "runtime/FactTable.h"
#include "runtime/FileRead.h"

#include <optional>

namespace {

// Grid columns and the fact fields they show.
constexpr int kClusterColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kValueColumn = 3;
constexpr int kCnfColumn = 4;
constexpr std::size_t kName = 0;
constexpr std::size_t kValue = 1;
constexpr std::size_t kCnf = 2;
constexpr std::size_t kCluster = 3;

} // namespace

void CFactFile::InitGridHeader() {
    // The picker's grid says "Condition Value" where this one says "Cluster Value".
    WriteFactGridHeader(*m_grid, {"Cluster Name", "Condition Name", "Cluster Value", "Cnf"});
}

void CFactFile::FillGrid(const FactTable& facts) {
    int row = 1;
    for (const FactRow& fact : facts) {
        m_grid->SetRows(m_grid->Rows() + 1);
        // Bytes that are not UTF-8 come back unchanged from a cell the user does not edit.
        m_grid->SetTextMatrixBytes(row, kClusterColumn, ShownCluster(FactField(fact, kCluster)));
        m_grid->SetTextMatrixBytes(row, kNameColumn, FactField(fact, kName));
        m_grid->SetTextMatrixBytes(row, kValueColumn, FactField(fact, kValue));
        m_grid->SetTextMatrixBytes(row, kCnfColumn, ShownCnf(FactField(fact, kCnf)));
        ++row;
    }
    m_grid->SetRows(m_grid->Rows() - 1); // the one spare row at the end
    UpdateData(false);
}

void CFactFile::LoadFactFile() {
    FactTable rows;
    for (std::string& line : ReadFileLines(g_strFactFilePath)) {
        if (std::optional<FactRow> row = EditorRowOfLine(std::move(line))) {
            rows.push_back(std::move(*row));
        }
    }
    FillGrid(rows);
}

FactTable CFactFile::GetGridRows() const {
    FactTable rows;
    const int count = m_grid->Rows();
    for (int row = 1; row < count; ++row) {
        rows.push_back({m_grid->TextMatrixBytes(row, kNameColumn),
                        m_grid->TextMatrixBytes(row, kValueColumn),
                        m_grid->TextMatrixBytes(row, kCnfColumn),
                        StoredCluster(m_grid->TextMatrixBytes(row, kClusterColumn)), kFromUser});
    }
    return rows;
}
