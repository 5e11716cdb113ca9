#pragma once
// The texts of a grid's cells as bytes, kept compactly: one block per row that holds the end
// offset of each of its cells and then their bytes back to back, so a row of short texts costs
// one allocation and a pointer. A row never written holds no block at all.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class GridCells {
public:
    int Rows() const { return static_cast<int>(m_rows.size()); }
    int Cols() const { return m_cols; }
    // Keeps the cells that still fit; new ones are empty.
    void Resize(int rows, int cols);

    // The bytes of a cell; "" outside the grid. Valid until the cell's row changes.
    std::string_view At(int row, int col) const;
    // Does nothing outside the grid.
    void Set(int row, int col, std::string_view bytes);
    // Sets the cells from column `first` on, as many as given and fit, in one step.
    void SetRow(int row, int first, std::span<const std::string_view> cells);
    // Rows below move up; does nothing outside the grid.
    void RemoveRow(int row);
    // Empties every cell and keeps the counts.
    void ClearAll();

private:
    // [cell count][end offset of each cell][bytes], the counts as 32-bit words.
    using Block = std::unique_ptr<char[]>;
    static std::uint32_t Word(const char* block, std::size_t index);
    static Block MakeBlock(const std::vector<std::string_view>& cells);
    // The cells of a row, in m_scratch (reused, so that writing a row allocates only its block).
    std::vector<std::string_view>& CellsOf(int row) const;

    std::vector<Block> m_rows;
    int m_cols = 0;
    mutable std::vector<std::string_view> m_scratch;
};
