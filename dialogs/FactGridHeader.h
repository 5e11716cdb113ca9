#pragma once
// The header row that the fact editor's and the condition picker's grids share in layout: four
// texts over the columns 1 to 4, and widths for the columns 0 to 3.

#include <array>

class FlexGrid;

// Writes `texts` into row 0, columns 1 to 4, and gives column 0 a width of 500 twips and the
// columns 1 to 3 1500 twips each. Column 4 keeps the width it has; no other cell changes.
void WriteFactGridHeader(FlexGrid& grid, const std::array<const char*, 4>& texts);
