#pragma once
// The texts of a grid's cells as bytes, kept compactly: one block per row that holds the end
// offset of each of its cells and then their bytes back to back. Blocks are laid end to end in
// a few large chunks, so writing a row costs no allocation of its own and a row a pointer; a
// row never written holds no block at all. A rewritten or removed row leaves its old block
// unused, and the chunks are packed again once unused bytes outweigh the used ones.

#include <cstddef>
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

    // The bytes of a cell; "" outside the grid. Valid until the cells next change.
    std::string_view At(int row, int col) const;
    // Does nothing outside the grid.
    void Set(int row, int col, std::string_view bytes);
    // Sets the cells from column `first` on, as many as given and fit, in one step.
    void SetRow(int row, int first, std::span<const std::string_view> cells);
    // Rows below move up; does nothing outside the grid.
    void RemoveRow(int row);
    // Empties every cell and keeps the counts.
    void ClearAll();

    // Bytes held in chunks, used or not; for measuring.
    std::size_t ChunkBytes() const { return m_chunkBytes; }

private:
    // [cell count][end offset of each cell][bytes], the counts as 32-bit words.
    static std::uint32_t Word(const char* block, std::size_t index);
    static std::size_t SizeOf(const char* block);
    // A block of `empty` empty cells and then `cells`, in the chunks; nullptr without `cells`.
    const char* MakeBlock(std::size_t empty, std::span<const std::string_view> cells);
    char* Allocate(std::size_t bytes);
    // Replaces a row's block; the old one becomes unused.
    void Replace(std::size_t row, const char* block);
    void Drop(const char* block);
    void PackIfWasteful();
    // The cells of a row, in m_scratch (reused, so that writing a row allocates nothing).
    std::vector<std::string_view>& CellsOf(int row) const;

    std::vector<const char*> m_rows;
    int m_cols = 0;
    std::vector<std::unique_ptr<char[]>> m_chunks;
    char* m_next = nullptr; // free space at the end of the last chunk
    std::size_t m_left = 0;
    std::size_t m_chunkBytes = 0;
    std::size_t m_used = 0; // bytes of the rows' blocks
    std::size_t m_unused = 0;
    mutable std::vector<std::string_view> m_scratch;
};
