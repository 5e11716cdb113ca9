/*
 * Presents one table of byte cells to Qt in two ways: the data cells as model items, and the fixed
 * row and column as header texts. Callers count the fixed cells, Qt does not, so indexes are
 * shifted at each crossing. m_unreadFrom marks the row from which on data() has not been asked for
 * anything; changes there are stored without a signal, which keeps filling many rows cheap.
 */
#include "platform/FlexGridModel.h"

#include "platform/KeptBytes.h"

#include <algorithm>

namespace {

constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

FlexGridModel::FlexGridModel(int fixedRows, int fixedCols, QObject* parent)
    : QAbstractTableModel(parent), m_fixedRows(fixedRows), m_fixedCols(fixedCols) {
    // The fixed cells exist from the start, and SetRows and SetCols never go below them, so the
    // counts given to Qt cannot turn negative.
    m_cells.Resize(fixedRows, fixedCols);
}

void FlexGridModel::SetRows(int rows) {
    rows = std::max(rows, m_fixedRows);
    const int before = Rows();
    if (rows > before) {
        // Qt wants the first and last new row, both inclusive and without fixed rows: growing from
        // 3 to 5 rows with one fixed announces 2 to 3.
        beginInsertRows({}, before - m_fixedRows, rows - m_fixedRows - 1);
        m_cells.Resize(rows, Cols());
        endInsertRows();
    } else if (rows < before) {
        beginRemoveRows({}, rows - m_fixedRows, before - m_fixedRows - 1);
        m_cells.Resize(rows, Cols());
        // Rows added again later count as unread, so the mark may not stay beyond the new end.
        m_unreadFrom = std::min(m_unreadFrom, rows);
        endRemoveRows();
    }
}

void FlexGridModel::SetCols(int cols) {
    cols = std::max(cols, m_fixedCols);
    const int before = Cols();
    if (cols > before) {
        beginInsertColumns({}, before - m_fixedCols, cols - m_fixedCols - 1);
        m_cells.Resize(Rows(), cols);
        endInsertColumns();
    } else if (cols < before) {
        beginRemoveColumns({}, cols - m_fixedCols, before - m_fixedCols - 1);
        m_cells.Resize(Rows(), cols);
        endRemoveColumns();
    }
}

void FlexGridModel::SetBytes(int row, int col, std::string_view bytes) {
    if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) {
        return;
    }
    m_cells.Set(row, col, bytes);
    // The corner cell, fixed both ways, matches no branch: it is stored, but neither header shows
    // it, so there is nothing to announce.
    if (row >= m_fixedRows && col >= m_fixedCols) {
        DataChanged(row, col, col);
    } else if (row < m_fixedRows && col >= m_fixedCols) {
        emit headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
    } else if (col < m_fixedCols && row >= m_fixedRows) {
        emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
    }
}

void FlexGridModel::SetRowBytes(int row, int first, std::span<const std::string_view> cells) {
    if (row < m_fixedRows || row >= Rows() || first < m_fixedCols || first >= Cols() ||
        cells.empty()) {
        return;
    }
    m_cells.SetRow(row, first, cells);
    // The range stops at the last column: five cells from column 2 in a grid of four columns
    // report 2 to 3.
    DataChanged(row, first, std::min(Cols() - 1, first + static_cast<int>(cells.size()) - 1));
}

void FlexGridModel::DataChanged(int row, int first, int last) {
    if (row >= m_unreadFrom) {
        return;
    }
    emit dataChanged(index(row - m_fixedRows, first - m_fixedCols),
                     index(row - m_fixedRows, last - m_fixedCols));
}

void FlexGridModel::RemoveRow(int row) {
    if (row < m_fixedRows || row >= Rows()) {
        return;
    }
    beginRemoveRows({}, row - m_fixedRows, row - m_fixedRows);
    m_cells.RemoveRow(row);
    // With the mark at 10, removing row 3 moves it to 9. This comes before endRemoveRows, during
    // which a view may call data() and raise the mark again.
    if (row < m_unreadFrom) {
        --m_unreadFrom;
    }
    endRemoveRows();
}

void FlexGridModel::ClearAll() {
    m_cells.ClearAll();
    // Without data cells there is no valid index to name in the signal.
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    if (rowCount() > 0) {
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows() - m_fixedRows;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Cols() - m_fixedCols;
}

QVariant FlexGridModel::CellData(int row, int col, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        return TextOfBytes(Bytes(row, col));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(kCellAlignment);
    default:
        return {};
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    // Reading index row 7 below one fixed row raises the mark to 9, so later changes to rows up to
    // 8 are announced.
    m_unreadFrom = std::max(m_unreadFrom, index.row() + m_fixedRows + 1);
    return CellData(index.row() + m_fixedRows, index.column() + m_fixedCols, role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        // Without a fixed row the position -1, -1 lies outside the table and gives an empty header
        // text.
        return m_fixedRows > 0 ? CellData(0, section + m_fixedCols, role) : CellData(-1, -1, role);
    }
    return m_fixedCols > 0 ? CellData(section + m_fixedRows, 0, role) : CellData(-1, -1, role);
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
