/*
 * Turns goal values into log lines and tells whether any goal was solved. Several values go
 * through one ordering pass, then to AppendGoalLines with their header; a goal without values adds
 * a failure line but does not undo another goal's success.
 */
#include "app/RunLogSolutionLines.h"

#include "app/ConsultationHooks.h"
#include "app/SolutionLines.h"
#include "runtime/Values.h"

#include <cstddef>
#include <iterator>
#include <utility>

std::vector<std::string> OrderByOnePass(std::vector<std::string> entries) {
    struct Entry {
        std::string text;
        std::string value;
        double cnf;
    };
    std::vector<Entry> read;
    read.reserve(entries.size());
    for (std::string& text : entries) {
        const ValueEntryView parts = ReadValueEntryView(text);
        // Value and CNF are taken out before `text` is moved from, since the parsed view may still
        // refer to it.
        std::string value(parts.value);
        const double cnf = parts.Cnf();
        read.push_back({std::move(text), std::move(value), cnf});
    }
    // Written as j + 1 < size because size - 1 would wrap around for an empty list.
    for (std::size_t j = 0; j + 1 < read.size();) {
        if (read[j].value == read[j + 1].value) {
            const std::size_t gone = read[j].cnf < read[j + 1].cnf ? j + 1 : j;
            read.erase(std::next(read.begin(), static_cast<std::ptrdiff_t>(gone)));
            // j stays, so the survivor meets its new neighbour: A 30, A 50, B 40 loses A 50, then
            // A 30 is compared with B 40.
            continue;
        }
        if (read[j].cnf > read[j + 1].cnf) {
            std::swap(read[j], read[j + 1]);
        }
        ++j;
    }
    std::vector<std::string> ordered;
    ordered.reserve(read.size());
    for (Entry& entry : read) {
        ordered.push_back(std::move(entry.text));
    }
    return ordered;
}

bool AppendRunLogSolutionLines(const std::vector<CGoalVariable>& goals,
                               std::vector<std::string>& log) {
    bool solved = false;
    for (const CGoalVariable& goal : goals) {
        std::string header = "The Solution for " + goal.GetName();
        std::vector<std::string> entries = goal.GetValues();
        if (entries.empty()) {
            OnConsultationFailed();
            log.emplace_back("No Rules are satisfied");
            continue;
        }
        if (entries.size() == 1) {
            // The second blank makes this ending as wide as " are ".
            header += " is  ";
        } else {
            header += " are ";
            entries = OrderByOnePass(std::move(entries));
        }
        AppendGoalLines(header, entries, log);
        solved = true;
    }
    return solved;
}
