#pragma once
// EndGame positions as facts, for the benchmarks.

#include "runtime/Tables.h"

// The number of positions: every combination of one label per attribute.
inline constexpr int kPositionCount = 648;

// Two positions of the table: 1,2,1,TRUE,1,TRUE,TRUE is Lost (rule 615), 3,2,2,TRUE,2,FALSE,
// FALSE is Safe.
inline constexpr int kLostPosition = 87;
inline constexpr int kSafePosition = 544;

// The facts of one position (combination in attribute order, mixed radix 3, 3, 3, 2, 3, 2, 2),
// as merged from a facts file.
FactTable PositionFacts(int combination);
