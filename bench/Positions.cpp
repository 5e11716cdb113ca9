/*
 * Turns a position's number into the fact rows a consultation reads.
 */
#include "Positions.h"

#include "support/PositionLabels.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

// The order must match the labels and kPositionRadix, which are read by the same index.
const std::array<const char*, 7> kNames = {"King2Knight", "King2Rook",  "Knight2WKing", "KRKInLine",
                                           "Rook2WKing",  "RookOnKing", "RookOnKnight"};

} // namespace

FactTable PositionFacts(int combination) {
    const std::array<int, 7> labels = PositionLabels(combination);
    FactTable facts;
    for (std::size_t a = 0; a < kNames.size(); ++a) {
        // Two-way attributes become TRUE or FALSE, the others count from 1: labels 2,1,1,1,1,0,0
        // give 3,2,2,TRUE,2,FALSE,FALSE.
        const std::string value =
            kPositionRadix[a] == 2 ? (labels[a] ? "TRUE" : "FALSE") : std::to_string(labels[a] + 1);
        facts.push_back({kNames[a], value, "100", "EndGame", " from the Fact File"});
    }
    return facts;
}
