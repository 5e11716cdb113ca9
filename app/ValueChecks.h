#pragma once
// The checks of a typed value and the range text of the question dialog. Pure functions on
// byte strings; none keeps state or reports anything.

#include "runtime/Values.h"

#include <string>

// The text without the C library's white space (blank, \t, \n, \v, \f, \r) at both ends, as
// the question dialog trims a typed or picked value.
std::string TrimWhiteSpace(const std::string& text);

// A number as the question dialog takes it: only the digits 0-9, "-" and "."; at least one
// digit; at most one "-", and only as the first character; at most one ".".
bool IsNumericText(const std::string& text);
// A text without ".": IsNumericText decides the rest.
bool IsIntegerText(const std::string& text);

// A range bound as shown after "Min Value : " or "Max Value : ": for types 2 and 3 the bound
// truncated toward zero to a 32-bit integer (clamped to that range), for type 5 rounded to two
// decimals; digits grouped by three with ","; "." before decimals. Other types give "".
std::string FormatRangeValue(double bound, DataType type);

// Exactly three "/"-separated pieces read as month, day and year the way atoi reads them,
// forming a calendar date with a year from 1900 to 9999.
bool IsValidDate(std::string text);
// Month 1-12, day within the month (29 in February of a leap year), year 1900-9999.
bool CheckDate(int month, int day, int year);
// 1 for a leap year of the Gregorian calendar, else 0.
int IsLeapYear(int year);
