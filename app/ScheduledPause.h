#pragma once
// The pause of the timed repeat mode between one cycle and the next.

#include <chrono>
#include <cstdint>

// What is left of the interval after a cycle that began at startTicks, so the next cycle
// begins one interval after this one began: none when the interval is 0 or negative or the
// cycle took the interval or longer. The duration is the difference of two readings of the
// monotonic tick count, taken in wrapping 32-bit arithmetic, so neither a step of the calendar
// clock nor the wrap of the count can make the pause negative or longer than the interval.
std::chrono::milliseconds ScheduledPause(int intervalMinutes, std::uint32_t startTicks,
                                         std::uint32_t nowTicks);
