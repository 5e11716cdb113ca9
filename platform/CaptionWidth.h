#pragma once
// How wide a top-level window must be for the window manager to show its whole caption.
// Window managers centre the caption on the whole title bar, between the window's icon on one
// side and its buttons (minimise, maximise, close) on the other, so the caption needs the
// buttons' room on both sides. Their size follows the title bar's height, which the frame
// the window manager puts around a shown window tells.

#include <QString>

#include <optional>

class QWidget;

// The window manager's frame around a window: the title bar above, borders around.
struct WindowFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame around the shown top-level window, from its frame geometry against its geometry;
// none where it has none (no window manager, the offscreen platform) or none is known yet.
std::optional<WindowFrame> ShownFrame(const QWidget* window);

// The frame of the first shown top-level window that has one, `preferred` first; none when no
// window has one.
std::optional<WindowFrame> AnyShownFrame(const QWidget* preferred);

// The frame assumed where none is known: a title bar of one and a half lines of the title
// font, thin borders.
WindowFrame EstimatedFrame();

// The narrowest window that a title bar within the frame shows the whole caption in: the
// caption in a bold font (as window managers draw titles) with some room to spare, the room of
// the title-bar buttons on both sides, and the frame's borders.
int CaptionFitWidth(const QString& caption, const WindowFrame& frame);
