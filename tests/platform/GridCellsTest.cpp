// The grid's cell store: each row's cells in one block, kept through writes, cuts and removals.

#include "platform/GridCells.h"

#include <array>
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

} // namespace
