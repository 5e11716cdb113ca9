#pragma once
// The solution lines of a timed consultation, as the run log holds them.

#include "runtime/GoalVariable.h"

#include <string>
#include <vector>

// One forward exchange pass over the value entries of a goal, no full sort. Each entry is read
// as a value part (the text before the first "CNF") and a CNF (the number after it, 0 when
// there is none). Of two neighbours with the same value part (compared exactly) the one with
// the higher CNF goes, of equal CNFs the front one, and the position is looked at again; of
// two different values the pair is exchanged when the front CNF is the higher. Entries are
// kept exactly as given: 90, 50, 70 come out as 50, 70, 90; 30, 90, 50, 10 as 30, 50, 10, 90.
std::vector<std::string> OrderByOnePass(std::vector<std::string> entries);

// Appends to `log` the lines of every goal with values: "The Solution for <name> is  <entry>"
// for one entry, or a header ending in " are " followed by the entries after the ordering pass,
// each further one indented to the header's width. A goal without values calls the
// OnConsultationFailed hook and appends "No Rules are satisfied". True when any goal had a value.
bool AppendRunLogSolutionLines(const std::vector<CGoalVariable>& goals,
                               std::vector<std::string>& log);
