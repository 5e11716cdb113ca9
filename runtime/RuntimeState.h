#pragma once
// Process-wide state of a consultation: working memory, scratch texts, CNF accumulators,
// run flags, paths and the last run's times. Exactly one of each per process.

#include "runtime/Tables.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

extern std::vector<std::string> g_runLog;
extern FactTable g_facts;
extern std::string g_strExternalValue;
extern ExplanationList g_explanation;
extern std::vector<std::string> g_nameList;
extern std::string g_strExplainLine;
extern std::string g_strExplainSource;
extern const std::string g_strNoSource;
extern std::string g_strFactSource;
extern std::string g_strConditionValue;
extern std::string g_strConclusionValues;
extern std::string g_strValueSeparator;
extern std::string g_strFactName;
extern std::string g_strFactValue;
extern std::string g_strFactCluster;
extern std::string g_strWorkDir;
extern std::vector<std::string> g_goalNames;
extern std::string g_strProjectName;
extern std::vector<std::string> g_defaultValues;
extern std::string g_strDataFile;

extern bool g_bFactFileUi;
extern bool g_bExplanationUi;
extern bool g_bAcquirePass;
extern double g_dDefaultCnf;
extern double g_dOverallCnf;
extern bool g_bRunRules;
extern double g_dPremiseCnf;
extern double g_dExplainCnf;
// The working folder, recorded once when the main window opens; empty until then.
extern std::string g_pszWorkDir;
extern bool g_bStopRun;
extern bool g_bFactsEdited;
extern std::time_t g_tStart;
extern std::time_t g_tEnd;
extern std::uint32_t g_dwStartTicks;
extern std::uint32_t g_dwEndTicks;
extern bool g_bScheduledMode;
extern int g_nRunIntervalMinutes;
extern bool g_bErrorsToFile;

// Puts every object above back to its initial value (for test fixtures).
void ResetRuntimeState();
