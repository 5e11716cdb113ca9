#pragma once
// What the window benchmarks share: one QApplication set up as the program sets it up, and a
// wait for a window's first painting to reach the screen.

#include <QWidget>

#include <chrono>

using GuiClock = std::chrono::steady_clock;

// Creates the process's QApplication once, on the offscreen platform unless the environment
// names another.
void StartGui();

// Shows the window and returns when its first painting has reached the screen: at the first
// return to the event loop after its first paint event. Qt paints the window, then each of its
// controls, then hands the image to the platform, all inside that one event.
GuiClock::time_point ShowUntilPainted(QWidget& window);
