// The grid's cell store: each row's cells in one block, kept through writes, cuts and removals,
// in chunks that do not grow while the same rows are written over and over.

#include "platform/GridCells.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

Texts Row(const GridCells& cells, int row) {
    Texts texts;
    for (int col = 0; col < cells.Cols(); ++col) {
        texts.emplace_back(cells.At(row, col));
    }
    return texts;
}

TEST(GridCells, RowWritesReplaceOnlyTheirCellsAndKeepOtherBytes) {
    GridCells cells;
    cells.Resize(3, 4);
    const std::array<std::string_view, 3> given{"a", "", "caf\xE9"};
    cells.SetRow(1, 1, given);
    EXPECT_EQ(Row(cells, 1), (Texts{"", "a", "", "caf\xE9"}));
    cells.Set(1, 0, "x");
    cells.Set(1, 3, cells.At(1, 1)); // a cell of the row being rebuilt
    EXPECT_EQ(Row(cells, 1), (Texts{"x", "a", "", "a"}));
    cells.SetRow(2, 2, given); // more cells than fit: the rest is dropped
    EXPECT_EQ(Row(cells, 2), (Texts{"", "", "a", ""}));
    cells.Set(3, 0, "outside");
    cells.Set(0, 4, "outside");
    EXPECT_EQ(cells.At(3, 0), "");
    EXPECT_EQ(Row(cells, 0), (Texts{"", "", "", ""}));
}

TEST(GridCells, StructureChangesKeepWhatFitsAndNewCellsStartEmpty) {
    GridCells cells;
    cells.Resize(3, 3);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            cells.Set(row, col, std::to_string(row) + "," + std::to_string(col));
        }
    }
    cells.RemoveRow(1);
    EXPECT_EQ(cells.Rows(), 2);
    EXPECT_EQ(Row(cells, 1), (Texts{"2,0", "2,1", "2,2"}));
    cells.Resize(2, 2);
    cells.Resize(3, 3); // the cut column and the new row come back empty
    EXPECT_EQ(Row(cells, 0), (Texts{"0,0", "0,1", ""}));
    EXPECT_EQ(Row(cells, 2), (Texts{"", "", ""}));
    cells.ClearAll();
    EXPECT_EQ(cells.Rows(), 3);
    EXPECT_EQ(Row(cells, 1), (Texts{"", "", ""}));
}

// Rows written again and again, longer and shorter, with rows cut and removed between.
TEST(GridCells, RewritingRowsKeepsTheirLastBytesAndBoundedRoom) {
    GridCells cells;
    cells.Resize(4, 3);
    std::vector<Texts> expected(4, Texts(3));
    std::size_t mostRoom = 0;
    for (int round = 0; round < 20000; ++round) {
        const int row = round % 4;
        const int col = round % 3;
        const std::string text(static_cast<std::size_t>(round % 97), static_cast<char>('a' + row));
        cells.Set(row, col, text);
        expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
        mostRoom = std::max(mostRoom, cells.ChunkBytes());
    }
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Row(cells, row), expected[static_cast<std::size_t>(row)]) << "row " << row;
    }
    // Four rows of at most three 96-byte cells, whatever was written before.
    EXPECT_LT(mostRoom, 512u * 1024u);

    cells.RemoveRow(0);
    cells.Resize(2, 3);
    EXPECT_EQ(Row(cells, 0), expected[1]);
    EXPECT_EQ(Row(cells, 1), expected[2]);
    cells.ClearAll();
    EXPECT_EQ(cells.ChunkBytes(), 0u);
    cells.Set(1, 2, "again");
    EXPECT_EQ(Row(cells, 1), (Texts{"", "", "again"}));
}

// Many rows filled once, as a large file is read: every row keeps its own bytes.
TEST(GridCells, ManyFilledRowsEachKeepTheirCells) {
    constexpr int kRows = 50000;
    GridCells cells;
    cells.Resize(kRows, 4);
    for (int row = 0; row < kRows; ++row) {
        const std::string number = std::to_string(row);
        const std::array<std::string_view, 3> given{number, row % 2 == 0 ? "even" : "", ""};
        cells.SetRow(row, 1, given);
    }
    for (const int row : {0, 1, 4095, 4096, kRows - 1}) {
        EXPECT_EQ(Row(cells, row), (Texts{"", std::to_string(row), row % 2 == 0 ? "even" : "", ""}))
            << "row " << row;
    }
}

} // namespace
