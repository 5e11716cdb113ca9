#pragma once
// The clock seam: calendar time and a 32-bit millisecond tick count that wraps around after
// about 49.7 days, so differences of ticks are taken in uint32_t arithmetic.

#include <cstdint>
#include <ctime>
#include <functional>

std::time_t CurrentTime();
std::uint32_t TickCount();

// Replace one clock each; an empty function restores the real one.
void SetCurrentTimeForTest(std::function<std::time_t()> time);
void SetTickCountForTest(std::function<std::uint32_t()> ticks);
