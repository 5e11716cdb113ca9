#pragma once
// One goal of a rule cluster: its definition and the values a consultation concluded for it.
// A plain value type, copied freely.

#include "runtime/SharedValue.h"
#include "runtime/Values.h"

#include <string>
#include <string_view>
#include <vector>

class CGoalVariable {
public:
    // Sets name, type and flag; allowed and concluded values stay as they are. Always true.
    bool Define(std::string name, DataType type, bool flag);
    // Replaces the allowed values. Always true.
    bool SetAllowedValues(std::vector<std::string> values);
    // The same with values that outlive the record, which refers to them.
    void ShareAllowedValues(const std::vector<std::string>& values);
    // Appends value + " CNF " + the shown text of cnf for each value, in order; no trimming,
    // no check against the allowed values or for duplicates. Always true.
    bool AddValues(const std::vector<std::string>& values, const double& cnf);
    // AddValues of the one value.
    void AddValue(const std::string& value, double cnf);
    // Appends an entry made already, as AddValue makes it: value + " CNF " + shown CNF.
    void AddEntry(std::string_view entry);
    // Replaces the name only (a goal taken from the facts is never defined).
    void SetName(std::string name);

    std::string GetName() const { return m_strName; }
    // A copy: changing it leaves the record unchanged.
    std::vector<std::string> GetValues() const;
    DataType GetType() const { return m_nType; }
    bool GetFlag() const { return m_bFlag; }
    const std::vector<std::string>& GetAllowedValues() const { return m_allowedValues.Get(); }

private:
    std::string m_strName;
    // Type and flag of a record that was never defined: read by nothing, fixed at 0 / false.
    DataType m_nType = 0;
    bool m_bFlag = false;
    SharedValue<std::vector<std::string>> m_allowedValues;
    // The value entries, in the order added: the first, all that a goal usually has, kept in
    // the record, so that a record with one short entry is copied without an allocation.
    std::string m_firstValue;
    bool m_bHasValue = false;
    std::vector<std::string> m_moreValues; // the entries after the first

    // A new, empty entry at the end.
    std::string& NewValue();
};
