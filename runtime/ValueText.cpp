/*
 * Typed text is tested in small steps that build on each other: the integer check looks only for a
 * point, and the range check then reads the whole text as a number. Dates take their own path,
 * from splitting at "/" through reading three integers to the calendar check.
 */
#include "runtime/ValueText.h"

#include "runtime/Numbers.h"
#include "runtime/StringUtil.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Slot 0 is filler so that a month number indexes the table directly. February holds 28; CheckDate
// puts in 29 for leap years.
constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

std::string TrimWhiteSpace(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Text of nothing but white space is used up here: end reaches 0, the second loop does not run
    // and the result is empty.
    while (end > begin && IsCWhiteSpace(text[end - 1])) {
        --end;
    }
    while (begin < end && IsCWhiteSpace(text[begin])) {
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
    // "-.5" and "5." pass; "-" and "." fail for want of a digit, "1.2.3" for its second point.
    return digits > 0 && points <= 1;
}

bool IsIntegerText(const std::string& text) {
    return text.find('.') == std::string::npos;
}

bool FitsInt32Text(const std::string& text) {
    std::int32_t value = 0;
    // from_chars reports "2147483648" as out of range, and the end pointer exposes leftovers as in
    // "12a". It accepts a leading "-" but neither "+" nor blanks.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

bool IsValidDate(std::string text) {
    const std::vector<std::string> pieces = Split(std::move(text), "/");
    if (pieces.size() != 3) {
        return false;
    }
    return CheckDate(ReadInt(pieces[0]), ReadInt(pieces[1]), ReadInt(pieces[2]));
}

bool CheckDate(int month, int day, int year) {
    // This test must come before the table lookup, which a month outside 1 to 12 would take to the
    // filler or out of bounds.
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
    // The order matters: 2000 is settled here as a leap year, before the test by 100 that turns
    // 1900 down.
    if (year % 400 == 0) {
        return 1;
    }
    if (year % 100 == 0) {
        return 0;
    }
    return year % 4 == 0 ? 1 : 0;
}

bool BreaksFactRecord(const std::string& text) {
    return text.find_first_of("$\r\n") != std::string::npos;
}
