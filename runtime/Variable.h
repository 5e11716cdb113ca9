#pragma once
// One attribute of a rule cluster: its definition, the settings of an external value source,
// its current values (value entries) and the typed comparisons that rules make on them.

#include "runtime/GoalVariable.h"
#include "runtime/Values.h"
#include "runtime/VariableSettings.h"

#include <string>
#include <vector>

class CVariable {
public:
    // Sets the ten definition fields; allowed values, current values and settings stay.
    void Define(std::string name, DataType type, SourceKind source, bool multiValued,
                std::string question, double min, double max, std::string cluster,
                std::string pictureFile, std::string helpFile);
    // Replaces the value labels. Always true.
    bool SetAllowedValues(std::vector<std::string> values);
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
    // Appends the value entry of the first fact of the attribute; false when there is none.
    bool TakeFromFacts();
    // Asks the attribute's question through the installed question interface; the facts it
    // hands back replace g_facts whatever the outcome. Returns the answer's value entries (for
    // a string attribute the answer cut at every ","); none when the question was not
    // confirmed. A cancelled question sets g_bStopRun unless the facts were edited.
    std::vector<std::string> AskUser();

    // CNF of the first value whose trimmed value part equals the label exactly; 100 when none
    // does. A matching entry without a CNF part gives 0.
    double GetValueCnf(const std::string& label) const;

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

    const std::string& GetName() const { return m_strName; }
    DataType GetType() const { return m_nType; }
    SourceKind GetSource() const { return m_nSource; }
    bool IsMultiValued() const { return m_bMultiValued; }
    const std::string& GetQuestion() const { return m_strQuestion; }
    const std::vector<std::string>& GetAllowedValues() const { return m_allowedValues; }
    const std::vector<std::string>& GetValues() const { return m_values; }
    const DatabaseSettings& GetDatabaseSettings() const { return m_database; }
    const SocketSettings& GetSocketSettings() const { return m_socket; }
    const ComSettings& GetComSettings() const { return m_com; }
    const FtpSettings& GetFtpSettings() const { return m_ftp; }
    double GetMin() const { return m_dMin; }
    double GetMax() const { return m_dMax; }
    const std::string& GetCluster() const { return m_strCluster; }
    const std::string& GetPictureFile() const { return m_strPictureFile; }
    const std::string& GetHelpFile() const { return m_strHelpFile; }

private:
    // Numbers before Define: zero / false.
    std::string m_strName;
    DataType m_nType = 0;
    SourceKind m_nSource = 0;
    bool m_bMultiValued = false;
    std::string m_strQuestion;
    std::vector<std::string> m_allowedValues;
    std::vector<std::string> m_values; // value entries, in the order acquired
    DatabaseSettings m_database;
    SocketSettings m_socket;
    ComSettings m_com;
    FtpSettings m_ftp;
    // Bounds of a numeric answer; the question dialog checks them only when both are non-zero.
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    std::string m_strCluster;
    std::string m_strPictureFile;
    std::string m_strHelpFile;
};
