/*
 * Packs each row's texts into a block that is not edited once made. SetRow and a narrowing Resize
 * read the old cells as views, have MakeBlock write a new block, and let Replace swap the row's
 * pointer. Drop keeps the books: a block's size moves from m_used to m_unused while its bytes stay
 * where they are. PackIfWasteful comes last in each change because it moves blocks, which ends the
 * views that At and CellsOf gave out.
 */
#include "platform/GridCells.h"

#include <algorithm>
#include <cstring>

namespace {

// Chunks start small, for the many small grids, and double up to a size where their count
// stays low for a million rows.
constexpr std::size_t kFirstChunkBytes = 1024;
constexpr std::size_t kLargestChunkBytes = 256 * 1024;
// Below this many unused bytes the chunks are never packed.
constexpr std::size_t kTolerableUnusedBytes = 64 * 1024;

} // namespace

// Blocks follow each other without padding, so a word can start at any address; memcpy reads it
// where a cast pointer would need alignment.
std::uint32_t GridCells::Word(const char* block, std::size_t index) {
    std::uint32_t word;
    std::memcpy(&word, block + index * sizeof word, sizeof word);
    return word;
}

// The last end offset is also the length of all the text. Cells "ab", "" and "c" give the words 3,
// 2, 2, 3 and the bytes "abc": 4 * 4 + 3 = 19.
std::size_t GridCells::SizeOf(const char* block) {
    const std::size_t count = Word(block, 0);
    return (count + 1) * sizeof(std::uint32_t) + Word(block, count);
}

char* GridCells::Allocate(std::size_t bytes) {
    // When a request does not fit, the rest of the last chunk is given up; it counts in
    // m_chunkBytes but not in m_unused. A block is never split, so a request above the usual size
    // gets a chunk of just its own size.
    if (bytes > m_left) {
        const std::size_t grown = std::min(kLargestChunkBytes, kFirstChunkBytes << m_chunks.size());
        const std::size_t size = std::max(bytes, grown);
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_next = m_chunks.back().get();
        m_left = size;
        m_chunkBytes += size;
    }
    char* place = m_next;
    m_next += bytes;
    m_left -= bytes;
    return place;
}

const char* GridCells::MakeBlock(std::size_t empty, std::span<const std::string_view> cells) {
    // No cells means no block, even with `empty` above 0, so a block that exists has at least one
    // cell.
    if (cells.empty()) {
        return nullptr;
    }
    std::size_t bytes = 0;
    for (const std::string_view cell : cells) {
        bytes += cell.size();
    }
    const std::size_t count = empty + cells.size();
    const std::size_t header = (count + 1) * sizeof(std::uint32_t);
    char* block = Allocate(header + bytes);
    auto put = [&](std::size_t index, std::size_t value) {
        const auto word = static_cast<std::uint32_t>(value);
        std::memcpy(block + index * sizeof word, &word, sizeof word);
    };
    put(0, count);
    // The empty cells in front all end at 0, so the first given cell starts at the first text
    // byte.
    for (std::size_t i = 0; i < empty; ++i) {
        put(i + 1, 0);
    }
    std::size_t end = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // An empty view may have a null pointer, which memcpy must not get even for zero bytes.
        if (!cells[i].empty()) {
            std::memcpy(block + header + end, cells[i].data(), cells[i].size());
        }
        end += cells[i].size();
        put(empty + i + 1, end);
    }
    m_used += header + bytes;
    return block;
}

// Only counts: the bytes stay readable until the next packing, and the caller must still replace
// or remove the row's pointer.
void GridCells::Drop(const char* block) {
    if (block != nullptr) {
        const std::size_t size = SizeOf(block);
        m_used -= size;
        m_unused += size;
    }
}

void GridCells::Replace(std::size_t row, const char* block) {
    Drop(m_rows[row]);
    m_rows[row] = block;
}

void GridCells::PackIfWasteful() {
    // Both limits must be passed: 100 KB unused beside 300 KB used stays, beside 90 KB used it is
    // packed.
    if (m_unused <= kTolerableUnusedBytes || m_unused <= m_used) {
        return;
    }
    // Copies every row's block into fresh chunks; the old ones go when the copy is done.
    std::vector<std::unique_ptr<char[]>> old = std::move(m_chunks);
    m_chunks.clear();
    m_next = nullptr;
    m_left = 0;
    m_chunkBytes = 0;
    if (m_used > 0) {
        // One chunk for what is kept, so that packing a large grid leaves few chunks.
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(m_used));
        m_next = m_chunks.back().get();
        m_left = m_used;
        m_chunkBytes = m_used;
    }
    // m_used is the sum of the sizes of the blocks in m_rows, so the copies fill the one chunk
    // exactly and Allocate adds no other. Callers must therefore have every new block in its row
    // by now.
    for (const char*& block : m_rows) {
        if (block != nullptr) {
            const std::size_t size = SizeOf(block);
            char* copy = Allocate(size);
            std::memcpy(copy, block, size);
            block = copy;
        }
    }
    m_unused = 0;
}

// The views point into the chunks and the vector is shared: the next call overwrites it, and
// packing leaves its views dangling.
std::vector<std::string_view>& GridCells::CellsOf(int row) const {
    m_scratch.resize(static_cast<std::size_t>(m_cols));
    for (int col = 0; col < m_cols; ++col) {
        m_scratch[static_cast<std::size_t>(col)] = At(row, col);
    }
    return m_scratch;
}

void GridCells::Resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // Rows cut off are dropped while their pointers still exist; otherwise their sizes would stay
    // in m_used.
    for (std::size_t row = static_cast<std::size_t>(rows); row < m_rows.size(); ++row) {
        Drop(m_rows[row]);
    }
    m_rows.resize(static_cast<std::size_t>(rows), nullptr);
    // More columns need no rewriting: a block may hold fewer cells than m_cols, and At gives ""
    // for the rest.
    if (cols < m_cols) {
        // Cut every row, so that a column added again later starts empty.
        for (int row = 0; row < Rows(); ++row) {
            if (m_rows[static_cast<std::size_t>(row)] != nullptr) {
                // m_cols still has the old width here, so CellsOf returns the full old row. A row
                // left with only empty cells gets a null block.
                std::vector<std::string_view>& cells = CellsOf(row);
                cells.resize(static_cast<std::size_t>(cols));
                while (!cells.empty() && cells.back().empty()) {
                    cells.pop_back();
                }
                Replace(static_cast<std::size_t>(row), MakeBlock(0, cells));
            }
        }
    }
    m_cols = cols;
    PackIfWasteful();
}

std::string_view GridCells::At(int row, int col) const {
    if (row < 0 || col < 0 || row >= Rows() || col >= m_cols) {
        return {};
    }
    const char* block = m_rows[static_cast<std::size_t>(row)];
    // A column past the stored cells is one of the trimmed, empty ones.
    if (block == nullptr || static_cast<std::uint32_t>(col) >= Word(block, 0)) {
        return {};
    }
    const std::size_t count = Word(block, 0);
    // Word 0 is the cell count, not an offset, so column 0 begins at 0 by rule. In the words 3, 2,
    // 2, 3, column 2 runs from 2 to 3.
    const std::size_t begin = col == 0 ? 0 : Word(block, static_cast<std::size_t>(col));
    const std::size_t end = Word(block, static_cast<std::size_t>(col) + 1);
    return {block + (count + 1) * sizeof(std::uint32_t) + begin, end - begin};
}

void GridCells::Set(int row, int col, std::string_view bytes) {
    SetRow(row, col, std::span<const std::string_view>(&bytes, 1));
}

void GridCells::SetRow(int row, int first, std::span<const std::string_view> given) {
    if (row < 0 || first < 0 || row >= Rows() || first >= m_cols) {
        return;
    }
    // Cells beyond the last column are cut off; `first` is below m_cols here, so at least one
    // column is left.
    given = given.first(std::min(given.size(), static_cast<std::size_t>(m_cols - first)));
    // Trailing empty cells need no room.
    auto trimmed = [](std::span<const std::string_view> cells) {
        while (!cells.empty() && cells.back().empty()) {
            cells = cells.first(cells.size() - 1);
        }
        return cells;
    };
    const char* block = nullptr;
    if (m_rows[static_cast<std::size_t>(row)] == nullptr) {
        // A row without cells: the given ones after `first` empty ones, straight from the caller.
        given = trimmed(given);
        block = MakeBlock(static_cast<std::size_t>(first), given);
    } else {
        std::vector<std::string_view>& cells = CellsOf(row);
        // Cells outside the given range keep their old views: writing "x" at column 1 of "a", "b",
        // "c" gives "a", "x", "c".
        std::copy(given.begin(), given.end(), cells.begin() + first);
        // The new block is made from the old one's bytes (chunks never move) before the old one
        // is given up.
        block = MakeBlock(0, trimmed(cells));
    }
    Replace(static_cast<std::size_t>(row), block);
    // Only after Replace, since packing copies just the blocks that m_rows points to and would
    // lose the new one.
    PackIfWasteful();
}

void GridCells::RemoveRow(int row) {
    if (row < 0 || row >= Rows()) {
        return;
    }
    Drop(m_rows[static_cast<std::size_t>(row)]);
    // Only pointers move up; the blocks of the rows below stay in place.
    m_rows.erase(m_rows.begin() + row);
    PackIfWasteful();
}

void GridCells::ClearAll() {
    // The row pointers go first, as the chunks they point into are freed next.
    std::fill(m_rows.begin(), m_rows.end(), nullptr);
    m_chunks.clear();
    m_next = nullptr;
    m_left = 0;
    m_chunkBytes = 0;
    m_used = 0;
    m_unused = 0;
}
