/*
 * Formats the time lines of a timed cycle and writes the collected log. A time line already ends
 * in a line break and WriteRunLog adds one after each entry, so a blank line follows every time
 * line in the file.
 */
#include "app/RunLog.h"

#include "runtime/FileWrite.h"
#include "runtime/Paths.h"
#include "runtime/RuntimeState.h"

#include <cstdio>

std::string CalendarTimeText(std::time_t time) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    // The range checks keep the weekday and month from indexing outside the name tables.
    if (localtime_r(&time, &local) == nullptr || local.tm_wday < 0 || local.tm_wday > 6 ||
        local.tm_mon < 0 || local.tm_mon > 11) {
        return "\n";
    }
    // Room for the widest year: tm_year + 1900 taken wider than int, so it cannot overflow.
    char text[80];
    // The width in %3d also supplies the blank after the month: day 5 gives "Jan  5", day 15 gives
    // "Jan 15".
    std::snprintf(text, sizeof text, "%s %s%3d %.2d:%.2d:%.2d %lld\n", kDays[local.tm_wday],
                  kMonths[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<long long>(local.tm_year) + 1900);
    return text;
}

std::string StartTimeLine(std::time_t time) {
    return kStartTimePrefix + CalendarTimeText(time);
}

std::string EndTimeLine(std::time_t time) {
    return kEndTimePrefix + CalendarTimeText(time);
}

void WriteRunLog() {
    std::string text;
    for (const std::string& entry : g_runLog) {
        text += entry;
        text += '\n';
    }
    ReplaceFileText(JoinPath(g_pszWorkDir, g_strProjectName + ".log"), text);
}
