#pragma once
// Checks of a value typed as text, shared by every window that takes a value from the user.
// Pure functions on byte strings.

#include <string>

// The text without the C library's white space (blank, \t, \n, \v, \f, \r) at both ends, as
// the windows trim a typed or picked value.
std::string TrimWhiteSpace(const std::string& text);

// A number as the windows take it: only the digits 0-9, "-" and "."; at least one digit; at
// most one "-", and only as the first character; at most one ".".
bool IsNumericText(const std::string& text);
// A text without ".": IsNumericText decides the rest.
bool IsIntegerText(const std::string& text);
// A whole number as IsNumericText and IsIntegerText pass it, within the 32-bit range that the
// long and integer types read (beyond it the reader would clamp it to another value).
bool FitsInt32Text(const std::string& text);

// Exactly three "/"-separated pieces read as month, day and year the way atoi reads them,
// forming a calendar date with a year from 1900 to 9999.
bool IsValidDate(std::string text);
// Month 1-12, day within the month (29 in February of a leap year), year 1900-9999.
bool CheckDate(int month, int day, int year);
// 1 for a leap year of the Gregorian calendar, else 0.
int IsLeapYear(int year);

// "$" separates the fields of a facts file and a line break its records: a value that holds
// either would split the fact it becomes.
bool BreaksFactRecord(const std::string& text);
// What a window says when it refuses such a value.
inline constexpr char kRecordBreakMessage[] = "The value cannot contain \"$\" or a line break";
