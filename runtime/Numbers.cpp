#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips leading white space and one optional sign; returns true for "-".
bool SkipSpaceAndSign(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsSpace(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    return negative;
}

// Exponents beyond this bound overflow or underflow every double whatever the mantissa's
// length within reason; clamping keeps the exponent arithmetic free of overflow.
constexpr long kExponentBound = 100000;

std::int32_t ReadInt32(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = SkipSpaceAndSign(text, pos);
    // Accumulate the magnitude in 64 bits, stopping once it is past the int32 range.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (magnitude <= kLimit) {
            magnitude = magnitude * 10 + (text[pos] - '0');
        }
    }
    if (negative) {
        return magnitude >= kLimit ? std::numeric_limits<std::int32_t>::min()
                                   : static_cast<std::int32_t>(-magnitude);
    }
    return magnitude >= kLimit ? std::numeric_limits<std::int32_t>::max()
                               : static_cast<std::int32_t>(magnitude);
}

} // namespace

double ReadDouble(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = SkipSpaceAndSign(text, pos);

    // Rebuild the number as "<digits>.<digits>e<exponent>" for from_chars, which reads it
    // without consulting the locale.
    std::string number = "0";
    std::size_t digits = 0;
    // Decimal magnitude of the first significant digit, to tell overflow from underflow.
    long leadPosition = 0;
    bool seenSignificant = false;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++digits) {
        number += text[pos];
        if (seenSignificant || text[pos] != '0') {
            seenSignificant = true;
            ++leadPosition;
        }
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        number += '.';
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++digits) {
            number += text[pos];
            if (!seenSignificant) {
                if (text[pos] != '0') {
                    seenSignificant = true;
                } else {
                    --leadPosition;
                }
            }
        }
    }
    if (digits == 0) {
        return 0.0;
    }
    if (!seenSignificant) {
        return negative ? -0.0 : 0.0;
    }

    // An exponent counts only with at least one digit: "1e" and "1e+" read as 1.
    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t epos = pos + 1;
        bool negativeExponent = false;
        if (epos < text.size() && (text[epos] == '+' || text[epos] == '-')) {
            negativeExponent = text[epos] == '-';
            ++epos;
        }
        if (epos < text.size() && IsDigit(text[epos])) {
            for (; epos < text.size() && IsDigit(text[epos]); ++epos) {
                if (exponent < kExponentBound) {
                    exponent = exponent * 10 + (text[epos] - '0');
                }
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
        }
    }
    if (number.back() == '.') {
        number += '0';
    }
    number += 'e';
    number += std::to_string(exponent);

    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::general);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Like strtod: HUGE_VAL on overflow, zero on underflow, with the sign read.
        value = leadPosition + exponent > 0 ? HUGE_VAL : 0.0;
    } else if (ec != std::errc{}) {
        value = 0.0;
    }
    return negative ? -value : value;
}

std::int32_t ReadInt(std::string_view text) {
    return ReadInt32(text);
}

std::int32_t ReadLong(std::string_view text) {
    return ReadInt32(text);
}

std::string FormatFixed(double value) {
    // Sign, every integer digit a double can have, the point, six decimals, and room to spare.
    constexpr std::size_t kSize = 1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + 6 + 8;
    std::string text(kSize, '\0');
    const auto [end, ec] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6);
    if (ec != std::errc{}) {
        return {};
    }
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}
