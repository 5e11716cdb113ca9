/*
 * Subtracts the time a cycle used from its interval, with zero as the floor.
 */
#include "app/ScheduledPause.h"

std::chrono::milliseconds ScheduledPause(int intervalMinutes, std::uint32_t startTicks,
                                         std::uint32_t nowTicks) {
    if (intervalMinutes <= 0) {
        return std::chrono::milliseconds{0};
    }
    const std::chrono::milliseconds interval = std::chrono::minutes{intervalMinutes};
    // Unsigned subtraction survives a wrap: start 4294967290 and now 4 give 10 ms.
    const std::chrono::milliseconds duration{static_cast<std::uint32_t>(nowTicks - startTicks)};
    return duration < interval ? interval - duration : std::chrono::milliseconds{0};
}
