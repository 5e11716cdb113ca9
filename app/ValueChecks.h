#pragma once
// The checks of a typed value and the range text of the question dialog. Pure functions on
// byte strings; none keeps state or reports anything.

#include "runtime/ValueText.h"
#include "runtime/Values.h"

#include <string>

// A range bound as shown after "Min Value : " or "Max Value : ": for types 2 and 3 the bound
// truncated toward zero to a 32-bit integer (clamped to that range), for type 5 rounded to two
// decimals; digits grouped by three with ","; "." before decimals. Other types give "".
std::string FormatRangeValue(double bound, DataType type);
