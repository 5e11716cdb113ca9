#pragma once
// Day numbers as variant dates count them: days from 30 December 1899 (day 0), negative
// before it, in the proleptic Gregorian calendar.

#include <optional>

// The day number of a calendar date; nullopt when the month or day does not exist or the
// year is outside -32767 to 32767.
std::optional<long long> DayNumber(int year, int month, int day);

struct CalendarDate {
    int year;
    unsigned month;
    unsigned day;
};

// The calendar date of a day number within the years -32767 to 32767.
CalendarDate DateOfDayNumber(long long dayNumber);
