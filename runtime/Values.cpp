/*
 * Joins values and CNFs into entry text, cuts such text apart again, and turns CNFs and dates
 * between text and numbers. Both entry readers rest on the view-based one, so they cut at the same
 * places. Showing a CNF first tries WholeShownCnf, which needs no floating-point formatting, and
 * otherwise formats in full and cuts at the point; the two ways must agree on the characters. Date
 * parsing moves one shared position through the text, then leaves the calendar to DayNumber.
 */
#include "runtime/Values.h"

#include "runtime/DayNumber.h"
#include "runtime/Errors.h"
#include "runtime/Numbers.h"
#include "runtime/StringUtil.h"

#include <array>
#include <cmath>
#include <cstddef>

std::string SourceText(SourceKind kind) {
    switch (kind) {
    case kSourceUser:
        return kFromUser;
    case kSourceDatabase:
        return kFromDatabase;
    case kSourceCom:
        return kFromCom;
    case kSourceFtp:
        return kFromFtp;
    case kSourceSocket:
        return kFromSocket;
    default:
        return {};
    }
}

ValueEntry MakeValueEntry(const std::string& value, const std::string& cnfText) {
    static constexpr char kCnf[] = " CNF ";
    ValueEntry entry;
    // sizeof counts the terminating zero of kCnf, hence the - 1. Reserving the full length up
    // front spares the appends from growing the string.
    entry.reserve(value.size() + sizeof kCnf - 1 + cnfText.size());
    entry += value;
    entry += kCnf;
    entry += cnfText;
    return entry;
}

double ValueEntryParts::Cnf() const {
    return ReadDouble(cnf);
}

double ValueEntryView::Cnf() const {
    return ReadDouble(cnf);
}

ValueEntryView ReadValueEntryView(std::string_view entry) {
    // The first two pieces of Split(entry, "CNF"), found without splitting the whole entry.
    static constexpr std::string_view kCnf = "CNF";
    ValueEntryView parts;
    const std::size_t first = entry.find(kCnf);
    if (first == std::string_view::npos) {
        parts.value = entry;
        return parts;
    }
    parts.value = entry.substr(0, first);
    parts.hasCnf = true;
    const std::size_t start = first + kCnf.size();
    const std::size_t second = entry.find(kCnf, start);
    // A second "CNF" ends the CNF part: in "A CNF 80 CNF 5" first is 2, start 5 and second 9,
    // which gives " 80 ". Without one, npos as the count takes the rest of the entry.
    parts.cnf = entry.substr(start, second == std::string_view::npos ? second : second - start);
    return parts;
}

ValueEntryParts ReadValueEntry(const std::string& entry) {
    const ValueEntryView view = ReadValueEntryView(entry);
    ValueEntryParts parts;
    // The views are copied into strings here, so the returned parts do not depend on the entry's
    // lifetime.
    parts.value = view.value;
    parts.cnf = view.cnf;
    parts.hasCnf = view.hasCnf;
    return parts;
}

std::string FullCnfText(double cnf) {
    // A whole number prints as its digits and six zeros.
    static constexpr std::string_view kZeros = ".000000";
    ShownCnfDigits room;
    // Empty can only mean that the quick way does not apply, since zero itself yields "0". So 80
    // becomes "80" plus the zeros, while 62.5 goes on to FormatFixed.
    if (const std::string_view whole = WholeShownCnf(cnf, room); !whole.empty()) {
        std::string text;
        text.reserve(whole.size() + kZeros.size());
        text += whole;
        text += kZeros;
        return text;
    }
    return FormatFixed(cnf);
}

std::string ShownCnfText(std::string_view cnfText) {
    return std::string(cnfText.substr(0, cnfText.find('.')));
}

std::string_view WholeShownCnf(double cnf, ShownCnfDigits& room) {
    // A whole number well within a double's exact integers is its own whole-number part; the
    // "%f" text of negative zero keeps its sign ("-0"), so it takes the long way.
    constexpr double kExactLimit = 1e15;
    // Written as a negation so that NaN, which fails every ordered comparison, leaves here too. It
    // must precede the cast below, because converting a double outside the integer's range is
    // undefined.
    if (!(std::fabs(cnf) < kExactLimit)) {
        return {};
    }
    const auto whole = static_cast<long long>(cnf);
    // Casting back reveals a fraction: 62.5 becomes 62, which differs from 62.5.
    if (static_cast<double>(whole) != cnf || (whole == 0 && std::signbit(cnf))) {
        return {};
    }
    // The usual CNFs, 0 to 100, come from a table made when compiled.
    constexpr long long kTabled = 100;
    static constexpr auto kTable = [] {
        // Each row holds up to three digits from the left and, in its fourth char, their count as
        // a plain number, not a digit character.
        std::array<std::array<char, 4>, kTabled + 1> table{};
        for (std::size_t n = 0; n <= kTabled; ++n) {
            std::size_t length = n >= 100 ? 3 : n >= 10 ? 2 : 1;
            table[n][3] = static_cast<char>(length);
            // Digits are written from the last to the first: for 45, index 1 gets '5', then index
            // 0 gets '4'.
            for (std::size_t rest = n; length-- > 0; rest /= 10) {
                table[n][length] = static_cast<char>('0' + rest % 10);
            }
        }
        return table;
    }();
    if (whole >= 0 && whole <= kTabled) {
        const std::array<char, 4>& tabled = kTable[static_cast<std::size_t>(whole)];
        // This view points into the static table and leaves room untouched. The view returned at
        // the end points into room, so a caller must keep room alive while using the text.
        return {tabled.data(), static_cast<std::size_t>(tabled[3])};
    }
    char* const end = room.digits + sizeof room.digits;
    char* first = end;
    // The limit above keeps the negation from overflowing and the text to 15 digits and a sign,
    // well inside the 24 characters of room.
    auto magnitude = static_cast<unsigned long long>(whole < 0 ? -whole : whole);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (whole < 0) {
        *--first = '-';
    }
    return {first, static_cast<std::size_t>(end - first)};
}

void AppendShownCnf(std::string& text, double cnf) {
    ShownCnfDigits room;
    if (const std::string_view whole = WholeShownCnf(cnf, room); !whole.empty()) {
        text += whole;
        return;
    }
    // For 62.5 the full text "62.500000" is cut to "62".
    text += ShownCnfText(FullCnfText(cnf));
}

std::string ShownCnfOf(double cnf) {
    std::string text;
    AppendShownCnf(text, cnf);
    return text;
}

double MultiplyCnf(double a, double b) {
    // For 80 and 50 this is 0.8 * 0.5 * 100, about 40. Regrouping the operations can change the
    // last bits, and a result just under a whole number is enough to alter the comparisons or
    // texts made from it.
    const double aFraction = a / 100;
    const double bFraction = b / 100;
    return (aFraction * bFraction) * 100;
}

namespace {

// Reads minDigits to maxDigits decimal digits at pos; false for fewer or more.
bool ReadField(const std::string& text, std::size_t& pos, std::size_t minDigits,
               std::size_t maxDigits, int& value) {
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        // Checking after each digit stops at one digit too many, so with the limits used here
        // value stays far below an int overflow. pos has moved even when the read fails.
        if (pos - start > maxDigits) {
            return false;
        }
    }
    return pos - start >= minDigits;
}

bool ReadSlash(const std::string& text, std::size_t& pos) {
    if (pos < text.size() && text[pos] == '/') {
        ++pos;
        return true;
    }
    return false;
}

// The earliest and latest years of an OLE Automation date.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

constexpr char kDateError[] = "Error while converting date to double";

} // namespace

double DateToDouble(const std::string& text) {
    // Blanks around the date are allowed: the value part of an entry ends with one.
    const std::string date = Trim(text);
    std::size_t pos = 0;
    int month = 0;
    int day = 0;
    int year = 0;
    // The && chain runs the reads in text order and stops at the first failure, so no later read
    // starts from a wrong position. The last test refuses trailing text. "2/5/2024" passes;
    // "2/5/24" fails because the year needs three digits.
    const bool read = ReadField(date, pos, 1, 2, month) && ReadSlash(date, pos) &&
                      ReadField(date, pos, 1, 2, day) && ReadSlash(date, pos) &&
                      ReadField(date, pos, 3, 4, year) && pos == date.size();
    if (!read || year < kFirstYear || year > kLastYear) {
        throw TextError(kDateError);
    }
    const std::optional<long long> dayNumber = DayNumber(year, month, day);
    // Month and day have only been checked for their digit count so far, so a month of 13 gets
    // this far; an empty result from DayNumber is what refuses a date.
    if (!dayNumber) {
        throw TextError(kDateError);
    }
    return static_cast<double>(*dayNumber);
}
