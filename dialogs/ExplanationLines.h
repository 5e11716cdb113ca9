#pragma once
// What the explanation viewer lists: the trail lines, then the times of the last run.

#include "runtime/Tables.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The trail lines of Explanation.dat as read: every line except the first empty one, which
// the file's layout puts at its start (a fired rule's first line begins with a line break).
std::vector<std::string> FileTrailLines(std::vector<std::string> fileLines);

// The same choice made as the file is read: Keep tells, line after line, whether a line belongs
// to the trail.
class FileTrailFilter {
public:
    bool Keep(std::string_view line) {
        if (line.empty() && !m_emptySeen) {
            m_emptySeen = true;
            return false;
        }
        return true;
    }

private:
    bool m_emptySeen = false;
};

// The trail lines handed in: each trimmed, blank ones kept as empty entries.
std::vector<std::string> MemoryTrailLines(const ExplanationList& lines);

// The recorded start and end of runs; a time of 0 was never recorded.
struct RunTimes {
    std::time_t start = 0;
    std::time_t end = 0;
    std::uint32_t startTicks = 0;
    std::uint32_t endTicks = 0;
};

// The milliseconds from the start to the end, in 32-bit tick arithmetic (a wrapped counter
// still gives the interval); nullopt when the end is not recorded or older than the start,
// that is, when it belongs to an earlier run.
std::optional<std::int32_t> ElapsedMs(const RunTimes& times);

// The lines after the trail, in local time: "", "Start Time : dd/mm/yy : hh:mm:ss" for a
// recorded start; then, when ElapsedMs has a value, "", the end line, "" and
// "Elapsed Time : <seconds with three decimals> seconds".
std::vector<std::string> TimeLines(const RunTimes& times);
