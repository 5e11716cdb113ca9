#include "app/SolutionLines.h"

#include "app/ConsultationHooks.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cstddef>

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
    // Of two neighbours with the same value the one with the higher CNF goes (on a tie the
    // first); the position is compared again with its new neighbour.
    for (std::size_t i = 0; i + 1 < split.size();) {
        if (split[i].value != split[i + 1].value) {
            ++i;
            continue;
        }
        const bool nextIsHigher = ReadDouble(split[i + 1].cnf) > ReadDouble(split[i].cnf);
        split.erase(split.begin() + static_cast<std::ptrdiff_t>(nextIsHigher ? i + 1 : i));
    }
    std::vector<std::string> rebuilt;
    rebuilt.reserve(split.size());
    for (const ValueEntryParts& parts : split) {
        rebuilt.push_back(RebuildEntry(parts));
    }
    return rebuilt;
}

} // namespace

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
