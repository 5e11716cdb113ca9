#pragma once
// The solution lines of a consultation: one block of lines per goal that has values, for the
// "Consultation Complete" window, and the main window's status text.

#include "runtime/GoalVariable.h"
#include "runtime/Values.h"

#include <string>
#include <vector>

// True when a's CNF part, read as a whole number (atoi), is greater than b's.
bool CompareByCnfDesc(const ValueEntryParts& a, const ValueEntryParts& b);

// Appends the lines of one goal: the header followed by the first entry, then every further
// entry on a line of its own, indented by blanks to the header's width.
void AppendGoalLines(const std::string& header, const std::vector<std::string>& entries,
                     std::vector<std::string>& lines);
// Reduces every run of neighbouring entries with the same value part (compared exactly) to the
// last of its entries with the lowest CNF part read as a real number: of two equal neighbours
// the one with the higher CNF goes, on a tie the first. Linear in the number of entries.
void RemoveRepeatedNeighbours(std::vector<ValueEntryParts>& entries);

// Appends the lines of every goal with values to `lines` and returns whether any goal had one.
// A goal with one entry gives "The Solution for <name> is  <entry>". A goal with several gives
// a header ending in " are " followed by its entries, highest whole-number CNF first (ties keep
// their order), rebuilt as value part + " CNF " + CNF part, with repeated neighbouring values
// reduced to the one with the lowest CNF; every further entry goes on a line of its own,
// indented by blanks to the header's width.
// `status` holds the header while a goal is handled, then "No Rules are satisfied" for a goal
// without values (after the OnConsultationFailed hook) or "" for a goal with values; it stays
// unchanged for an empty list of goals.
bool FormatSolutionLines(const std::vector<CGoalVariable>& goals, std::vector<std::string>& lines,
                         std::string& status);
