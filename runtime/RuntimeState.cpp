/*
 * Holds the one definition of each runtime global and a function that puts them back to their
 * start values. Every mutable variable appears twice, once defined and once in ResetRuntimeState,
 * so a new one needs both lines or its value carries over from one fixture to the next. Nothing
 * here locks, so a reset must not run while another thread uses the state.
 */
#include "runtime/RuntimeState.h"

namespace {
// The initial values that are not empty, zero or false; the definitions and the reset share them.
constexpr char kValueSeparator[] = ";";
constexpr char kProjectName[] = "Kelvaroth";
constexpr double kCertain = 100.0;
} // namespace

// Built in this order at start-up; nothing in their construction depends on another.
std::vector<std::string> g_runLog;
FactTable g_facts;
std::string g_strExternalValue;
ExplanationList g_explanation;
std::vector<std::string> g_nameList;
std::string g_strExplainLine;
std::string g_strExplainSource;
// Const, hence absent from the reset: it stays empty for the whole process.
const std::string g_strNoSource;
std::string g_strFactSource;
std::string g_strConditionValue;
std::string g_strConclusionValues;
std::string g_strValueSeparator = kValueSeparator;
std::string g_strFactName;
std::string g_strFactValue;
std::string g_strFactCluster;
std::string g_strWorkDir;
std::vector<std::string> g_goalNames;
std::string g_strProjectName = kProjectName;
std::vector<std::string> g_defaultValues;
std::string g_strDataFile;

bool g_bFactFileUi = true;
bool g_bExplanationUi = true;
bool g_bAcquirePass = true;
double g_dDefaultCnf = kCertain;
double g_dOverallCnf = kCertain;
bool g_bRunRules = true;
double g_dPremiseCnf = 0.0;
double g_dExplainCnf = 0.0;
// A separate string from g_strWorkDir: setting or clearing one leaves the other as it was.
std::string g_pszWorkDir;
bool g_bStopRun = false;
bool g_bFactsEdited = false;
std::time_t g_tStart = 0;
std::time_t g_tEnd = 0;
std::uint32_t g_dwStartTicks = 0;
std::uint32_t g_dwEndTicks = 0;
bool g_bScheduledMode = false;
int g_nRunIntervalMinutes = 0;
bool g_bErrorsToFile = false;

// Askers set through SetQuestionAsker or SetExternalVariableAsker stay installed across this call.
void ResetRuntimeState() {
    g_runLog.clear();
    // Clearing destroys the rows, so references and iterators into them are invalid afterwards.
    g_facts.clear();
    g_strExternalValue.clear();
    g_explanation.clear();
    g_nameList.clear();
    g_strExplainLine.clear();
    g_strExplainSource.clear();
    g_strFactSource.clear();
    g_strConditionValue.clear();
    g_strConclusionValues.clear();
    // Assigned, since clear() would leave an empty separator, with which Split returns the text
    // whole.
    g_strValueSeparator = kValueSeparator;
    g_strFactName.clear();
    g_strFactValue.clear();
    g_strFactCluster.clear();
    g_strWorkDir.clear();
    g_goalNames.clear();
    g_strProjectName = kProjectName;
    g_defaultValues.clear();
    g_strDataFile.clear();

    g_bFactFileUi = true;
    g_bExplanationUi = true;
    g_bAcquirePass = true;
    g_dDefaultCnf = kCertain;
    g_dOverallCnf = kCertain;
    g_bRunRules = true;
    g_dPremiseCnf = 0.0;
    g_dExplainCnf = 0.0;
    g_pszWorkDir.clear();
    g_bStopRun = false;
    g_bFactsEdited = false;
    g_tStart = 0;
    g_tEnd = 0;
    g_dwStartTicks = 0;
    g_dwEndTicks = 0;
    g_bScheduledMode = false;
    g_nRunIntervalMinutes = 0;
    g_bErrorsToFile = false;
}
