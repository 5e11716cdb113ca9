// The comparisons that rules make on an attribute's values.

#include "runtime/Variable.h"

#include "runtime/Errors.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The premise of the rule being tested only ever falls.
void LowerPremise(double cnf) {
    if (cnf < g_dPremiseCnf)
        g_dPremiseCnf = cnf;
}

[[noreturn]] void ThrowMismatch(const char* op) {
    throw TextError(std::string("Operator ") + op + " datatype mismatch");
}

void RequireType(const CVariable& variable, DataType type, const char* op) {
    if (variable.GetType() != type)
        ThrowMismatch(op);
}

// A null text argument reads as the empty text rather than crashing the run.
std::string TextArgument(const char* text) {
    return text != nullptr ? text : "";
}

// Value parts are read untrimmed: the number readers skip the blank before "CNF" and stop at
// the one after the number, and the date reader accepts it. int and long read alike (32 bits),
// once, when the entry was stored.
std::int32_t AsInt(const ValueEntries::Parts& entry) {
    return entry.number;
}
std::int32_t AsLong(const ValueEntries::Parts& entry) {
    return entry.number;
}
double AsDouble(const ValueEntries::Parts& entry) {
    return ReadDouble(entry.value);
}
double AsDate(const ValueEntries::Parts& entry) {
    return DateToDouble(std::string(entry.value));
}

// Only the first entry counts: its value part, read by `read`, against the argument.
template <class Read, class Argument, class Relation>
bool TestFirstEntry(const ValueEntries& values, Read read, Argument argument, Relation relation) {
    if (values.empty())
        return false;
    const ValueEntries::Parts first = values[0];
    if (!relation(read(first), argument))
        return false;
    LowerPremise(first.cnf);
    return true;
}

template <class Relation>
bool TestDouble(const CVariable& variable, double value, Relation relation, const char* op) {
    RequireType(variable, kTypeDouble, op);
    return TestFirstEntry(variable.GetEntries(), AsDouble, value, relation);
}

// The argument is read before the values are looked at, so a bad date throws even without
// values.
template <class Relation>
bool TestDateOf(const CVariable& variable, const char* date, Relation relation) {
    const double argument = DateToDouble(TextArgument(date));
    return TestFirstEntry(variable.GetEntries(), AsDate, argument, relation);
}

template <class Relation>
bool TestDate(const CVariable& variable, const char* date, Relation relation, const char* op) {
    RequireType(variable, kTypeDate, op);
    return TestDateOf(variable, date, relation);
}

bool IsTextComparable(DataType type) {
    return type == kTypeString || type == kTypeDate || type == kTypeBoolean;
}

// The text's pieces between ",", each trimmed, as views of the text.
std::vector<std::string_view> TrimmedParts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t p = text.find(','); p != std::string_view::npos; p = text.find(',', start)) {
        parts.push_back(TrimView(text.substr(start, p - start)));
        start = p + 1;
    }
    parts.push_back(TrimView(text.substr(start)));
    return parts;
}

// True once the matches counted over every pair of entry and part reach the number of parts;
// every match lowers the premise, also when the result is false.
template <class Parts> bool MatchesEveryPart(const ValueEntries& values, const Parts& parts) {
    std::size_t matches = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ValueEntries::Parts entry = values[i];
        for (const std::string_view part : parts) {
            if (entry.trimmed != part)
                continue;
            LowerPremise(entry.cnf);
            if (++matches == parts.size())
                return true;
        }
    }
    return false;
}

} // namespace

bool CVariable::operator<(int value) const {
    return TestFirstEntry(m_values, AsInt, value, std::less<>());
}
bool CVariable::operator<(long value) const {
    return TestFirstEntry(m_values, AsLong, value, std::less<>());
}
bool CVariable::operator<(double value) const {
    return TestDouble(*this, value, std::less<>(), "<");
}
bool CVariable::operator<(const char* date) const {
    return TestDate(*this, date, std::less<>(), "<");
}

bool CVariable::operator<=(int value) const {
    return TestFirstEntry(m_values, AsInt, value, std::less_equal<>());
}
bool CVariable::operator<=(long value) const {
    return TestFirstEntry(m_values, AsLong, value, std::less_equal<>());
}
bool CVariable::operator<=(double value) const {
    return TestDouble(*this, value, std::less_equal<>(), "<=");
}
bool CVariable::operator<=(const char* date) const {
    return TestDate(*this, date, std::less_equal<>(), "<=");
}

bool CVariable::operator>(int value) const {
    return TestFirstEntry(m_values, AsInt, value, std::greater<>());
}
bool CVariable::operator>(long value) const {
    return TestFirstEntry(m_values, AsLong, value, std::greater<>());
}
bool CVariable::operator>(double value) const {
    return TestDouble(*this, value, std::greater<>(), ">");
}
bool CVariable::operator>(const char* date) const {
    return TestDate(*this, date, std::greater<>(), ">");
}

bool CVariable::operator>=(int value) const {
    return TestFirstEntry(m_values, AsInt, value, std::greater_equal<>());
}
bool CVariable::operator>=(long value) const {
    return TestFirstEntry(m_values, AsLong, value, std::greater_equal<>());
}
bool CVariable::operator>=(double value) const {
    return TestDouble(*this, value, std::greater_equal<>(), ">=");
}
bool CVariable::operator>=(const char* date) const {
    return TestDate(*this, date, std::greater_equal<>(), ">=");
}

bool CVariable::operator==(int value) const {
    return TestFirstEntry(m_values, AsInt, value, std::equal_to<>());
}
bool CVariable::operator==(long value) const {
    return TestFirstEntry(m_values, AsLong, value, std::equal_to<>());
}
bool CVariable::operator==(double value) const {
    return TestDouble(*this, value, std::equal_to<>(), "==");
}

// Texts: true once the matches counted over every pair of entry and argument part reach the
// number of parts. Every match lowers the premise, also when the call ends false.
bool CVariable::operator==(const char* text) const {
    if (!IsTextComparable(GetType()))
        ThrowMismatch("==");
    if (GetType() == kTypeDate)
        return TestDateOf(*this, text, std::equal_to<>());
    const std::string_view argument = text != nullptr ? text : "";
    if (argument.find(',') == std::string_view::npos) {
        const std::array<std::string_view, 1> part = {TrimView(argument)};
        return MatchesEveryPart(m_values, part);
    }
    return MatchesEveryPart(m_values, TrimmedParts(argument));
}

bool CVariable::operator!=(int value) const {
    return TestFirstEntry(m_values, AsInt, value, std::not_equal_to<>());
}
bool CVariable::operator!=(long value) const {
    return TestFirstEntry(m_values, AsLong, value, std::not_equal_to<>());
}
bool CVariable::operator!=(double value) const {
    return TestDouble(*this, value, std::not_equal_to<>(), "!=");
}

// Texts: true at the first entry whose trimmed value differs from the whole argument, trimmed.
bool CVariable::operator!=(const char* text) const {
    if (!IsTextComparable(GetType()))
        ThrowMismatch("!=");
    if (GetType() == kTypeDate)
        return TestDateOf(*this, text, std::not_equal_to<>());
    const std::string_view argument = TrimView(text != nullptr ? text : "");
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const ValueEntries::Parts entry = m_values[i];
        if (entry.trimmed != argument) {
            LowerPremise(entry.cnf);
            return true;
        }
    }
    return false;
}
