// The fact editor: its storage, construction, interface, data exchange, opening, OK and
// Cancel; its grid (the header, filling it with facts and collecting them back); its row
// commands; and its in-cell editor.

#include "dialogs/FactFile.h"

#include "dialogs/CellPlacement.h"
#include "dialogs/DialogRunners.h"
#include "dialogs/FactFileRows.h"
#include "dialogs/FactGridHeader.h"
#include "platform/DataExchange.h"
#include "platform/FlexGrid.h"
#include "platform/MessageBox.h"
#include "resources/FactFileTemplate.h"
#include "runtime/FactTable.h"
#include "runtime/FactsFile.h"
#include "runtime/FileRead.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace factfile;

namespace {

// The process-wide storage, shared by every editor. Built empty when the program starts; each
// part keeps what the last opening left until its next assignment.
std::string g_strFactFilePath;                // file mode's facts file
std::vector<std::string> g_factFileGoalNames; // what Clear Action removes
ConditionCatalog g_factFileCatalog;           // what Add offers
FactTable g_factFileFacts;                    // memory mode's facts
int g_nFactFileRow = 0;                       // the cell last entered
int g_nFactFileCol = 0;

// The template's button widths suit a narrower font: a text that does not fit its button
// takes the condensed face of the font.
void CondenseToFit(QPushButton& button) {
    if (button.sizeHint().width() > button.width()) {
        QFont condensed = button.font();
        condensed.setStretch(QFont::SemiCondensed);
        button.setFont(condensed);
    }
}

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

CFactFile::CFactFile(QWidget* parent) : Dialog(FactFileTemplate(), parent) {
    // The grid as the template gives it: 2 rows, 5 columns, one fixed row and column.
    ReplaceControl(kGrid, new FlexGrid(2, 5, 1, 1));
    ConnectClicked(kClearAction, &CFactFile::OnClearAction);
    ConnectClicked(kAdd, &CFactFile::OnAdd);
    ConnectClicked(kDelete, &CFactFile::OnDelete);
    ConnectClicked(kClearFacts, &CFactFile::OnClearFacts);
    for (const int id : {kClearAction, kAdd, kDelete, kClearFacts, kOk, kCancel}) {
        CondenseToFit(*ControlAs<QPushButton>(id));
    }

    auto* edit = ControlAs<QLineEdit>(kEdit);
    // "$" and line breaks would split the fact when its file is read back.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^$\\r\\n]*")), edit));
    // textEdited comes only from the user's changes, never from the editor's own refreshes.
    connect(edit, &QLineEdit::textEdited, this, [this]() noexcept { OnChangeEdit(); });
    auto* grid = ControlAs<FlexGrid>(kGrid);
    connect(grid, &FlexGrid::EnterCell, this, [this]() noexcept { OnEnterCellGrid(); });
    connect(grid, &FlexGrid::LeaveCell, this, [this]() noexcept { OnLeaveCellGrid(); });
    connect(grid, &FlexGrid::Click, this, [this]() noexcept { OnClickGrid(); });
}

CFactFile::~CFactFile() = default;

void CFactFile::SetFileData(std::vector<std::string> goalNames, std::string path) {
    g_factFileGoalNames = std::move(goalNames);
    g_strFactFilePath = std::move(path);
}

void CFactFile::SetFacts(FactTable facts) {
    g_factFileFacts = std::move(facts);
    m_bInMemory = true;
}

void CFactFile::SetConditionCatalog(ConditionCatalog catalog) {
    g_factFileCatalog = std::move(catalog);
}

FactTable CFactFile::GetFacts() {
    return g_factFileFacts;
}

void CFactFile::ResetStorage() {
    g_strFactFilePath.clear();
    g_factFileGoalNames.clear();
    g_factFileCatalog.clear();
    g_factFileFacts.clear();
    g_nFactFileRow = 0;
    g_nFactFileCol = 0;
}

void CFactFile::DoDataExchange(DataExchange& dx) {
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, kEdit, m_edit);
    DDX_Control(dx, kGrid, m_grid);
    DDX_Text(dx, kEdit, m_strEdit);
}

bool CFactFile::OnInitDialog() {
    Dialog::OnInitDialog();
    m_edit->hide();
    InitGridHeader();
    if (m_bInMemory) {
        FillGrid(g_factFileFacts);
    } else {
        LoadFactFile();
    }
    return true;
}

void CFactFile::OnOK() {
    FactTable rows = GetGridRows();
    if (m_bInMemory) {
        g_factFileFacts = std::move(rows);
    } else if (!WriteTableFile(g_strFactFilePath, rows)) {
        // Staying open keeps the edits: the user can retry or cancel.
        ShowMessageBox(this,
                       QStringLiteral("The facts could not be written to %1")
                           .arg(QString::fromStdString(g_strFactFilePath)),
                       QStringLiteral("Error"));
        return;
    }
    Dialog::OnOK();
}

void CFactFile::OnCancel() {
    g_bFactsEdited = false;
    Dialog::OnCancel();
}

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

void CFactFile::OnAdd() {
    const FactTable facts = RunConditionPicker({g_factFileCatalog, GetGridRows()});
    m_grid->SetRows(2); // the header and the first row keep their texts; FillGrid rewrites
    FillGrid(facts);
    HideEdit();
}

void CFactFile::OnDelete() {
    const int rows = m_grid->Rows();
    if (rows == 2) {
        m_grid->SetRows(1);
    } else if (rows > 2 && m_grid->RowSel() >= 1) { // never the header row
        m_grid->RemoveItem(m_grid->RowSel());
    }
    g_bFactsEdited = true;
    HideEdit();
}

void CFactFile::OnClearFacts() {
    m_grid->Clear();
    m_grid->SetRows(1);
    InitGridHeader();
    g_bFactsEdited = true;
    HideEdit();
}

void CFactFile::OnClearAction() {
    FactTable rows = GetGridRows();
    std::erase_if(rows, [](const FactRow& row) {
        const std::string_view name = FactField(row, 0);
        return std::any_of(g_factFileGoalNames.begin(), g_factFileGoalNames.end(),
                           [&](const std::string& goal) { return TrimmedEquals(name, goal); });
    });
    m_grid->Clear();
    m_grid->SetRows(2);
    InitGridHeader();
    FillGrid(rows);
    g_bFactsEdited = true;
    HideEdit();
}

void CFactFile::OnEnterCellGrid() {
    PositionEdit();
    g_nFactFileRow = m_grid->Row();
    g_nFactFileCol = m_grid->Col();
    m_edit->setText(m_grid->TextMatrix(g_nFactFileRow, g_nFactFileCol)); // not a user change
    m_grid->setFocus(Qt::OtherFocusReason);
}

void CFactFile::OnLeaveCellGrid() {
    UpdateData(false);
}

void CFactFile::OnClickGrid() {
    // A click on the current cell raises no EnterCell; after a row command hid the edit box,
    // it is entered all the same.
    if (m_edit->isHidden()) {
        OnEnterCellGrid();
    }
}

void CFactFile::OnChangeEdit() {
    // The edit box is shown only over an existing cell, but a remembered cell outside the
    // grid's data cells is never written.
    if (!m_edit->isVisible() || g_nFactFileRow < 1 || g_nFactFileRow >= m_grid->Rows() ||
        g_nFactFileCol < 1 || g_nFactFileCol >= m_grid->Cols()) {
        return;
    }
    m_grid->SetTextMatrix(g_nFactFileRow, g_nFactFileCol, m_edit->text());
    g_bFactsEdited = true;
}

void CFactFile::PositionEdit() {
    const CellTwips cell{m_grid->CellLeft(), m_grid->CellTop(), m_grid->CellWidth(),
                         m_grid->CellHeight()};
    const QRect place = EditBoxOverCell(m_grid->pos(), cell, logicalDpiX(), logicalDpiY());
    m_edit->show();
    m_edit->setGeometry(place);
    m_edit->raise();
    m_edit->setFocus(Qt::OtherFocusReason);
}

void CFactFile::HideEdit() {
    m_edit->hide();
}
