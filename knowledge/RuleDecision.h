#pragma once
// Which rule of the EndGame table fires on the attributes' current values, and with what
// premise, decided as the sequential scan of the table would: rule by rule in table order,
// each rule's tests in attribute and label order through the attribute records' operators,
// the first rule whose tests all hold firing.
//
// Every rule tests every attribute, so whether a rule holds depends only on which labels hold;
// each label is therefore tested once, with its effect on the premise captured, and the first
// rule whose labels all hold is looked up in tables compiled from the rule table.

#include "knowledge/EndGameRules.h"
#include "runtime/Variable.h"

#include <array>
#include <cstdint>

// What a label's tests, made in order from a premise of 100 until the first that fails, did.
struct LabelOutcome {
    bool holds = false;
    double premise = 100.0; // what the tests made left of a premise of 100
};

// Makes the label's tests on the record; g_dPremiseCnf is as it was afterwards.
LabelOutcome TestLabel(const CVariable& variable, const ValueLabel& label);

struct RuleDecision {
    // Index into EndGameRules() of the rule that fires; kNoRule when none does.
    int rule = kNoRule;
    // g_dPremiseCnf as the scan leaves it: the fired rule's premise, or, when no rule fires,
    // what the tests of the last rule made before the first that failed left of 100.
    double premise = 100.0;

    static constexpr int kNoRule = -1;
};

// The first rule of the table whose labels are these, one per attribute; kNoRule when none is.
int FirstRuleOf(const std::array<std::uint8_t, kAttributeCount>& labels);

RuleDecision DecideRule(const std::array<CVariable, kAttributeCount>& variables);
