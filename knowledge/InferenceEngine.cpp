#include "knowledge/InferenceEngine.h"

#include "knowledge/EndGameKnowledge.h"
#include "knowledge/GoalFromFacts.h"
#include "knowledge/RuleCluster.h"
#include "runtime/Explanation.h"
#include "runtime/FactTable.h"
#include "runtime/FactsFile.h"
#include "runtime/FileWrite.h"
#include "runtime/HookObserver.h"
#include "runtime/Paths.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/WorkFiles.h"

#include <algorithm>
#include <optional>
#include <utility>

// COM initialisation around each pass has no counterpart on this platform: nothing a pass does
// needs it.

namespace {

// Writes the facts table, without its source texts, to the path; then closes the trail with
// the overall CNF and writes it to Explanation.dat in the working folder.
void WriteConsultationFiles(const std::string& factsPath) {
    // Both files usually share the working folder: it is flushed once, after both renames.
    const FolderFlushBatch flushFoldersOnce;
    WriteTableFileWithoutSources(factsPath, g_facts);
    g_strExplainLine = "\nOverall CNF is ";
    g_dExplainCnf = g_dOverallCnf;
    AddExplanationLine(g_strExplainLine, g_dExplainCnf, g_strNoSource);
    WriteExplanationFile(JoinPath(g_strWorkDir, kExplanationFileName), g_explanation);
}

} // namespace

void CInferenceEngine::SetFactsPath(std::string path) {
    m_strFactsPath = std::move(path);
}

void CInferenceEngine::SetWorkDir(std::string folder) {
    g_strWorkDir = std::move(folder);
}

std::vector<std::string> CInferenceEngine::GetGoalNames() {
    g_goalNames.clear();
    g_goalNames.emplace_back(kEndGameGoal.name);
    return g_goalNames;
}

std::vector<CGoalVariable> CInferenceEngine::Run() {
    g_strExternalValue.clear();
    g_bAcquirePass = false;
    g_bStopRun = false;
    g_dOverallCnf = 100;
    OnConsultationStart();
    bool rulesEvaluated = false;
    if (g_bFactsEdited) {
        DropGoalFacts();
        g_bFactsEdited = false;
    }
    CRuleCluster cluster;
    std::vector<CGoalVariable> result;
    std::vector<std::string> concluded;
    // Plain facts hold no row of the goal: when they decide it, the table is not first walked
    // for one, which in a large table costs as much as the decision.
    if (std::optional<std::vector<CGoalVariable>> plain = cluster.EvaluatePlainFacts()) {
        result = std::move(*plain);
        concluded = result.front().GetValues();
        rulesEvaluated = true;
    } else if (IsFact(kEndGameGoal.name)) {
        CGoalVariable goal;
        TakeGoalFromFacts(goal, kEndGameGoal.name);
        result.push_back(std::move(goal));
    } else {
        result = cluster.EvaluateInGeneral();
        concluded = result.front().GetValues();
        rulesEvaluated = true;
    }
    if (rulesEvaluated && concluded.empty()) {
        g_bAcquirePass = true;
        result = RunAcquiringPass();
    } else {
        WriteConsultationFiles(m_strFactsPath.empty() ? JoinPath(g_strWorkDir, kFactsFileName)
                                                      : m_strFactsPath);
        g_explanation.clear();
    }
    return result;
}

std::vector<CGoalVariable> CInferenceEngine::RunAcquiringPass() {
    g_bStopRun = false;
    g_bAcquirePass = true;
    g_dOverallCnf = 100;
    g_strExternalValue.clear();
    CRuleCluster cluster;
    std::vector<CGoalVariable> result = cluster.Evaluate();
    if (!g_bFactsEdited) {
        WriteConsultationFiles(JoinPath(g_strWorkDir, kFactsFileName));
    }
    g_explanation.clear();
    return result;
}

void CInferenceEngine::DropGoalFacts() {
    const std::vector<std::string> goals = GetGoalNames();
    std::erase_if(g_facts, [&](const FactRow& row) {
        return std::find(goals.begin(), goals.end(), TrimView(FactField(row, 0))) != goals.end();
    });
}

void CInferenceEngine::OnConsultationStart() {
    NotifyHook("OnConsultationStart");
}

void CInferenceEngine::OnBeforeRun() {
    NotifyHook("OnBeforeRun");
}

void CInferenceEngine::OnConsultationEnd() {
    NotifyHook("OnConsultationEnd");
}

void OnRunFinished() {
    NotifyHook("OnRunFinished");
}
