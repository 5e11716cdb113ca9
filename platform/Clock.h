#pragma once
// The clock seam: calendar time and a 32-bit millisecond tick count that wraps around after
// about 49.7 days, so differences of ticks are taken in uint32_t arithmetic.

#include <cstdint>
#include <ctime>
#include <functional>

std::time_t CurrentTime();
std::uint32_t TickCount();

// Empty functions restore the real clocks.
void SetClockForTest(std::function<std::time_t()> time, std::function<std::uint32_t()> ticks);
