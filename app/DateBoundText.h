#pragma once
// The date range of a date attribute as the question dialog shows and tests it.
//
// A bound is a variant date: days counted from 30 December 1899 (day 0), the whole part the
// day (negative before that day), the magnitude of the fraction the time of day. Its text is
// "MM/DD/YYYY" for a whole day, "MM/DD/YYYY HH:MM:SS" with a time and "HH:MM:SS" for a time on
// day 0, independent of the locale. Points in time compare as days from day 0 on one
// continuous scale, so days before day 0 compare right too.

#include <optional>
#include <string>

// The text of a bound, rounded to six decimals first (as "%lf" prints it) and then to the
// second; "" for a bound outside 1 January 100 to 31 December 9999, NaN and infinity included.
std::string FormatDateBound(double bound);

// A text that FormatDateBound makes, as a point in time; nullopt for any other text.
std::optional<double> ReadDateBound(const std::string& text);

// A date text that IsValidDate accepts (month, day and year read as it reads them), as a
// point in time: its day at midnight.
double ValidDateValue(const std::string& text);
