#include "app/SolutionLines.h"

#include "app/ConsultationHooks.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr char kNoRules[] = "No Rules are satisfied";

// The entry as value part + " CNF " + CNF part; an entry without "CNF" stays as it was.
std::string RebuildEntry(const ValueEntryParts& parts) {
    return parts.hasCnf ? parts.value + " CNF " + parts.cnf : parts.value;
}

// The entries of a goal with several values, ordered by CNF, highest first, with repeated
// neighbouring values reduced to one.
std::vector<std::string> OrderEntries(const std::vector<std::string>& entries) {
    std::vector<ValueEntryParts> split;
    split.reserve(entries.size());
    for (const std::string& entry : entries) {
        split.push_back(ReadValueEntry(entry));
    }
    std::stable_sort(split.begin(), split.end(), CompareByCnfDesc);
    RemoveRepeatedNeighbours(split);
    std::vector<std::string> rebuilt;
    rebuilt.reserve(split.size());
    for (const ValueEntryParts& parts : split) {
        rebuilt.push_back(RebuildEntry(parts));
    }
    return rebuilt;
}

} // namespace

void RemoveRepeatedNeighbours(std::vector<ValueEntryParts>& entries) {
    // One pass: `kept` is the survivor of the current run of equal values so far. A newcomer
    // replaces it unless its CNF is higher, which leaves the last lowest entry of each run.
    std::size_t kept = 0;
    for (std::size_t next = 1; next < entries.size(); ++next) {
        if (entries[next].value != entries[kept].value) {
            ++kept;
        } else if (ReadDouble(entries[next].cnf) > ReadDouble(entries[kept].cnf)) {
            continue;
        }
        if (kept != next) {
            entries[kept] = std::move(entries[next]);
        }
    }
    if (!entries.empty()) {
        entries.resize(kept + 1);
    }
}

bool CompareByCnfDesc(const ValueEntryParts& a, const ValueEntryParts& b) {
    return ReadInt(a.cnf) > ReadInt(b.cnf);
}

void AppendGoalLines(const std::string& header, const std::vector<std::string>& entries,
                     std::vector<std::string>& lines) {
    const std::string indent(header.size(), ' ');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        lines.push_back((i == 0 ? header : indent) + entries[i]);
    }
}

bool FormatSolutionLines(const std::vector<CGoalVariable>& goals, std::vector<std::string>& lines,
                         std::string& status) {
    bool anyValue = false;
    for (const CGoalVariable& goal : goals) {
        status = "The Solution for " + goal.GetName();
        std::vector<std::string> entries = goal.GetValues();
        if (entries.empty()) {
            OnConsultationFailed();
            status = kNoRules;
            continue;
        }
        if (entries.size() == 1) {
            status += " is  ";
        } else {
            status += " are ";
            entries = OrderEntries(entries);
        }
        AppendGoalLines(status, entries, lines);
        status.clear();
        anyValue = true;
    }
    return anyValue;
}
