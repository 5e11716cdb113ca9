/*
 * Hands a record its own definition and labels through Own, where the header's counterparts refer
 * to longer-lived ones; current values are replaced through Assign.
 */
#include "runtime/Variable.h"

#include <cstddef>
#include <utility>

void CVariable::Define(std::string name, DataType type, SourceKind source, bool multiValued,
                       std::string question, double min, double max, std::string cluster,
                       std::string pictureFile, std::string helpFile) {
    // The braces fill VariableDefinition by position, so this order must follow its field order;
    // two swapped texts would still compile.
    m_definition.Own({std::move(name), type, source, multiValued, std::move(question), min, max,
                      std::move(cluster), std::move(pictureFile), std::move(helpFile)});
}

bool CVariable::SetAllowedValues(std::vector<std::string> values) {
    m_allowedValues.Own(std::move(values));
    return true;
}

void CVariable::SetValues(std::vector<std::string> values) {
    m_values.Assign(std::move(values));
}

CVariable& CVariable::CopyValuesFrom(const CGoalVariable& goal) {
    m_values.Assign(goal.GetValues());
    return *this;
}
