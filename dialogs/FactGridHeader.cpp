/*
 * Labels a grid's header row and sets column widths in one pass; each text lands one column to the
 * right of the width set with it.
 */
#include "dialogs/FactGridHeader.h"

#include "platform/FlexGrid.h"

#include <QString>

#include <cstddef>

void WriteFactGridHeader(FlexGrid& grid, const std::array<const char*, 4>& texts) {
    constexpr std::array<int, 4> kWidthsTwips{500, 1500, 1500, 1500}; // columns 0 to 3
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int column = static_cast<int>(i);
        grid.SetTextMatrix(0, column + 1, QString::fromUtf8(texts[i]));
        grid.SetColWidth(column, kWidthsTwips[i]);
    }
}
