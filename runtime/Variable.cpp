#include "runtime/Variable.h"

#include "runtime/StringUtil.h"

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
    m_values = std::move(values);
}

CVariable& CVariable::CopyValuesFrom(const CGoalVariable& goal) {
    m_values = goal.GetValues();
    return *this;
}

double CVariable::GetValueCnf(const std::string& label) const {
    for (const std::string& entry : m_values) {
        const ValueEntryView parts = ReadValueEntryView(entry);
        if (TrimmedEquals(parts.value, label))
            return parts.Cnf();
    }
    return 100.0;
}
