#include "knowledge/RuleDecision.h"

#include "knowledge/LabelKinds.h"
#include "runtime/RuntimeState.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// A holding test lowers the premise only when the CNF it tested is lower, as the operators do.
double Lowered(double premise, double cnf) {
    return cnf < premise ? cnf : premise;
}

bool MakeTest(const CVariable& variable, const LabelTest& test) {
    switch (test.kind) {
    case LabelTestKind::AtMost:
        return variable <= test.number;
    case LabelTestKind::Above:
        return variable > test.number;
    case LabelTestKind::Equals:
        return variable == test.text;
    }
    return false;
}

// One bit per (attribute, label): bit attribute * kMaxLabels + label.
using LabelBits = std::uint32_t;
static_assert(kAttributeCount * kMaxLabels <= 32);

constexpr LabelBits LabelBit(std::size_t attribute, std::size_t label) {
    return LabelBits{1} << (attribute * kMaxLabels + label);
}

// The combination of one label per attribute as a mixed-radix number.
constexpr std::size_t kCombinationCount = [] {
    std::size_t count = 1;
    for (const AttributeDefinition& attribute : kEndGameAttributes) {
        count *= attribute.labels->count;
    }
    return count;
}();

template <class Labels> constexpr std::size_t CombinationOf(const Labels& labels) {
    std::size_t combination = 0;
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        combination = combination * kEndGameAttributes[a].labels->count + labels[a];
    }
    return combination;
}

// The labels each rule needs, compiled from the rule table.
struct CompiledRules {
    std::array<LabelBits, kDecidingRuleCount> needs{};
    // The first rule of each combination, kNoRule when the table has none.
    std::array<std::int16_t, kCombinationCount> firstOfCombination{};
};

constexpr CompiledRules Compile(const std::array<RuleDefinition, kDecidingRuleCount>& rules) {
    CompiledRules compiled;
    for (std::int16_t& first : compiled.firstOfCombination) {
        first = RuleDecision::kNoRule;
    }
    for (std::size_t r = rules.size(); r-- > 0;) {
        LabelBits needs = 0;
        for (std::size_t a = 0; a < kAttributeCount; ++a) {
            needs |= LabelBit(a, rules[r].labels[a]);
        }
        compiled.needs[r] = needs;
        // Walking backwards, the earliest rule of a combination is written last.
        compiled.firstOfCombination[CombinationOf(rules[r].labels)] = static_cast<std::int16_t>(r);
    }
    return compiled;
}

const CompiledRules& Compiled() {
    static const CompiledRules compiled = Compile(EndGameRules());
    return compiled;
}

using Outcomes = std::array<std::array<LabelOutcome, kMaxLabels>, kAttributeCount>;

// What the <= and > tests read of a record: its first entry's number and CNF.
struct FirstEntry {
    bool present = false;
    std::int32_t number = 0;
    double cnf = 0.0;
};

FirstEntry FirstOf(const ValueEntries& entries) {
    FirstEntry first;
    if (!entries.empty()) {
        const ValueEntries::Parts parts = entries[0];
        first = {true, parts.number, parts.cnf};
    }
    return first;
}

// Test T of label L of attribute A read straight from the entries, as its operator would make
// it: <= and > compare the first entry's number and lower the premise to its CNF when they hold;
// == of a plain text holds at the first entry whose trimmed value is the text, lowering the
// premise to that entry's CNF (only for records of the string or boolean type). The test is a
// constant, so it is laid out when compiled.
template <std::size_t A, std::size_t L, std::size_t T>
bool TestOnEntries(const ValueEntries& entries, const FirstEntry& first, double& premise) {
    constexpr LabelTest test = kEndGameAttributes[A].labels->labels[L].tests[T];
    if constexpr (test.kind == LabelTestKind::Equals) {
        constexpr std::string_view text =
            test.text != nullptr ? std::string_view(test.text) : std::string_view();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ValueEntries::Parts entry = entries[i];
            if (entry.trimmed == text) {
                premise = Lowered(premise, entry.cnf);
                return true;
            }
        }
        return false;
    } else {
        const bool holds =
            first.present && (test.kind == LabelTestKind::AtMost ? first.number <= test.number
                                                                 : first.number > test.number);
        if (holds) {
            premise = Lowered(premise, first.cnf);
        }
        return holds;
    }
}

// The label's outcome read straight from the entries: its tests in order, each only while the
// ones before it hold.
template <std::size_t A, std::size_t L>
LabelOutcome TestOnEntries(const ValueEntries& entries, const FirstEntry& first) {
    constexpr std::size_t kTests = kEndGameAttributes[A].labels->labels[L].testCount;
    double premise = 100.0;
    LabelOutcome outcome;
    outcome.holds = [&]<std::size_t... T>(std::index_sequence<T...>) {
        return (TestOnEntries<A, L, T>(entries, first, premise) && ...);
    }
    (std::make_index_sequence<kTests>{});
    outcome.premise = premise;
    return outcome;
}

// What the decision gathers from the labels' outcomes.
struct Gathered {
    Outcomes outcomes{};
    LabelBits holding = 0;
    bool oneLabelEach = true;
    bool noneForSome = false;
    std::array<std::size_t, kAttributeCount> single{};
};

// Every label of attribute A tested on its record, in label order.
template <std::size_t A> void TestAttribute(const CVariable& variable, Gathered& gathered) {
    constexpr std::size_t kCount = kEndGameAttributes[A].labels->count;
    const bool onEntries = TestsOnEntries(A, variable.GetType());
    const ValueEntries& entries = variable.GetEntries();
    const FirstEntry first = onEntries ? FirstOf(entries) : FirstEntry{};
    [&]<std::size_t... L>(std::index_sequence<L...>) {
        ((gathered.outcomes[A][L] =
              onEntries ? TestOnEntries<A, L>(entries, first)
                        : TestLabel(variable, kEndGameAttributes[A].labels->labels[L])),
         ...);
    }
    (std::make_index_sequence<kCount>{});
    std::size_t held = 0;
    for (std::size_t l = 0; l < kCount; ++l) {
        if (gathered.outcomes[A][l].holds) {
            gathered.holding |= LabelBit(A, l);
            gathered.single[A] = l;
            ++held;
        }
    }
    gathered.oneLabelEach = gathered.oneLabelEach && held == 1;
    gathered.noneForSome = gathered.noneForSome || held == 0;
}

// What the rule's tests, made in order until the first that fails, leave of a premise of 100.
double PremiseLeftBy(const RuleDefinition& rule, const Outcomes& outcomes) {
    double premise = 100.0;
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        const LabelOutcome& outcome = outcomes[a][rule.labels[a]];
        premise = Lowered(premise, outcome.premise);
        if (!outcome.holds) {
            break;
        }
    }
    return premise;
}

} // namespace

LabelOutcome TestLabel(const CVariable& variable, const ValueLabel& label) {
    const double saved = g_dPremiseCnf;
    g_dPremiseCnf = 100.0;
    LabelOutcome outcome;
    outcome.holds = true;
    for (std::size_t t = 0; t < label.testCount && outcome.holds; ++t) {
        outcome.holds = MakeTest(variable, label.tests[t]);
    }
    outcome.premise = g_dPremiseCnf;
    g_dPremiseCnf = saved;
    return outcome;
}

int FirstRuleOf(const std::array<std::uint8_t, kAttributeCount>& labels) {
    return Compiled().firstOfCombination[CombinationOf(labels)];
}

RuleDecision DecideRule(const std::array<CVariable, kAttributeCount>& variables) {
    const std::array<RuleDefinition, kDecidingRuleCount>& rules = EndGameRules();
    const CompiledRules& compiled = Compiled();

    Gathered gathered;
    [&]<std::size_t... A>(std::index_sequence<A...>) {
        (TestAttribute<A>(variables[A], gathered), ...);
    }
    (std::make_index_sequence<kAttributeCount>{});
    const Outcomes& outcomes = gathered.outcomes;
    const LabelBits holding = gathered.holding;
    const bool oneLabelEach = gathered.oneLabelEach;
    const bool noneForSome = gathered.noneForSome;
    const std::array<std::size_t, kAttributeCount>& single = gathered.single;

    RuleDecision decision;
    if (oneLabelEach) {
        decision.rule = compiled.firstOfCombination[CombinationOf(single)];
    } else if (!noneForSome) {
        // An attribute with several holding labels: the first rule whose labels all hold.
        for (std::size_t r = 0; r < rules.size(); ++r) {
            if ((compiled.needs[r] & holding) == compiled.needs[r]) {
                decision.rule = static_cast<int>(r);
                break;
            }
        }
    }
    const RuleDefinition& scanned = decision.rule == RuleDecision::kNoRule
                                        ? rules.back()
                                        : rules[static_cast<std::size_t>(decision.rule)];
    decision.premise = PremiseLeftBy(scanned, outcomes);
    return decision;
}
