#include "runtime/Numbers.h"

#include "runtime/StringUtil.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips leading white space and one optional sign; returns true for "-".
bool SkipSpaceAndSign(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsCWhiteSpace(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    return negative;
}

// Beyond this distance from the first significant digit, every decimal overflows or
// underflows a double.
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

// The common short decimal ("100", " 62.500000") without building a text for from_chars:
// at most 19 digits, no exponent, a mantissa and a power of ten that doubles hold exactly, so
// one division gives the correctly rounded value, the same that from_chars gives. False for
// anything else, which takes the general path.
bool ReadShortDecimal(std::string_view text, std::size_t pos, bool negative, double& value) {
    constexpr int kMaxDigits = 19;
    constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fraction = 0;
    for (; pos < text.size() && IsDigit(text[pos]) && digits < kMaxDigits; ++pos, ++digits) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[pos] - '0');
    }
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && IsDigit(text[pos]) && digits < kMaxDigits;
             ++pos, ++digits, ++fraction) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        }
    }
    if (pos < text.size() &&
        (IsDigit(text[pos]) || text[pos] == '.' || text[pos] == 'e' || text[pos] == 'E')) {
        return false;
    }
    if (mantissa > kExactMantissa) {
        return false;
    }
    // No digit at all reads as 0 whatever the sign, as the general path does.
    if (digits == 0) {
        value = 0.0;
        return true;
    }
    value = static_cast<double>(mantissa) / kPowersOfTen[fraction];
    value = negative ? -value : value;
    return true;
}

} // namespace

double ReadDouble(std::string_view text) {
    // The commonest text, a few digits and nothing else ("100"), is its own whole number.
    if (constexpr std::size_t kWholeDigits = 15; !text.empty() && text.size() <= kWholeDigits) {
        std::uint64_t whole = 0;
        std::size_t pos = 0;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            whole = whole * 10 + static_cast<std::uint64_t>(text[pos] - '0');
        }
        if (pos == text.size()) {
            return static_cast<double>(whole);
        }
    }
    std::size_t pos = 0;
    const bool negative = SkipSpaceAndSign(text, pos);
    if (double quick = 0.0; ReadShortDecimal(text, pos, negative, quick)) {
        return quick;
    }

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

    // The exponent is clamped past the mantissa's length plus the bound: the first significant
    // digit is never further than the number of digits from the point, so a clamped exponent
    // still overflows or underflows, and the arithmetic cannot overflow.
    const long exponentLimit = static_cast<long>(digits) + kExponentBound;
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
                if (exponent < exponentLimit) {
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

namespace {

// "%f" of a whole number of 64ths below 2^46: its decimals end within six places, so the text
// is exact and needs no general conversion. False for other values.
bool FormatSixtyFourths(double value, std::string& text) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < 0x1p46)) {
        return false;
    }
    const double sixtyFourths = magnitude * 64; // exact: a power of two
    const auto units = static_cast<std::uint64_t>(sixtyFourths);
    if (static_cast<double>(units) != sixtyFourths) {
        return false;
    }
    char buffer[32];
    char* end = buffer;
    if (std::signbit(value)) {
        *end++ = '-';
    }
    end = std::to_chars(end, buffer + sizeof buffer, units / 64).ptr;
    *end++ = '.';
    // One 64th is 0.015625: six decimal digits.
    std::uint64_t millionths = (units % 64) * 15625;
    for (int place = 5; place >= 0; --place) {
        end[place] = static_cast<char>('0' + millionths % 10);
        millionths /= 10;
    }
    text.assign(buffer, end + 6);
    return true;
}

} // namespace

std::string FormatFixed(double value) {
    if (std::string quick; FormatSixtyFourths(value, quick)) {
        return quick;
    }
    // Sign, every integer digit a double can have, the point, six decimals, and room to spare.
    constexpr std::size_t kSize = 1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + 6 + 8;
    char text[kSize];
    const auto [end, ec] = std::to_chars(text, text + kSize, value, std::chars_format::fixed, 6);
    if (ec != std::errc{}) {
        return {};
    }
    return std::string(text, end);
}
