#pragma once
// A position that the first rule decides "Safe": as a facts file, and as the answers to the
// seven questions.

#include "support/ScriptedAsker.h"

#include <string>

inline const std::string kSafeFactsFile = "King2Knight$1$100$EndGame\n"
                                          "King2Rook$1$100$EndGame\n"
                                          "Knight2WKing$1$100$EndGame\n"
                                          "KRKInLine$FALSE$100$EndGame\n"
                                          "Rook2WKing$1$100$EndGame\n"
                                          "RookOnKing$FALSE$100$EndGame\n"
                                          "RookOnKnight$FALSE$100$EndGame\n";

inline void AnswerSafe(ScriptedAsker& asker) {
    asker.Answer("King2Knight", "1")
        .Answer("King2Rook", "1")
        .Answer("Knight2WKing", "1")
        .Answer("KRKInLine", "FALSE")
        .Answer("Rook2WKing", "1")
        .Answer("RookOnKing", "FALSE")
        .Answer("RookOnKnight", "FALSE");
}
