/*
 * Converts date bounds between day numbers and text in both directions. FormatDateBound rounds a
 * number and splits it into day and time; ReadDateBound parses such a text from left to right with
 * one shared position that the small readers advance. ValidDateValue puts a typed date on the same
 * scale, so that it can be compared with the bounds read back.
 */
#include "app/DateBoundText.h"

#include "runtime/DayNumber.h"
#include "runtime/Numbers.h"
#include "runtime/StringUtil.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kFirstDay = -657434.0; // 1 January 100
constexpr double kLastDay = 2958465.0;  // 31 December 9999
constexpr long long kSecondsPerDay = 24 * 60 * 60;

// Keeps the last two digits only, so the value must lie from 0 to 99.
std::string TwoDigits(long long value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

std::string DateText(long long day) {
    const CalendarDate date = DateOfDayNumber(day);
    char text[32];
    // The zero-padded year, such as 0100, gives ReadDate the four digits it insists on.
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", date.month, date.day, date.year);
    return text;
}

std::string TimeText(long long seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
           TwoDigits(seconds % 60);
}

// Reads `count` digits at `pos`, moving past them.
std::optional<int> ReadDigits(const std::string& text, std::size_t& pos, std::size_t count) {
    int value = 0;
    for (std::size_t end = pos + count; pos < end; ++pos) {
        // A sign or a space fails here too. The position may then have moved part of the way, so
        // callers give up on failure.
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[pos] - '0');
    }
    return value;
}

bool ReadChar(const std::string& text, std::size_t& pos, char expected) {
    if (pos < text.size() && text[pos] == expected) {
        ++pos;
        return true;
    }
    return false;
}

std::optional<long long> ReadDate(const std::string& text, std::size_t& pos) {
    const auto month = ReadDigits(text, pos, 2);
    if (!month || !ReadChar(text, pos, '/')) {
        return std::nullopt;
    }
    const auto day = ReadDigits(text, pos, 2);
    if (!day || !ReadChar(text, pos, '/')) {
        return std::nullopt;
    }
    const auto year = ReadDigits(text, pos, 4);
    if (!year) {
        return std::nullopt;
    }
    // Month and day are not range-checked here; that is left to DayNumber.
    return DayNumber(*year, *month, *day);
}

std::optional<long long> ReadTime(const std::string& text, std::size_t& pos) {
    const auto hours = ReadDigits(text, pos, 2);
    if (!hours || !ReadChar(text, pos, ':')) {
        return std::nullopt;
    }
    const auto minutes = ReadDigits(text, pos, 2);
    if (!minutes || !ReadChar(text, pos, ':')) {
        return std::nullopt;
    }
    const auto seconds = ReadDigits(text, pos, 2);
    if (!seconds || *hours > 23 || *minutes > 59 || *seconds > 59) {
        return std::nullopt;
    }
    return *hours * 3600LL + *minutes * 60LL + *seconds;
}

} // namespace

std::string FormatDateBound(double bound) {
    // "%f" prints NaN and infinity as words that would read back as day 0.
    if (!std::isfinite(bound)) {
        return "";
    }
    const double value = ReadDouble(FormatFixed(bound));
    // The upper limit is exclusive and one day past kLastDay, so times during the last day are
    // still accepted.
    if (!(value >= kFirstDay && value < kLastDay + 1.0)) {
        return "";
    }
    // The fraction counts forward from midnight even for negative days: -1.25 is day -1 at 06:00,
    // "12/29/1899 06:00:00".
    long long day = static_cast<long long>(std::trunc(value));
    long long seconds = std::llround(std::fabs(value - std::trunc(value)) * kSecondsPerDay);
    // For 1.999999 the fraction gives 86399.9 seconds, which rounds to 86400, so the result is day
    // 2 at midnight, "01/01/1900".
    if (seconds == kSecondsPerDay) { // the time rounds up to the next midnight
        seconds = 0;
        ++day;
        if (day > static_cast<long long>(kLastDay)) {
            return "";
        }
    }
    // Day 0 shows no date, so a bound of 0 reads "00:00:00".
    if (day == 0) {
        return TimeText(seconds);
    }
    if (seconds == 0) {
        return DateText(day);
    }
    return DateText(day) + " " + TimeText(seconds);
}

std::optional<double> ReadDateBound(const std::string& text) {
    std::size_t pos = 0;
    // A part missing from the text keeps its zero: day 0 without a date, midnight without a time.
    std::optional<long long> day = 0;
    std::optional<long long> seconds = 0;
    if (text.find('/') != std::string::npos) {
        day = ReadDate(text, pos);
        if (day && ReadChar(text, pos, ' ')) {
            seconds = ReadTime(text, pos);
        }
    } else {
        seconds = ReadTime(text, pos);
    }
    // Characters left over after the last part make the whole text invalid.
    if (!day || !seconds || pos != text.size()) {
        return std::nullopt;
    }
    // The time is added even to a negative day: "12/29/1899 06:00:00" becomes -1 + 0.25 = -0.75,
    // which sorts correctly between days -1 and 0.
    return static_cast<double>(*day) + static_cast<double>(*seconds) / kSecondsPerDay;
}

// The text must have passed IsValidDate: with fewer than three pieces, at() throws. The pieces
// come as month, day, year, while DayNumber takes the year first.
double ValidDateValue(const std::string& text) {
    const std::vector<std::string> pieces = Split(text, "/");
    const auto day = DayNumber(ReadInt(pieces.at(2)), ReadInt(pieces.at(0)), ReadInt(pieces.at(1)));
    return day ? static_cast<double>(*day) : 0.0;
}
