#pragma once
// Where an in-cell edit box goes: over a grid cell given in twips, relative to the grid whose
// top-left corner lies at `gridOrigin` in the dialog's client area.

#include <QPoint>
#include <QRect>

struct CellTwips {
    int left;
    int top;
    int width;
    int height;
};

// Each coordinate is taken in double precision at dpi / 1440 pixels per twip and truncated:
// left and top from the grid's corner, right and bottom from the truncated left and top.
QRect EditBoxOverCell(QPoint gridOrigin, const CellTwips& cell, int dpiX, int dpiY);
