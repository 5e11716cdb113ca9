#include "runtime/Variable.h"

#include "runtime/StringUtil.h"

#include <cstddef>
#include <utility>

void CVariable::Define(std::string name, DataType type, SourceKind source, bool multiValued,
                       std::string question, double min, double max, std::string cluster,
                       std::string pictureFile, std::string helpFile) {
    m_definition.Own({std::move(name), type, source, multiValued, std::move(question), min, max,
                      std::move(cluster), std::move(pictureFile), std::move(helpFile)});
}

void CVariable::Define(const VariableDefinition& definition) {
    m_definition.Refer(definition);
}

bool CVariable::SetAllowedValues(std::vector<std::string> values) {
    m_allowedValues.Own(std::move(values));
    return true;
}

void CVariable::ShareAllowedValues(const std::vector<std::string>& values) {
    m_allowedValues.Refer(values);
}

void CVariable::SetValues(std::vector<std::string> values) {
    m_values.Assign(std::move(values));
}

CVariable& CVariable::CopyValuesFrom(const CGoalVariable& goal) {
    m_values.Assign(goal.GetValues());
    return *this;
}

double CVariable::GetValueCnf(const std::string& label) const {
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const ValueEntries::Parts parts = m_values[i];
        if (parts.trimmed == label)
            return parts.cnf;
    }
    return 100.0;
}
