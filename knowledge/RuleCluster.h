#pragma once
// The EndGame rule cluster: its seven attribute records, its goal record and the evaluation
// that decides the goal. Built fresh for every pass and evaluated once.

#include "knowledge/EndGameKnowledge.h"
#include "knowledge/PlainFacts.h"
#include "runtime/GoalVariable.h"
#include "runtime/Variable.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// The cluster's records. Members are destroyed in reverse order: the goal first, then the
// attributes from the last.
struct ClusterRecords {
    // In the order of kEndGameAttributes.
    std::array<CVariable, kAttributeCount> variables;
    CGoalVariable goal;
};

// A plain record: its fields are open, as every pass builds, evaluates and drops it at once.
class CRuleCluster {
public:
    CRuleCluster() = default;

    // Takes the goal from the facts when it is one; otherwise defines and acquires the
    // attributes (returning at once, with one unnamed goal record without values, when a
    // question was cancelled or facts were edited) and fires the first rule whose tests all
    // hold, recording its conclusion as a fact with its explanation lines and folding its CNF
    // into the overall CNF. In the asking pass a goal that no rule concluded takes its default
    // value. Returns one record per goal.
    std::vector<CGoalVariable> Evaluate();
    // Evaluate's shortcut alone: in the facts-only pass, the goal as the first rule that
    // plain facts meet concludes it; nothing when the facts are not plain or meet no rule.
    // Plain facts hold no row of the goal, so a goal given here is the one Evaluate gives.
    std::optional<std::vector<CGoalVariable>> EvaluatePlainFacts();
    // Evaluate without the shortcut for plain facts in the facts-only pass: every record
    // acquires its facts and the rules are decided on the records' entries. Gives what
    // Evaluate gives.
    std::vector<CGoalVariable> EvaluateInGeneral();

    // The conclusion CNF of a fired rule from the premise CNF and the rule's CNF (0..100),
    // mixing their product and their probabilistic sum by m_dMixFactor. Neither is clamped.
    double CombineCnf(double premiseCnf, double ruleCnf) const;

    // The records, built on first use: a facts-only pass that plain facts decide never needs
    // them, so it neither builds nor destroys them.
    ClusterRecords& Records();
    const ClusterRecords& Records() const;
    std::array<CVariable, kAttributeCount>& Variables() { return Records().variables; }
    const std::array<CVariable, kAttributeCount>& Variables() const { return Records().variables; }
    CGoalVariable& Goal() { return Records().goal; }
    const CGoalVariable& Goal() const { return Records().goal; }

    double m_dMixFactor = 0.5;
    bool m_bSpare = false; // read by nothing
    bool m_bNoRuleFired = true;

private:
    // Empty until Records() is first called, also on a const cluster (a reader then sees
    // records as the constructor would have built them); destroyed with the cluster. On the
    // heap rather than in place: a cluster that plain facts decide is then a few words to make,
    // where room for the records in place would be cleared on every construction.
    mutable std::unique_ptr<ClusterRecords> m_records;
    // Per attribute, the row of g_facts whose source text its explanation line shows, noted by
    // the facts-only acquisition; CVariable::kNoRow when it must be looked up.
    std::array<std::size_t, kAttributeCount> m_sourceRows = NoSourceRows();
    static constexpr std::array<std::size_t, kAttributeCount> NoSourceRows() {
        std::array<std::size_t, kAttributeCount> rows{};
        rows.fill(CVariable::kNoRow);
        return rows;
    }

    // The rule that fires in the facts-only pass on facts that give every attribute one plain
    // value, with its premise; RuleDecision::kNoRule, with nothing changed, when the facts are
    // not such or no rule fires on them.
    int DecidePlainFacts(PlainFacts& plain, double& premise) const;
    // Records the conclusion of that rule, its fact and its explanation lines as Fire does,
    // concluding into the goal record handed in; the cluster's own records stay undefined.
    void FirePlain(int rule, double premise, const PlainFacts& plain, CGoalVariable& goal);
    void Define();
    // False when the evaluation must end: a question was cancelled or facts were edited.
    bool AcquireAll();
    // noGoalFact: the caller knows that no row of g_facts is of the goal.
    void Fire(int rule, double premise, bool noGoalFact);
    // Splits g_strConclusionValues at g_strValueSeparator into the goal's values, leaving it
    // empty.
    static void AddConclusionValues(CGoalVariable& goal, double cnf);
    void TakeDefaultValue();
};
