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
        m_values.push_back(MakeValueEntry(value, shown));
    return true;
}

void CGoalVariable::AddValue(const std::string& value, double cnf) {
    // The entry MakeValueEntry(value, ShownCnfOf(cnf)) gives, built where it is kept.
    static constexpr char kCnf[] = " CNF ";
    constexpr std::size_t kShownCnf = 3; // room for the usual "100"
    std::string& entry = m_values.emplace_back();
    entry.reserve(value.size() + sizeof kCnf - 1 + kShownCnf);
    entry += value;
    entry += kCnf;
    AppendShownCnf(entry, cnf);
}

void CGoalVariable::SetName(std::string name) {
    m_strName = std::move(name);
}
