#pragma once
// The model behind FlexGrid: every cell of the grid, the fixed ones included, held once as bytes
// (GridCells). The view sees the non-fixed cells as its items, the fixed row as the column header
// and the fixed column as the row header; a header section without a fixed cell is empty, never a
// number. Texts are made from the bytes only when a view asks, that is for the cells it paints.
// A change to data rows that nothing has read yet raises no signal: whoever reads them later
// gets the new bytes. So filling the rows just added to a grid costs no signal per row.

#include "platform/GridCells.h"

#include <QAbstractTableModel>

#include <span>
#include <string_view>

class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    FlexGridModel(int fixedRows, int fixedCols, QObject* parent = nullptr);

    // Counts and addresses of the whole grid, fixed cells included.
    int Rows() const { return m_cells.Rows(); }
    int Cols() const { return m_cells.Cols(); }
    void SetRows(int rows);
    void SetCols(int cols);
    std::string_view Bytes(int row, int col) const { return m_cells.At(row, col); }
    void SetBytes(int row, int col, std::string_view bytes);
    // The data cells of one row from column `first` on, in one step.
    void SetRowBytes(int row, int first, std::span<const std::string_view> cells);
    void RemoveRow(int row);
    void ClearAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant CellData(int row, int col, int role) const;
    // Tells the views that data cells of `row` from `first` to `last` changed, if ever read.
    void DataChanged(int row, int first, int last);

    int m_fixedRows;
    int m_fixedCols;
    GridCells m_cells;
    // Rows of the whole grid from here on have not been read through data() since they were
    // added (or moved there by removals above).
    mutable int m_unreadFrom = 0;
};
