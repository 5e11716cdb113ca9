#pragma once
// The rule table of the EndGame cluster: every rule that can decide, in table order.

#include "knowledge/EndGameKnowledge.h"

#include <array>
#include <cstddef>
#include <cstdint>

// One rule: for each attribute, the index of its value label in the attribute's label set;
// the conclusion text (several values would be joined by ";") and the rule's own CNF.
struct RuleDefinition {
    int number; // the rule's place in the full table
    std::array<std::uint8_t, kAttributeCount> labels;
    const char* conclusion;
    double cnf;
};

inline constexpr std::size_t kDecidingRuleCount = 648;

// The deciding rules in table order. The evaluation fires the first whose labels all hold.
const std::array<RuleDefinition, kDecidingRuleCount>& EndGameRules();
