#pragma once
// The question dialog's compact layout, used when the attribute has no picture: a window of
// 385 x 315 pixels near the middle of the primary screen, the question column at the left edge
// of the client area and the button column behind it, at fixed horizontal pixel extents.

#include <QRect>
#include <QSize>

#include <span>

class Dialog;

// One control's horizontal extent in client pixels: left included, right excluded.
struct CompactExtent {
    int id;
    int left;
    int right;
};

// The extents in the order they are applied.
std::span<const CompactExtent> CompactExtents();

inline constexpr QSize kCompactWindowSize{385, 315};

// Where the window goes on `screen`, given its size before the change: centred at that size,
// then moved 100 pixels to the right, with the compact size. Halves truncate toward zero.
QRect CompactWindowRect(const QRect& screen, const QSize& windowBefore);

// Moves and sizes the dialog and moves each listed control to its extent, keeping its top and
// height. The window size includes the frame as far as Qt knows it: before the window manager
// has framed the window it knows none, and the client area takes the whole size until
// FitCompactWindowFrame runs.
void ApplyCompactLayout(Dialog& dialog);
// Once the window manager has framed the shown window: sizes the client area so that the window
// with its frame measures the compact size, and places it as ApplyCompactLayout would have with
// the frame known (the size before the change being the template's with that frame). Returns
// false, changing nothing, while the window has no frame.
bool FitCompactWindowFrame(Dialog& dialog);
