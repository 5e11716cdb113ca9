/*
 * Converts a grid cell from twips to a pixel rectangle in the dialog.
 */
#include "dialogs/CellPlacement.h"

#include "platform/Twips.h"

QRect EditBoxOverCell(QPoint gridOrigin, const CellTwips& cell, int dpiX, int dpiY) {
    const double kx = dpiX * (1.0 / kTwipsPerInch);
    const double ky = dpiY * (1.0 / kTwipsPerInch);
    const int left = static_cast<int>(gridOrigin.x() + cell.left * kx);
    const int top = static_cast<int>(gridOrigin.y() + cell.top * ky);
    // Starts from the truncated left: at 96 dpi, corner 10, left 100 and width 100 give 16, then
    // 22.
    const int right = static_cast<int>(left + cell.width * kx);
    const int bottom = static_cast<int>(top + cell.height * ky);
    return QRect(left, top, right - left, bottom - top);
}
