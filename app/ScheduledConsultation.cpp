#include "app/ScheduledConsultation.h"

#include "app/ConsultationHooks.h"
#include "app/RunLog.h"
#include "app/RunLogSolutionLines.h"
#include "knowledge/InferenceEngine.h"
#include "platform/Clock.h"
#include "platform/ProcessEnd.h"
#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "runtime/RuntimeState.h"
#include "runtime/WorkFiles.h"

#include <string>
#include <vector>

namespace {

void Consult() {
    const std::string factsPath = JoinPath(g_pszWorkDir, kFactsFileName);
    g_facts.clear(); // nothing is loaded: every question is asked
    CInferenceEngine engine;
    engine.SetWorkDir(g_pszWorkDir);
    engine.SetFactsPath(factsPath);
    engine.OnConsultationStart();
    engine.OnBeforeRun();
    const std::vector<CGoalVariable> goals = engine.Run();
    engine.OnConsultationEnd();
    if (g_bStopRun) {
        OnConsultationStopped();
        return;
    }
    if (AppendRunLogSolutionLines(goals, g_runLog)) {
        OnSolutionFound();
    }
}

// The reason and the end time go into the log, the log into its file, and the program ends.
[[noreturn]] void EndFailedConsultation(void (*hook)(), const std::string& reason, int status) {
    hook();
    g_runLog.push_back(reason);
    g_runLog.push_back(EndTimeLine(CurrentTime()));
    WriteRunLog();
    EndProcess(status);
}

} // namespace

void RunScheduledConsultation() {
    try {
        Consult();
    } catch (int) {
        EndFailedConsultation(OnUserCodeFailure, "User Code Failure", 1);
    } catch (const TextError& error) {
        const std::string text = error.Text();
        EndFailedConsultation(OnConsultationFailed, text, text.empty() ? 0 : 1);
    } catch (const PlatformError& error) {
        EndFailedConsultation(OnConsultationFailed, error.Description(), 1);
    } catch (...) {
        EndFailedConsultation(OnConsultationFailed, "Unspecified Error", 1);
    }
}
