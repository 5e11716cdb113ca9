#include "platform/GridCells.h"

#include <algorithm>
#include <cstring>

std::uint32_t GridCells::Word(const char* block, std::size_t index) {
    std::uint32_t word;
    std::memcpy(&word, block + index * sizeof word, sizeof word);
    return word;
}

GridCells::Block GridCells::MakeBlock(const std::vector<std::string_view>& cells) {
    std::size_t bytes = 0;
    for (const std::string_view cell : cells) {
        bytes += cell.size();
    }
    const std::size_t header = (cells.size() + 1) * sizeof(std::uint32_t);
    Block block(new char[header + bytes]);
    auto put = [&](std::size_t index, std::size_t value) {
        const auto word = static_cast<std::uint32_t>(value);
        std::memcpy(block.get() + index * sizeof word, &word, sizeof word);
    };
    put(0, cells.size());
    std::size_t end = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].empty()) {
            std::memcpy(block.get() + header + end, cells[i].data(), cells[i].size());
        }
        end += cells[i].size();
        put(i + 1, end);
    }
    return block;
}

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
    m_rows.resize(static_cast<std::size_t>(rows));
    if (cols < m_cols) {
        // Cut every row, so that a column added again later starts empty.
        for (int row = 0; row < Rows(); ++row) {
            if (m_rows[static_cast<std::size_t>(row)]) {
                std::vector<std::string_view>& cells = CellsOf(row);
                cells.resize(static_cast<std::size_t>(cols));
                m_rows[static_cast<std::size_t>(row)] = MakeBlock(cells);
            }
        }
    }
    m_cols = cols;
}

std::string_view GridCells::At(int row, int col) const {
    if (row < 0 || col < 0 || row >= Rows() || col >= m_cols) {
        return {};
    }
    const char* block = m_rows[static_cast<std::size_t>(row)].get();
    if (block == nullptr || static_cast<std::uint32_t>(col) >= Word(block, 0)) {
        return {};
    }
    const std::size_t count = Word(block, 0);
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
    std::vector<std::string_view>& cells = CellsOf(row);
    const std::size_t count = std::min(given.size(), static_cast<std::size_t>(m_cols - first));
    std::copy_n(given.begin(), count, cells.begin() + first);
    // Trailing empty cells need no room.
    while (!cells.empty() && cells.back().empty()) {
        cells.pop_back();
    }
    // The new block is made from the old one's bytes before the old one goes.
    Block block = cells.empty() ? Block() : MakeBlock(cells);
    m_rows[static_cast<std::size_t>(row)] = std::move(block);
}

void GridCells::RemoveRow(int row) {
    if (row < 0 || row >= Rows()) {
        return;
    }
    m_rows.erase(m_rows.begin() + row);
}

void GridCells::ClearAll() {
    for (Block& block : m_rows) {
        block.reset();
    }
}
