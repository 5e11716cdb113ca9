// The comparisons that rules make on an attribute's values.

#include "Variable.h"

#include "Errors.h"
#include "Numbers.h"
#include "RuntimeState.h"
#include "StringUtil.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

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
// the one after the number, and the date reader accepts it.
std::int32_t AsInt(const std::string& text) {
    return ReadInt(text);
}
std::int32_t AsLong(const std::string& text) {
    return ReadLong(text);
}
double AsDouble(const std::string& text) {
    return ReadDouble(text);
}
double AsDate(const std::string& text) {
    return DateToDouble(text);
}

// Only the first entry counts: its value part, read by `read`, against the argument.
template <class Read, class Argument, class Relation>
bool TestFirstEntry(const Entries& values, Read read, Argument argument, Relation relation) {
    if (values.empty())
        return false;
    const ValueEntryParts first = ReadValueEntry(values.front());
    if (!relation(read(first.value), argument))
        return false;
    LowerPremise(first.Cnf());
    return true;
}

template <class Relation>
bool TestDouble(const CVariable& variable, double value, Relation relation, const char* op) {
    RequireType(variable, kTypeDouble, op);
    return TestFirstEntry(variable.GetValues(), AsDouble, value, relation);
}

// The argument is read before the values are looked at, so a bad date throws even without
// values.
template <class Relation>
bool TestDateOf(const CVariable& variable, const char* date, Relation relation) {
    const double argument = DateToDouble(TextArgument(date));
    return TestFirstEntry(variable.GetValues(), AsDate, argument, relation);
}

template <class Relation>
bool TestDate(const CVariable& variable, const char* date, Relation relation, const char* op) {
    RequireType(variable, kTypeDate, op);
    return TestDateOf(variable, date, relation);
}

bool IsTextComparable(DataType type) {
    return type == kTypeString || type == kTypeDate || type == kTypeBoolean;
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
    if (!IsTextComparable(m_nType))
        ThrowMismatch("==");
    if (m_nType == kTypeDate)
        return TestDateOf(*this, text, std::equal_to<>());
    std::vector<std::string> parts = Split(TextArgument(text), ",");
    for (std::string& part : parts)
        part = Trim(part);
    std::size_t matches = 0;
    for (const std::string& entry : m_values) {
        const ValueEntryParts read = ReadValueEntry(entry);
        const std::string value = Trim(read.value);
        for (const std::string& part : parts) {
            if (value != part)
                continue;
            LowerPremise(read.Cnf());
            if (++matches == parts.size())
                return true;
        }
    }
    return false;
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
    if (!IsTextComparable(m_nType))
        ThrowMismatch("!=");
    if (m_nType == kTypeDate)
        return TestDateOf(*this, text, std::not_equal_to<>());
    const std::string argument = Trim(TextArgument(text));
    for (const std::string& entry : m_values) {
        const ValueEntryParts read = ReadValueEntry(entry);
        if (Trim(read.value) != argument) {
            LowerPremise(read.Cnf());
            return true;
        }
    }
    return false;
}
