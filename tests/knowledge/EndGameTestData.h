#pragma once
// Facts of EndGame positions for the knowledge tests.

#include "runtime/Tables.h"

#include <array>
#include <cstddef>
#include <string>

inline const std::array<std::string, 7> kAttributeNames = {
    "King2Knight", "King2Rook",  "Knight2WKing", "KRKInLine",
    "Rook2WKing",  "RookOnKing", "RookOnKnight"};

// One fact per attribute, in attribute order, with the given values and CNF texts.
inline FactTable PositionFacts(const std::array<std::string, 7>& values,
                               const std::array<std::string, 7>& cnfs = {"100", "100", "100", "100",
                                                                         "100", "100", "100"}) {
    FactTable facts;
    for (std::size_t a = 0; a < values.size(); ++a) {
        facts.push_back({kAttributeNames[a], values[a], cnfs[a], "EndGame", " from the User"});
    }
    return facts;
}
