/*
 * Answers each time query from an installed replacement or, without one, from the system; both
 * replacements sit in one function-local static, built on first use.
 */
#include "platform/Clock.h"

#include <chrono>
#include <utility>

namespace {

struct Clocks {
    std::function<std::time_t()> time;
    std::function<std::uint32_t()> ticks;
};

Clocks& Installed() {
    static Clocks clocks;
    return clocks;
}

} // namespace

std::time_t CurrentTime() {
    return Installed().time ? Installed().time() : std::time(nullptr);
}

std::uint32_t TickCount() {
    if (Installed().ticks) {
        return Installed().ticks();
    }
    // The steady clock does not jump when the calendar time is set.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    // A count of 4294967301 ms comes out as 5.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)); // modulo 2^32
}

void SetCurrentTimeForTest(std::function<std::time_t()> time) {
    Installed().time = std::move(time);
}

void SetTickCountForTest(std::function<std::uint32_t()> ticks) {
    Installed().ticks = std::move(ticks);
}
