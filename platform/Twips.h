#pragma once
// Twips, the unit of the grid's sizes and of cell positions.

// A twip is 1/1440 inch: pixels = twips * logical dpi / 1440.
inline constexpr int kTwipsPerInch = 1440;
