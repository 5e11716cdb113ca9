#pragma once
// What the window benchmarks share: one QApplication set up as the program sets it up, and a
// wait for a window's first painting to reach the screen.

#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using GuiClock = std::chrono::steady_clock;

// Creates the process's QApplication once, on the offscreen platform unless the environment
// names another.
void StartGui();

// Shows the window and returns when its first painting has reached the screen: at the first
// return to the event loop after its first paint event. Qt paints the window, then each of its
// controls, then hands the image to the platform, all inside that one event.
GuiClock::time_point ShowUntilPainted(QWidget& window);

// Times each iteration from before the window is made to its first painted frame; making it
// counts, closing it does not.
template <class MakeWindow> void TimeToFirstPaint(benchmark::State& state, MakeWindow make) {
    StartGui();
    for (auto _ : state) {
        const GuiClock::time_point start = GuiClock::now();
        std::unique_ptr<QWidget> window = make();
        const GuiClock::time_point painted = ShowUntilPainted(*window);
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
        window->close();
    }
}
