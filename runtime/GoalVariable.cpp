/*
 * Keeps a goal's definition and its concluded values, the latter as finished text entries.
 * AddValues, AddValue and AddEntry all append through NewValue, which fills the slot inside the
 * record before the vector; GetValues joins the two again in the order added.
 */
#include "runtime/GoalVariable.h"

#include <cstddef>
#include <utility>

bool CGoalVariable::Define(std::string name, DataType type, bool flag) {
    m_strName = std::move(name);
    m_nType = type;
    m_bFlag = flag;
    return true;
}

bool CGoalVariable::SetAllowedValues(std::vector<std::string> values) {
    m_allowedValues.Own(std::move(values));
    return true;
}

void CGoalVariable::ShareAllowedValues(const std::vector<std::string>& values) {
    m_allowedValues.Refer(values);
}

bool CGoalVariable::AddValues(const std::vector<std::string>& values, const double& cnf) {
    // A goal's entries carry the whole-number part of the CNF, cut and not rounded.
    const std::string shown = ShownCnfOf(cnf);
    for (const std::string& value : values)
        NewValue() = MakeValueEntry(value, shown);
    return true;
}

void CGoalVariable::AddValue(const std::string& value, double cnf) {
    // The entry MakeValueEntry(value, ShownCnfOf(cnf)) gives, built where it is kept.
    static constexpr char kCnf[] = " CNF ";
    constexpr std::size_t kShownCnf = 3; // room for the usual "100"
    std::string& entry = NewValue();
    // One allocation at most in the usual case: "red" with 87.9 becomes "red CNF 87", within the 3
    // + 5 + 3 bytes reserved; sizeof counts the terminating null, hence the - 1.
    entry.reserve(value.size() + sizeof kCnf - 1 + kShownCnf);
    entry += value;
    entry += kCnf;
    AppendShownCnf(entry, cnf);
}

void CGoalVariable::AddEntry(std::string_view entry) {
    NewValue().assign(entry);
}

void CGoalVariable::SetName(std::string name) {
    m_strName = std::move(name);
}

std::vector<std::string> CGoalVariable::GetValues() const {
    std::vector<std::string> values;
    if (!m_bHasValue) {
        return values;
    }
    values.reserve(1 + m_moreValues.size());
    values.push_back(m_firstValue);
    values.insert(values.end(), m_moreValues.begin(), m_moreValues.end());
    return values;
}

std::string& CGoalVariable::NewValue() {
    // The flag marks the slot as taken, not its text, because AddEntry may store an empty entry.
    if (!m_bHasValue) {
        m_bHasValue = true;
        return m_firstValue;
    }
    // The reference holds only until the next call, which may move the vector's entries.
    return m_moreValues.emplace_back();
}
