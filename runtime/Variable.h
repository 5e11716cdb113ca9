#pragma once
// One attribute of a rule cluster: its definition, the settings of an external value source,
// its current values (value entries) and the typed comparisons that rules make on them.

#include "runtime/GoalVariable.h"
#include "runtime/SharedValue.h"
#include "runtime/ValueEntries.h"
#include "runtime/Values.h"
#include "runtime/VariableSettings.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The ten definition fields of an attribute.
struct VariableDefinition {
    std::string name;
    DataType type = 0;
    SourceKind source = 0;
    bool multiValued = false;
    std::string question;
    // Bounds of a numeric answer; the question dialog checks them only when both are non-zero.
    double min = 0.0;
    double max = 0.0;
    std::string cluster;
    std::string pictureFile;
    std::string helpFile;
};

class CVariable {
public:
    // Sets the ten definition fields; allowed values, current values and settings stay.
    void Define(std::string name, DataType type, SourceKind source, bool multiValued,
                std::string question, double min, double max, std::string cluster,
                std::string pictureFile, std::string helpFile);
    // The same with a definition that outlives the record, which refers to it instead of
    // copying its texts.
    void Define(const VariableDefinition& definition) { m_definition.Refer(definition); }
    // Replaces the value labels. Always true.
    bool SetAllowedValues(std::vector<std::string> values);
    // The same with labels that outlive the record, which refers to them.
    void ShareAllowedValues(const std::vector<std::string>& values) {
        m_allowedValues.Refer(values);
    }
    // Replaces the current values (an acquisition makes a source's list the values).
    void SetValues(std::vector<std::string> values);
    // Replaces the current values by the goal's values; nothing else changes.
    CVariable& CopyValuesFrom(const CGoalVariable& goal);

    // Acquisition, called once per record before a cluster tests its rules. In the facts-only
    // pass (g_bAcquirePass false) every fact of the attribute adds its value entry. In the asking
    // pass a record with values keeps them; otherwise every fact of the attribute gives one, or,
    // without facts, the attribute's source does (the user through the question interface, or
    // an external source) and each entry it gives is recorded as a fact with the source's text.
    void Acquire();
    // What Acquire of each record in turn does in the facts-only pass, in one pass over g_facts.
    static void AcquireAllFromFacts(std::span<CVariable> variables);
    // The same, noting for each record the index in g_facts of the first row whose name, not
    // trimmed, is the record's name (the row FactSourceOf reads), or kNoRow when there is none
    // or the record's name has a blank at either end (no trimmed name matches it, so the rows
    // must be looked up). The span holds one index per record. A caller whose records' names
    // all differ says so with distinctNames: a row is then of one record at most.
    static void AcquireAllFromFacts(std::span<CVariable> variables,
                                    std::span<std::size_t> firstRowsNamed,
                                    bool distinctNames = false);
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    // Appends the value entry of a fact whose texts the caller has read (ValueEntries::
    // AppendPlainFact).
    void AppendPlainFact(std::string_view value, std::string_view cnfText, std::int32_t number,
                         double cnf) {
        m_values.AppendPlainFact(value, cnfText, number, cnf);
    }
    // Appends the value entry of the first fact of the attribute; false when there is none.
    bool TakeFromFacts();
    // Asks the attribute's question through the installed question interface; the facts it
    // hands back replace g_facts whatever the outcome. Returns the answer's value entries (for
    // a string attribute the answer cut at every ","); none when the question was not
    // confirmed. A cancelled question sets g_bStopRun unless the facts were edited.
    std::vector<std::string> AskUser();

    // CNF of the first value whose trimmed value part equals the label exactly; 100 when none
    // does. A matching entry without a CNF part gives 0.
    double GetValueCnf(const std::string& label) const {
        return m_values.CnfOfTrimmed(label, 100.0);
    }

    // Comparisons of the current values with a constant. A comparison that holds lowers
    // g_dPremiseCnf to the CNF of the entry that satisfied it; one that fails leaves it, except
    // for the matches of a several-part text ==. Without values every member returns false,
    // after its type check (and, for dates, after reading the argument).
    //
    // int and long: the first entry's value part read as a number (long as a 32-bit atol; the
    //   argument type only keeps the overload apart from int), for every data type.
    // double: the same for data type double only; other types throw
    //   "Operator <op> datatype mismatch", also without values.
    // const char*: <, <=, >, >= compare dates (date type only); == and != compare dates on the
    //   date type and trimmed texts on the string and boolean types (== against every part of
    //   the argument split at ","); other types throw the mismatch text.
    bool operator<(int value) const;
    bool operator<(long value) const;
    bool operator<(double value) const;
    bool operator<(const char* date) const;
    bool operator<=(int value) const;
    bool operator<=(long value) const;
    bool operator<=(double value) const;
    bool operator<=(const char* date) const;
    bool operator>(int value) const;
    bool operator>(long value) const;
    bool operator>(double value) const;
    bool operator>(const char* date) const;
    bool operator>=(int value) const;
    bool operator>=(long value) const;
    bool operator>=(double value) const;
    bool operator>=(const char* date) const;
    bool operator==(int value) const;
    bool operator==(long value) const;
    bool operator==(double value) const;
    bool operator==(const char* text) const;
    bool operator!=(int value) const;
    bool operator!=(long value) const;
    bool operator!=(double value) const;
    bool operator!=(const char* text) const;

    const VariableDefinition& GetDefinition() const { return m_definition.Get(); }
    const std::string& GetName() const { return GetDefinition().name; }
    DataType GetType() const { return GetDefinition().type; }
    SourceKind GetSource() const { return GetDefinition().source; }
    bool IsMultiValued() const { return GetDefinition().multiValued; }
    const std::string& GetQuestion() const { return GetDefinition().question; }
    const std::vector<std::string>& GetAllowedValues() const { return m_allowedValues.Get(); }
    // A copy of the value entries, in the order acquired.
    std::vector<std::string> GetValues() const { return m_values.Texts(); }
    // The values with their parts read.
    const ValueEntries& GetEntries() const { return m_values; }
    const DatabaseSettings& GetDatabaseSettings() const { return m_settings.Get().database; }
    const SocketSettings& GetSocketSettings() const { return m_settings.Get().socket; }
    const ComSettings& GetComSettings() const { return m_settings.Get().com; }
    const FtpSettings& GetFtpSettings() const { return m_settings.Get().ftp; }
    double GetMin() const { return GetDefinition().min; }
    double GetMax() const { return GetDefinition().max; }
    const std::string& GetCluster() const { return GetDefinition().cluster; }
    const std::string& GetPictureFile() const { return GetDefinition().pictureFile; }
    const std::string& GetHelpFile() const { return GetDefinition().helpFile; }

private:
    struct SourceSettings {
        DatabaseSettings database;
        SocketSettings socket;
        ComSettings com;
        FtpSettings ftp;
    };

    // Before Define: empty texts, numbers zero / false.
    SharedValue<VariableDefinition> m_definition;
    SharedValue<std::vector<std::string>> m_allowedValues;
    ValueEntries m_values; // in the order acquired
    // Nothing in this program fills the settings, so a record holds none of its own until it
    // does: every record reads the one empty set.
    SharedValue<SourceSettings> m_settings;
};
