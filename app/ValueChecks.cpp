#include "app/ValueChecks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The bound truncated toward zero; values beyond the 32-bit range take its ends, NaN gives 0.
std::int32_t TruncateToInt32(double bound) {
    if (std::isnan(bound)) {
        return 0;
    }
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(bound, kLowest, kHighest)));
}

// printf("%.2f") without the locale: fixed notation, two decimals, "." as the point.
std::string FormatTwoDecimals(double value) {
    std::string text(400, '\0'); // the longest double has 309 integer digits
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 2);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

} // namespace

std::string FormatRangeValue(double bound, DataType type) {
    std::string formatted;
    if (type == kTypeLong || type == kTypeInteger) {
        formatted = std::to_string(TruncateToInt32(bound));
    } else if (type == kTypeDouble) {
        formatted = FormatTwoDecimals(bound);
    }
    std::string integerPart = formatted;
    std::string decimals;
    const std::size_t point = formatted.find('.');
    const bool hasDecimals = point != std::string::npos;
    if (hasDecimals) {
        integerPart = formatted.substr(0, point);
        decimals = formatted.substr(formatted.size() - 2);
    }
    const std::size_t length = integerPart.size();
    // The sign as printed: "-nan" has one although NaN is not below 0.
    const std::size_t sign = !integerPart.empty() && integerPart.front() == '-' ? 1 : 0;
    std::string result;
    for (std::size_t i = 0; i < length; ++i) {
        if (i > sign && (length - i) % 3 == 0) {
            result += ',';
        }
        result += integerPart[i];
    }
    if (hasDecimals) {
        result += '.';
        result += decimals;
    }
    return result;
}
