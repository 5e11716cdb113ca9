#include "app/ValueChecks.h"

#include "runtime/Numbers.h"
#include "runtime/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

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

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r'); // \t \n \v \f \r
}

constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

std::string TrimWhiteSpace(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (end > begin && IsWhiteSpace(text[end - 1])) {
        --end;
    }
    while (begin < end && IsWhiteSpace(text[begin])) {
        ++begin;
    }
    return text.substr(begin, end - begin);
}

bool IsNumericText(const std::string& text) {
    int digits = 0;
    int points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else if (c != '-' || i != 0) {
            return false;
        }
    }
    return digits > 0 && points <= 1;
}

bool IsIntegerText(const std::string& text) {
    return text.find('.') == std::string::npos;
}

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

bool IsValidDate(std::string text) {
    const std::vector<std::string> pieces = Split(std::move(text), "/");
    if (pieces.size() != 3) {
        return false;
    }
    return CheckDate(ReadInt(pieces[0]), ReadInt(pieces[1]), ReadInt(pieces[2]));
}

bool CheckDate(int month, int day, int year) {
    if (month < 1 || month > 12) {
        return false;
    }
    const int lastDay = month == 2 && IsLeapYear(year) != 0 ? 29 : kMonthDays[month];
    if (day < 1 || day > lastDay) {
        return false;
    }
    return year >= 1900 && year <= 9999;
}

int IsLeapYear(int year) {
    if (year % 400 == 0) {
        return 1;
    }
    if (year % 100 == 0) {
        return 0;
    }
    return year % 4 == 0 ? 1 : 0;
}
