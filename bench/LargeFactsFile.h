#pragma once
// The large facts file the merge benchmarks read, and the two things measured on it: the
// program's merge and consultation, and the bare floor.

#include <cstdint>
#include <string>

// Writes a facts file of n rows: the seven answers of a Safe position, then facts of other
// clusters.
void WriteFactsFile(const std::string& path, std::int64_t rows);

// What Run does with "Use Fact File": the file merged into an empty facts table, then one
// consultation that writes the facts back to path + ".out" and Explanation.dat beside it.
// Returns whether the consultation settled the goal.
bool MergeAndConsult(const std::string& path);
