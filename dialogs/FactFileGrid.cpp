// The fact editor's grid: its header, filling it with facts and collecting them back.

#include "dialogs/FactFile.h"

#include "dialogs/FactFileRows.h"
#include "dialogs/FactFileStorage.h"
#include "dialogs/FactGridHeader.h"
#include "platform/FlexGrid.h"
#include "runtime/FactTable.h"
#include "runtime/FileRead.h"

#include <array>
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

void CFactFile::ShowFact(int row, const FactRow& fact) {
    // Bytes that are not UTF-8 come back unchanged from a cell the user does not edit.
    const std::string cluster = ShownCluster(FactField(fact, kCluster));
    const std::string cnf = ShownCnf(FactField(fact, kCnf));
    static_assert(kClusterColumn + 1 == kNameColumn && kNameColumn + 1 == kValueColumn &&
                  kValueColumn + 1 == kCnfColumn);
    const std::array<std::string_view, 4> cells{cluster, FactField(fact, kName),
                                                FactField(fact, kValue), cnf};
    m_grid->SetRowBytes(row, kClusterColumn, cells);
}

void CFactFile::FillGrid(const FactTable& facts) {
    // One row more per fact, less the spare row at the end, made in one change of the count.
    m_grid->SetRows(m_grid->Rows() + static_cast<int>(facts.size()));
    int row = 1;
    for (const FactRow& fact : facts) {
        ShowFact(row++, fact);
    }
    m_grid->SetRows(m_grid->Rows() - 1);
    UpdateData(false);
}

void CFactFile::LoadFactFile() {
    // The facts go onto the grid as the file is read, so a large file is never held twice. The
    // grid grows by half its rows at a time and is cut to one row per fact at the end; until
    // then the rows past the last fact read are empty.
    int row = 1;
    ForEachFileLine(g_strFactFilePath, [&](std::string_view line) {
        if (std::optional<FactRow> fact = EditorRowOfLine(std::string(line))) {
            if (row >= m_grid->Rows()) {
                m_grid->SetRows(row + row / 2 + 1);
            }
            ShowFact(row++, *fact);
        }
    });
    m_grid->SetRows(row);
    UpdateData(false);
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
