// Feeds arbitrary calendar dates, day numbers and date texts to the day-number conversions
// and the date reader, and compares them with a plain calendar computation.

#include "FuzzInput.h"
#include "runtime/DayNumber.h"
#include "runtime/Errors.h"
#include "runtime/Values.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool IsLeap(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

long long DaysInMonth(long long year, long long month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

long long FloorDiv(long long a, long long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Days from 1 March of year 0 by counting whole years and months; then shifted so that 30
// December 1899 is day 0.
long long PlainDayNumber(long long year, long long month, long long day) {
    const long long y = month <= 2 ? year - 1 : year;
    const long long m = month <= 2 ? month + 9 : month - 3; // March is 0
    long long days = 365 * y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400);
    static constexpr int kMonthStarts[] = {0, 31, 61, 92, 122, 153, 184, 214, 245, 275, 306, 337};
    days += kMonthStarts[m] + day - 1;
    return days - 693899; // 1899-12-30 counted the same way
}

std::optional<long long> PlainCheckedDayNumber(long long year, long long month, long long day) {
    if (year < -32767 || year > 32767 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    return PlainDayNumber(year, month, day);
}

void CheckDayNumber(int year, int month, int day) {
    const std::optional<long long> number = DayNumber(year, month, day);
    Check(number == PlainCheckedDayNumber(year, month, day));
    if (number) {
        const CalendarDate date = DateOfDayNumber(*number);
        Check(date.year == year && date.month == static_cast<unsigned>(month) &&
              date.day == static_cast<unsigned>(day));
    }
}

// Day numbers of the years -32767 to 32767 give back a date of those years that gives the
// number again.
void CheckDateOfDayNumber(std::int32_t raw) {
    const long long first = PlainDayNumber(-32767, 1, 1);
    const long long last = PlainDayNumber(32767, 12, 31);
    const long long number =
        first + (static_cast<long long>(raw) % (last - first + 1) + (last - first + 1)) %
                    (last - first + 1);
    const CalendarDate date = DateOfDayNumber(number);
    Check(PlainCheckedDayNumber(date.year, date.month, date.day) == number);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "M/D/YYY": one or two digits, "/", one or two, "/", three or four, with the blanks that Trim
// removes around it, for a date of the years 100 to 9999.
std::optional<double> PlainDate(const std::string& untrimmed) {
    const std::string text = PlainTrim(untrimmed);
    const std::size_t end = text.size();
    long long fields[3] = {};
    const std::size_t widths[3][2] = {{1, 2}, {1, 2}, {3, 4}};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t start = pos;
        while (pos < end && IsDigit(text[pos])) {
            fields[i] = fields[i] * 10 + (text[pos++] - '0');
            if (pos - start > widths[i][1]) {
                return std::nullopt;
            }
        }
        if (pos - start < widths[i][0] || (i < 2 && (pos >= end || text[pos++] != '/'))) {
            return std::nullopt;
        }
    }
    if (pos != end || fields[2] < 100 || fields[2] > 9999) {
        return std::nullopt;
    }
    const auto number = PlainCheckedDayNumber(fields[2], fields[0], fields[1]);
    return number ? std::optional<double>(static_cast<double>(*number)) : std::nullopt;
}

void CheckDateText(const std::string& text) {
    const std::optional<double> expected = PlainDate(text);
    try {
        const double value = DateToDouble(text);
        Check(expected == value);
    } catch (const TextError& error) {
        Check(!expected && error.Text() == "Error while converting date to double");
    }
}

} // namespace

// The first twelve bytes are a year, a month and a day (also read as a day number); the whole
// input is a date text too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 3 * sizeof(std::int32_t)) {
        std::int32_t fields[3];
        std::memcpy(fields, data, sizeof fields);
        CheckDayNumber(fields[0], fields[1], fields[2]);
        // Small fields reach real dates far more often than raw ones.
        CheckDayNumber(fields[0] % 40000, fields[1] % 16, fields[2] % 40);
        CheckDateOfDayNumber(fields[0]);
    }
    CheckDateText(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
