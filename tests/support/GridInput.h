/*
 * Simulates a left click on a grid cell by sending a mouse press and then a release to the grid's
 * viewport.
 */
#pragma once
// A user's mouse on a grid: clicks on a cell, with or without Shift.

#include "platform/FlexGrid.h"

#include <QApplication>
#include <QMouseEvent>

inline void ClickCell(FlexGrid& grid, int row, int col, Qt::KeyboardModifiers modifiers = {}) {
    // Rows and columns here count the fixed ones, the model's do not: with one fixed row, row 3 is
    // model row 2.
    const QPoint at =
        grid.visualRect(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()))
            .center();
    const QPoint global = grid.viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QApplication::sendEvent(grid.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        modifiers);
    QApplication::sendEvent(grid.viewport(), &release);
}
