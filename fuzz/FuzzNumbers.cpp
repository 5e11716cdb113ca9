// Feeds arbitrary texts to the locale-free number readers and compares them with the C
// library on the part of the text that the classic grammar accepts; and formats arbitrary
// doubles against printf("%f").

#include "FuzzInput.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

bool IsSpace(char c) {
    return std::strchr(" \t\n\v\f\r", c) != nullptr && c != '\0';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(const std::string& text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// The longest start of the text that is white space, a sign and a decimal number with an
// optional exponent; "" when it holds no digit.
std::string DecimalPrefix(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) {
        ++pos;
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t integerEnd = SkipDigits(text, pos);
    bool anyDigit = integerEnd > pos;
    pos = integerEnd;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, pos + 1);
        anyDigit = anyDigit || fractionEnd > pos + 1;
        pos = fractionEnd;
    }
    if (!anyDigit) {
        return "";
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t epos = pos + 1;
        if (epos < text.size() && (text[epos] == '+' || text[epos] == '-')) {
            ++epos;
        }
        const std::size_t exponentEnd = SkipDigits(text, epos);
        if (exponentEnd > epos) {
            pos = exponentEnd;
        }
    }
    return text.substr(0, pos);
}

// White space, a sign and digits at the start of the text.
std::string IntegerPrefix(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) {
        ++pos;
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t end = SkipDigits(text, pos);
    return end > pos ? text.substr(0, end) : "";
}

bool SameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckReaders(const std::string& text) {
    const double expected = std::strtod(DecimalPrefix(text).c_str(), nullptr);
    Check(SameDouble(ReadDouble(text), expected));

    const long long wide = std::strtoll(IntegerPrefix(text).c_str(), nullptr, 10);
    const auto clamped = static_cast<std::int32_t>(std::clamp<long long>(
        wide, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    Check(ReadInt(text) == clamped);
    Check(ReadLong(text) == clamped);
}

void CheckFormat(double value) {
    std::vector<char> buffer(512);
    const int length = std::snprintf(buffer.data(), buffer.size(), "%f", value);
    Check(length > 0 && static_cast<std::size_t>(length) < buffer.size());
    Check(FormatFixed(value) == std::string(buffer.data(), static_cast<std::size_t>(length)));
}

} // namespace

// The input is the text to read; its first eight bytes also give a double to format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckReaders(text);
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data, sizeof value);
        CheckFormat(value);
    }
    return 0;
}
