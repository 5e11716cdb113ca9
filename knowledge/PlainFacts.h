#pragma once
// The facts of a facts-only pass read in one walk over the table, for the common case where
// every attribute has exactly one fact of plain texts: a whole number for a distance, a label's
// own text for a yes/no attribute, a whole-number CNF. Such facts decide the goal without
// building and reading back value entries; anything else is left to the general acquisition.

#include "knowledge/EndGameKnowledge.h"
#include "runtime/Tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Set by ReadPlainFacts; left unset otherwise, as it is made on every evaluation.
struct PlainFact {
    std::size_t row;         // its index in the table
    std::string_view value;  // field [1], into the row
    std::string_view cnf;    // field [2], into the row
    std::string_view source; // field [4], into the row ("" when it has none)
    std::int32_t number;     // the value as atoi reads it
    double cnfNumber;        // the CNF text as atof reads it
    std::uint8_t label;      // the one label of the attribute that the value meets
};

// In the order of kEndGameAttributes.
using PlainFacts = std::array<PlainFact, kAttributeCount>;

// True, with each attribute's fact, when every attribute has exactly one row in the facts (its
// field [0] exactly the attribute's name, nothing to trim) whose value and CNF text are plain
// and whose value meets exactly one label, and no row names the goal. False in every other
// case, such as a row whose trimmed name is an attribute's but with blanks around it, a second
// row of one attribute, a value or CNF text that is not plain, or a row of the goal.
bool ReadPlainFacts(const FactTable& facts, PlainFacts& read);
