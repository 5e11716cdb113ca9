#include "runtime/Variable.h"

#include "runtime/StringUtil.h"

#include <utility>

void CVariable::Define(std::string name, DataType type, SourceKind source, bool multiValued,
                       std::string question, double min, double max, std::string cluster,
                       std::string pictureFile, std::string helpFile) {
    m_strName = std::move(name);
    m_nType = type;
    m_nSource = source;
    m_bMultiValued = multiValued;
    m_strQuestion = std::move(question);
    m_dMin = min;
    m_dMax = max;
    m_strCluster = std::move(cluster);
    m_strPictureFile = std::move(pictureFile);
    m_strHelpFile = std::move(helpFile);
}

bool CVariable::SetAllowedValues(std::vector<std::string> values) {
    m_allowedValues = std::move(values);
    return true;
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
