#include "knowledge/RuleCluster.h"

#include "knowledge/GoalFromFacts.h"
#include "knowledge/PlainFacts.h"
#include "knowledge/RuleDecision.h"
#include "knowledge/TrailLines.h"
#include "runtime/Explanation.h"
#include "runtime/FactTable.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The field of a fact row that holds its source text.
constexpr std::size_t kSourceField = 4;

// The definitions as the records take them, made once; every record refers to them.
struct PreparedAttribute {
    VariableDefinition definition;
    std::vector<std::string> labels;
    // Per label, the fired rule's explanation line up to its CNF: name + " is " + label +
    // " CNF ", the first attribute's after the empty line that opens the block.
    std::vector<std::string> explainPrefixes;
    std::vector<std::string> fullCnfPrefixes; // each explainPrefixes' text followed by "100"
    // The same prefixes in room of a fixed size, for the plain facts' lines, alone and
    // followed by the CNF 100.
    std::vector<PaddedText> paddedPrefixes;
    std::vector<PaddedText> paddedFullCnfPrefixes;
    // Per label, the whole line of a fact from the fact file with the CNF 100.
    std::vector<std::string> fullLinesFromFile;
};

// A conclusion of the rules and the goal's explanation line up to its CNF: goal name + " is " +
// conclusion + " CNF ", alone and followed by "100", in room of a fixed size.
struct PreparedConclusion {
    std::string text;
    std::string explainPrefix;
    std::string fullCnfPrefix;
    PaddedText paddedPrefix;
    PaddedText paddedFullCnfPrefix;
};

struct PreparedDefinitions {
    std::array<PreparedAttribute, kAttributeCount> attributes;
    std::string goalName;
    std::vector<std::string> goalValues;
    std::string clusterName = kEndGameCluster;
    std::string fromRules = kFromRules;
    // The rules' distinct conclusions, and per rule the index of its own among them.
    std::vector<PreparedConclusion> conclusions;
    std::vector<std::size_t> ruleConclusions;
};

void PrepareConclusions(PreparedDefinitions& prepared) {
    for (const RuleDefinition& rule : EndGameRules()) {
        std::size_t c = 0;
        while (c < prepared.conclusions.size() && prepared.conclusions[c].text != rule.conclusion) {
            ++c;
        }
        if (c == prepared.conclusions.size()) {
            PreparedConclusion& made = prepared.conclusions.emplace_back();
            made.text = rule.conclusion;
            made.explainPrefix = prepared.goalName + " is " + made.text + " CNF ";
            made.fullCnfPrefix = made.explainPrefix + ShownCnfOf(100.0);
        }
        prepared.ruleConclusions.push_back(c);
    }
    // Padded once the list has its last size: each refers to its texts.
    for (PreparedConclusion& conclusion : prepared.conclusions) {
        conclusion.paddedPrefix = PadText(conclusion.explainPrefix);
        conclusion.paddedFullCnfPrefix = PadText(conclusion.fullCnfPrefix);
    }
}

PreparedDefinitions Prepare() {
    PreparedDefinitions prepared;
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        const AttributeDefinition& d = kEndGameAttributes[a];
        PreparedAttribute& p = prepared.attributes[a];
        p.definition = {d.name, d.type, d.source,  d.multiValued, d.question,
                        d.min,  d.max,  d.cluster, d.pictureFile, d.helpFile};
        for (std::size_t l = 0; l < d.labels->count; ++l) {
            const std::string label = d.labels->labels[l].text;
            p.labels.push_back(label);
            p.explainPrefixes.push_back((a == 0 ? "\n" : "") + p.definition.name + " is " + label +
                                        " CNF ");
            p.fullCnfPrefixes.push_back(p.explainPrefixes.back() + ShownCnfOf(100.0));
            p.fullLinesFromFile.push_back(p.fullCnfPrefixes.back() + kFromFactFile + "\n");
        }
        // Padded once the lists have their last size: each refers to its text.
        for (std::size_t l = 0; l < d.labels->count; ++l) {
            p.paddedPrefixes.push_back(PadText(p.explainPrefixes[l]));
            p.paddedFullCnfPrefixes.push_back(PadText(p.fullCnfPrefixes[l]));
        }
    }
    prepared.goalName = kEndGameGoal.name;
    prepared.goalValues.assign(kEndGameGoal.allowedValues.begin(),
                               kEndGameGoal.allowedValues.end());
    PrepareConclusions(prepared);
    return prepared;
}

const PreparedDefinitions& Definitions() {
    static const PreparedDefinitions prepared = Prepare();
    return prepared;
}

const std::string& GoalName() {
    return Definitions().goalName;
}

// The texts of a conclusion CNF made from a whole-number premise of 0 to 100, as FullCnfText
// and ShownCnfOf write them, and per conclusion of the rules (in the order of
// PreparedDefinitions::conclusions) its goal entry, its fact row and its explanation line (which
// has no source text), made once per premise.
struct ConclusionTexts {
    double cnf = 0.0;
    std::string full;
    std::string shown;
    std::vector<std::string> entries;
    std::vector<FactRow> rows;
    std::vector<std::string> lines;
};
constexpr std::size_t kTabledPremises = 101;

const ConclusionTexts* TabledConclusion(double premise, double cnf) {
    static const std::array<ConclusionTexts, kTabledPremises> table = [] {
        std::array<ConclusionTexts, kTabledPremises> made{};
        const PreparedDefinitions& prepared = Definitions();
        const CRuleCluster cluster; // the mixing factor every cluster starts with
        for (std::size_t p = 0; p < kTabledPremises; ++p) {
            ConclusionTexts& texts = made[p];
            texts.cnf = cluster.CombineCnf(static_cast<double>(p), 100.0);
            texts.full = FullCnfText(texts.cnf);
            texts.shown = ShownCnfOf(texts.cnf);
            for (const PreparedConclusion& conclusion : prepared.conclusions) {
                texts.entries.push_back(MakeValueEntry(conclusion.text, texts.shown));
                texts.rows.push_back(FactRow{prepared.goalName, conclusion.text, texts.full,
                                             kEndGameCluster, kFromRules});
                texts.lines.push_back(conclusion.explainPrefix + texts.shown + "\n");
            }
        }
        return made;
    }();
    if (!(premise >= 0.0 && premise < static_cast<double>(kTabledPremises))) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(premise);
    const ConclusionTexts& texts = table[index];
    // Only the very same double has the tabled texts (another rule CNF or mixing factor).
    if (static_cast<double>(index) != premise ||
        std::bit_cast<std::uint64_t>(texts.cnf) != std::bit_cast<std::uint64_t>(cnf)) {
        return nullptr;
    }
    return &texts;
}

// Whether the text is the fact file's source text; a row read from the file views the one
// shared text, which is checked first.
bool IsFactFileSource(std::string_view source) {
    constexpr std::string_view kFactFile = kFromFactFile;
    return source.data() == kFactFile.data() || source == kFactFile;
}

// No two attributes have the same name, which lets the acquisition stop at a row's first record.
constexpr bool AttributeNamesDiffer() {
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            if (std::string_view(kEndGameAttributes[a].name) == kEndGameAttributes[b].name) {
                return false;
            }
        }
    }
    return true;
}
constexpr bool kAttributeNamesDiffer = AttributeNamesDiffer();

} // namespace

double CRuleCluster::CombineCnf(double premiseCnf, double ruleCnf) const {
    const double p = premiseCnf / 100;
    const double r = ruleCnf / 100;
    const double both = (1 - m_dMixFactor) * (p * r);
    const double either = ((p + r) - p * r) * m_dMixFactor;
    return (both + either) * 100;
}

ClusterRecords& CRuleCluster::Records() {
    return const_cast<ClusterRecords&>(std::as_const(*this).Records());
}

const ClusterRecords& CRuleCluster::Records() const {
    if (!m_records) {
        m_records = std::make_unique<ClusterRecords>();
    }
    return *m_records;
}

std::vector<CGoalVariable> CRuleCluster::Evaluate() {
    if (std::optional<std::vector<CGoalVariable>> result = EvaluatePlainFacts()) {
        return std::move(*result);
    }
    return EvaluateInGeneral();
}

std::optional<std::vector<CGoalVariable>> CRuleCluster::EvaluatePlainFacts() {
    if (g_bAcquirePass || g_bStopRun || g_bFactsEdited) {
        return std::nullopt;
    }
    PlainFacts plain;
    double premise = 100.0;
    const int rule = DecidePlainFacts(plain, premise);
    if (rule == RuleDecision::kNoRule) {
        return std::nullopt;
    }
    g_bRunRules = true;
    std::vector<CGoalVariable> result(1);
    FirePlain(rule, premise, plain, result.front());
    return result;
}

std::vector<CGoalVariable> CRuleCluster::EvaluateInGeneral() {
    g_bRunRules = true;
    std::vector<CGoalVariable> result(1);
    if (IsFact(GoalName())) {
        g_bRunRules = false;
    }
    if (!g_bRunRules) {
        TakeGoalFromFacts(Goal(), GoalName());
        result.front() = Goal();
        return result;
    }

    Define();
    if (!AcquireAll()) {
        return result;
    }
    const RuleDecision decision = DecideRule(Variables());
    g_dPremiseCnf = decision.premise;
    if (decision.rule != RuleDecision::kNoRule) {
        Fire(decision.rule, decision.premise, false);
    } else if (m_bNoRuleFired && g_bAcquirePass) {
        TakeDefaultValue();
    }
    result.front() = Goal();
    return result;
}

int CRuleCluster::DecidePlainFacts(PlainFacts& plain, double& premise) const {
    if (!ReadPlainFacts(g_facts, plain)) {
        return RuleDecision::kNoRule;
    }
    // Each attribute's one label holds, lowering the premise to its fact's CNF, so the rule of
    // that combination fires with the lowest of them as its premise.
    std::array<std::uint8_t, kAttributeCount> labels{};
    premise = 100.0;
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        labels[a] = plain[a].label;
        if (kEndGameAttributes[a].labels->labels[labels[a]].testCount > 0 &&
            plain[a].cnfNumber < premise) {
            premise = plain[a].cnfNumber;
        }
    }
    return FirstRuleOf(labels);
}

void CRuleCluster::FirePlain(int rule, double premise, const PlainFacts& plain,
                             CGoalVariable& goal) {
    // What Fire leaves behind, but in the goal record handed in: after this pass nothing reads
    // the cluster's records, so they are neither defined nor given the facts' entries.
    const RuleDefinition& fired = EndGameRules()[static_cast<std::size_t>(rule)];
    const PreparedDefinitions& prepared = Definitions();
    const std::size_t conclusionIndex = prepared.ruleConclusions[static_cast<std::size_t>(rule)];
    const PreparedConclusion& conclusion = prepared.conclusions[conclusionIndex];
    m_bNoRuleFired = false;
    const double cnf = CombineCnf(premise, fired.cnf);
    g_dPremiseCnf = premise;

    goal.Define(prepared.goalName, kEndGameGoal.type, kEndGameGoal.flag);
    goal.ShareAllowedValues(prepared.goalValues);
    // A tabled CNF has the conclusion's entry and fact row made already.
    const ConclusionTexts* tabled = TabledConclusion(premise, cnf);
    if (tabled != nullptr && !g_strValueSeparator.empty() &&
        conclusion.text.find(g_strValueSeparator) == std::string::npos) {
        goal.AddEntry(tabled->entries[conclusionIndex]);
        g_strConclusionValues.clear(); // as AddConclusionValues leaves it
    } else {
        g_strConclusionValues = conclusion.text;
        AddConclusionValues(goal, cnf);
    }
    g_dOverallCnf = MultiplyCnf(g_dOverallCnf, cnf);

    // One line per attribute with the label it met; a fact's value equals the label only for
    // a text label, and then the label's CNF is the fact's.
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        const std::size_t label = fired.labels[a];
        const PlainFact& fact = plain[a];
        const double shown =
            fact.value == prepared.attributes[a].labels[label] ? fact.cnfNumber : 100.0;
        const PreparedAttribute& attribute = prepared.attributes[a];
        if (shown == 100.0 && IsFactFileSource(fact.source)) {
            g_explanation.emplace_back(attribute.fullLinesFromFile[label]);
        } else {
            AppendPaddedLine(attribute.paddedPrefixes[label],
                             attribute.paddedFullCnfPrefixes[label], shown, fact.source);
        }
    }
    g_strConditionValue = prepared.attributes.back().labels[fired.labels.back()];
    g_strExplainSource = plain.back().source;

    // The conclusion's fact, as AddFact records it when no row is of the goal.
    g_strFactName = prepared.goalName;
    g_strFactValue = conclusion.text;
    g_strFactCluster = prepared.clusterName;
    g_strFactSource = prepared.fromRules;
    if (tabled != nullptr) {
        g_facts.push_back(tabled->rows[conclusionIndex]);
    } else {
        g_facts.push_back(FactRow{g_strFactName, g_strFactValue, FullCnfText(cnf), g_strFactCluster,
                                  g_strFactSource});
    }

    // The goal's line, and the scratch line as AddExplanationLine leaves it: the line itself.
    g_dExplainCnf = cnf;
    if (tabled != nullptr && g_strNoSource.empty()) {
        g_explanation.emplace_back(tabled->lines[conclusionIndex]);
    } else {
        AppendPaddedLine(conclusion.paddedPrefix, conclusion.paddedFullCnfPrefix, g_dExplainCnf,
                         g_strNoSource);
    }
    g_strExplainLine = g_explanation.back();
}

void CRuleCluster::Define() {
    const PreparedDefinitions& prepared = Definitions();
    ClusterRecords& records = Records();
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        const PreparedAttribute& p = prepared.attributes[a];
        records.variables[a].Define(p.definition);
        records.variables[a].ShareAllowedValues(p.labels);
    }
    records.goal.Define(prepared.goalName, kEndGameGoal.type, kEndGameGoal.flag);
    records.goal.ShareAllowedValues(prepared.goalValues);
}

bool CRuleCluster::AcquireAll() {
    // Taking facts sets no flag, so in the facts-only pass, unless a flag ends the evaluation
    // after the first record, every record takes its facts in one pass over them.
    if (!g_bAcquirePass && !g_bStopRun && !g_bFactsEdited) {
        CVariable::AcquireAllFromFacts(Variables(), m_sourceRows, kAttributeNamesDiffer);
        return true;
    }
    m_sourceRows.fill(CVariable::kNoRow); // asking may replace the facts
    for (CVariable& variable : Variables()) {
        variable.Acquire();
        if (g_bStopRun || g_bFactsEdited) {
            return false;
        }
    }
    return true;
}

void CRuleCluster::Fire(int rule, double premise, bool noGoalFact) {
    const RuleDefinition& fired = EndGameRules()[static_cast<std::size_t>(rule)];
    m_bNoRuleFired = false;
    const double cnf = CombineCnf(premise, fired.cnf);

    g_strConclusionValues = fired.conclusion;
    AddConclusionValues(Goal(), cnf);
    g_strFactName = GoalName();
    g_dOverallCnf = MultiplyCnf(g_dOverallCnf, cnf);
    g_strFactValue = fired.conclusion;
    g_strFactCluster = kEndGameCluster;
    g_strFactSource = kFromRules;
    if (noGoalFact) {
        // What AddFact does when no row is of the goal.
        g_facts.push_back(FactRow{g_strFactName, g_strFactValue, FullCnfText(cnf), g_strFactCluster,
                                  g_strFactSource});
    } else {
        AddFact(g_strFactName, g_strFactValue, cnf, g_strFactCluster, g_strFactSource);
    }

    // One line per attribute with the label it met, and where the attribute's fact came from.
    const PreparedDefinitions& prepared = Definitions();
    std::string_view source;
    for (std::size_t a = 0; a < kAttributeCount; ++a) {
        const PreparedAttribute& attribute = prepared.attributes[a];
        const std::size_t label = fired.labels[a];
        // Rows are only appended or have their CNF replaced since the acquisition noted them.
        source = m_sourceRows[a] != CVariable::kNoRow
                     ? FactField(g_facts[m_sourceRows[a]], kSourceField)
                     : FactSourceOf(Variables()[a].GetName());
        AppendExplanationLine(attribute.explainPrefixes[label],
                              Variables()[a].GetValueCnf(attribute.labels[label]), source);
    }
    // The scratch texts as the last attribute's line leaves them.
    const PreparedAttribute& last = prepared.attributes.back();
    g_strConditionValue = last.labels[fired.labels.back()];
    g_strExplainSource = source;
    g_strExplainLine = GoalName();
    g_strExplainLine += " is ";
    g_strExplainLine += fired.conclusion;
    g_strExplainLine += " CNF ";
    g_dExplainCnf = cnf;
    AddExplanationLine(g_strExplainLine, g_dExplainCnf, g_strNoSource);
}

void CRuleCluster::AddConclusionValues(CGoalVariable& goal, double cnf) {
    // A conclusion of one value needs no list of pieces.
    if (!g_strValueSeparator.empty() &&
        g_strConclusionValues.find(g_strValueSeparator) == std::string::npos) {
        goal.AddValue(g_strConclusionValues, cnf);
        g_strConclusionValues.clear();
        return;
    }
    goal.AddValues(SplitInPlace(g_strConclusionValues, g_strValueSeparator), cnf);
}

void CRuleCluster::TakeDefaultValue() {
    g_defaultValues.assign(kEndGameGoal.defaultValues.begin(), kEndGameGoal.defaultValues.end());
    Goal().AddValues(g_defaultValues, g_dDefaultCnf);
    g_strFactName = GoalName();
    g_strFactValue = g_defaultValues.front();
    g_strFactCluster = kEndGameCluster;
    g_strFactSource = kFromDefaultValue;
    AddFact(g_strFactName, g_strFactValue, g_dDefaultCnf, g_strFactCluster, g_strFactSource);
    g_strExplainLine = g_strFactName + " is " + g_strFactValue;
    AddExplanationLine(g_strExplainLine, g_dDefaultCnf, g_strFactSource);
}
