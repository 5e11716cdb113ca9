#include "Values.h"

#include "Errors.h"
#include "Numbers.h"
#include "StringUtil.h"

#include <chrono>
#include <cstddef>
#include <vector>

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
    return value + " CNF " + cnfText;
}

double ValueEntryParts::Cnf() const {
    return ReadDouble(cnf);
}

ValueEntryParts ReadValueEntry(const std::string& entry) {
    std::vector<std::string> pieces = Split(entry, "CNF");
    ValueEntryParts parts;
    parts.value = pieces[0];
    parts.hasCnf = pieces.size() > 1;
    if (parts.hasCnf) {
        parts.cnf = pieces[1];
    }
    return parts;
}

std::string FullCnfText(double cnf) {
    return FormatFixed(cnf);
}

std::string ShownCnfText(const std::string& cnfText) {
    return Left(cnfText, cnfText.find('.'));
}

double MultiplyCnf(double a, double b) {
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
    const bool read = ReadField(date, pos, 1, 2, month) && ReadSlash(date, pos) &&
                      ReadField(date, pos, 1, 2, day) && ReadSlash(date, pos) &&
                      ReadField(date, pos, 3, 4, year) && pos == date.size();
    if (!read || year < kFirstYear || year > kLastYear) {
        throw TextError(kDateError);
    }
    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year{year},
                             std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    if (!ymd.ok()) {
        throw TextError(kDateError);
    }
    // Day numbers count from 30 December 1899, day 0.
    constexpr sys_days kEpoch = sys_days{1899y / December / 30};
    return static_cast<double>((sys_days{ymd} - kEpoch).count());
}
