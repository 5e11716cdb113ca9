#include "runtime/DayNumber.h"

#include <chrono>

namespace {

using namespace std::chrono;

constexpr sys_days kDayZero = sys_days{1899y / December / 30};

} // namespace

std::optional<long long> DayNumber(int year, int month, int day) {
    // The calendar types keep a day below 256, a month below 256 and a year within +-32767:
    // anything past the real bounds must not wrap into a valid date.
    if (month < 1 || month > 12 || day < 1 || day > 31 ||
        year < static_cast<int>(std::chrono::year::min()) ||
        year > static_cast<int>(std::chrono::year::max())) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return (sys_days{date} - kDayZero).count();
}

CalendarDate DateOfDayNumber(long long dayNumber) {
    const year_month_day date{kDayZero + days{dayNumber}};
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day())};
}
