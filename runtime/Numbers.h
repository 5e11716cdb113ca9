#pragma once
// Locale-free number reading and formatting with the classic C runtime behaviour, so a
// comma-decimal locale can never change a CNF text or a comparison.

#include <cstdint>
#include <string>
#include <string_view>

// atof: leading white space, one optional sign, digits, an optional fraction and exponent;
// stops at the first other character. No hex, no "inf"/"nan". Nothing readable gives 0;
// overflow gives HUGE_VAL with the sign read, underflow gives 0 (as strtod does).
double ReadDouble(std::string_view text);

// atoi / atol (32-bit, as on the original platform): leading white space, one optional sign,
// digits; stops at the first other character; clamps to the int32_t range.
std::int32_t ReadInt(std::string_view text);
std::int32_t ReadLong(std::string_view text);

// printf("%f"): fixed notation with six digits after the point, "." as decimal separator,
// no fixed-size buffer (1e300 formats in full).
std::string FormatFixed(double value);
