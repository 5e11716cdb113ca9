// The fact editor's grid: its header, filling it with facts and collecting them back.

#include "dialogs/FactFile.h"

#include "dialogs/FactFileRows.h"
#include "dialogs/FactFileStorage.h"
#include "platform/FlexGrid.h"
#include "runtime/FactTable.h"
#include "runtime/FileWrite.h"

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

constexpr std::array<const char*, 4> kHeaders{"Cluster Name", "Condition Name", "Cluster Value",
                                              "Cnf"};
constexpr std::array<int, 4> kWidthsTwips{500, 1500, 1500, 1500}; // columns 0 to 3

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void CFactFile::InitGridHeader() {
    for (std::size_t i = 0; i < kHeaders.size(); ++i) {
        const int column = static_cast<int>(i);
        m_grid->SetTextMatrix(0, column + 1, QString::fromUtf8(kHeaders[i]));
        m_grid->SetColWidth(column, kWidthsTwips[i]); // the CNF column keeps its width
    }
}

void CFactFile::FillGrid(const FactTable& facts) {
    int row = 1;
    for (const FactRow& fact : facts) {
        m_grid->SetRows(m_grid->Rows() + 1);
        m_grid->SetTextMatrix(row, kClusterColumn, Text(ShownCluster(FactField(fact, kCluster))));
        m_grid->SetTextMatrix(row, kNameColumn, Text(FactField(fact, kName)));
        m_grid->SetTextMatrix(row, kValueColumn, Text(FactField(fact, kValue)));
        m_grid->SetTextMatrix(row, kCnfColumn, Text(ShownCnf(FactField(fact, kCnf))));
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
        rows.push_back({m_grid->TextMatrix(row, kNameColumn).toStdString(),
                        m_grid->TextMatrix(row, kValueColumn).toStdString(),
                        m_grid->TextMatrix(row, kCnfColumn).toStdString(),
                        StoredCluster(m_grid->TextMatrix(row, kClusterColumn).toStdString()),
                        kFromTheUser});
    }
    return rows;
}
