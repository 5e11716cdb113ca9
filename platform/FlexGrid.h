#pragma once
// FlexGrid: a read-only grid of text cells, addressed like a spreadsheet control. Its model
// (FlexGridModel) holds every cell once, as bytes; the view paints only the cells in sight, so a
// grid of a million rows fills and opens at once.
//
// Cells. Rows() and Cols() count every row and column, the fixed ones included. Rows and columns
// are numbered from 0; the first FixedRows() rows and FixedCols() columns (0 or 1 each, chosen at
// construction) are fixed: they stay in place while the rest scrolls and take no selection. Row 0
// shows as the column header, column 0 as the row header. TextMatrix(row, col) reads and
// SetTextMatrix writes the text of any cell; out-of-range reads give "", writes do nothing.
// SetTextMatrixBytes stores bytes that need not be UTF-8 (they show as KeptBytes.h says);
// TextMatrixBytes gives a cell's bytes: those stored, or the UTF-8 of the text set since.
//
// Structure. SetRows/SetCols keep the existing cells that still fit and add empty ones;
// RemoveItem(row) removes one non-fixed row (fixed rows stay); Clear() empties every cell, the
// fixed ones included, and keeps the counts. These changes move the current cell silently into
// range (no EnterCell or LeaveCell).
//
// Current cell and selection. Row()/Col() name the current cell, where a selection starts;
// RowSel()/ColSel() its moving end. A click makes the clicked cell current and the whole
// selection; dragging or a Shift+click moves only the moving end; the arrow keys move the current
// cell, Shift+arrows the moving end. SetRow/SetCol move the current cell and collapse the
// selection onto it; SetRowSel/SetColSel move the moving end. Whenever the current cell changes,
// LeaveCell is emitted while Row()/Col() still name the old cell, then EnterCell with the new one.
// Click follows every plain left-button press on a data cell, once that cell is current, also
// when it was current already (and so raised no EnterCell).
// Cells are never edited inside the grid: typed characters go to the window that holds the grid.
// Texts show in the condensed face of the widget's font, where the system has one.
//
// Sizes in twips (1/1440 inch; pixels = twips * logical dpi / 1440). ColWidth(col) and
// SetColWidth: a column's width; columns start at kDefaultColWidthTwips. Rows are
// kDefaultRowHeightTwips high. CellLeft/CellTop/CellWidth/CellHeight give the current cell's
// place relative to the grid widget's top-left corner, as it lies on the screen now (scrolled).

#include <QTableView>

#include <span>
#include <string>
#include <string_view>
#include <vector>

class FlexGridModel;

class FlexGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int kDefaultColWidthTwips = 960;
    static constexpr int kDefaultRowHeightTwips = 240;

    // A grid of `rows` x `cols` cells of which the first `fixedRows` rows and `fixedCols`
    // columns (0 or 1 each) are fixed.
    FlexGrid(int rows, int cols, int fixedRows, int fixedCols, QWidget* parent = nullptr);

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    int FixedCols() const { return m_fixedCols; }

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    std::string TextMatrixBytes(int row, int col) const;
    void SetTextMatrixBytes(int row, int col, std::string_view bytes);
    // SetTextMatrixBytes on the data cells of a row from column `firstCol` on, in one step, as
    // many as given and fit; for filling many rows at once.
    void SetRowBytes(int row, int firstCol, std::span<const std::string_view> cells);

    void RemoveItem(int row);
    void Clear();

    int Row() const { return m_row; }
    int Col() const { return m_col; }
    void SetRow(int row) { MoveCurrent(row, m_col); }
    void SetCol(int col) { MoveCurrent(m_row, col); }
    int RowSel() const { return m_rowSel; }
    int ColSel() const { return m_colSel; }
    void SetRowSel(int row);
    void SetColSel(int col);

    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);

    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // The conversions the grid uses, at a given number of logical pixels per inch.
    static int TwipsToPixels(int twips, int dpi);
    static int PixelsToTwips(int pixels, int dpi);

signals:
    void EnterCell();
    void LeaveCell();
    void Click();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsDataCell(int row, int col) const;
    QModelIndex IndexOf(int row, int col) const;
    void MoveCurrent(int row, int col);
    void ExtendTo(int row, int col);
    void ShowSelection();
    void KeepCurrentInRange();
    void ApplyWidths();
    int PixelsX(int twips) const;
    int PixelsY(int twips) const;

    FlexGridModel* m_model;
    int m_fixedRows;
    int m_fixedCols;
    int m_row;
    int m_col;
    int m_rowSel;
    int m_colSel;
    bool m_silent = false;        // structure changes: no cell events
    bool m_dragging = false;      // left button held after a press on a cell
    std::vector<int> m_colWidths; // twips, every column
};
