#pragma once
// Counts the heap allocations the process makes, so a benchmark can report how many one
// iteration needs. The counter replaces the global operator new of the benchmark executable.

#include <cstdint>

std::uint64_t AllocationCount();
