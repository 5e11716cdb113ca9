// The fact editor's row commands and its in-cell editor.

#include "dialogs/FactFile.h"

#include "dialogs/CellPlacement.h"
#include "dialogs/DialogRunners.h"
#include "dialogs/FactFileStorage.h"
#include "platform/FlexGrid.h"
#include "runtime/FactTable.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"

#include <algorithm>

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
