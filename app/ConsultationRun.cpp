/*
 * Carries a consultation from loading facts through the engine's passes to its solution lines, and
 * turns escaping exceptions into a value. A ConsultationRun is used in the order Consult,
 * Conclude, RecordSolution, each step adding to the one outcome, while RunTimedConsultation does a
 * shorter sequence in a single call. Both work on the process-wide fact table and flags, so two
 * runs must not overlap.
 */
#include "app/ConsultationRun.h"

#include "app/ConsultationHooks.h"
#include "app/RunLogSolutionLines.h"
#include "app/SolutionLines.h"
#include "platform/Clock.h"
#include "runtime/DataFile.h"
#include "runtime/Errors.h"
#include "runtime/FactsFile.h"
#include "runtime/Paths.h"
#include "runtime/RuntimeState.h"
#include "runtime/WorkFiles.h"

#include <utility>

namespace {

// The engine's Run after the two start hooks, as the timed modes run it.
std::vector<CGoalVariable> RunWithStartHooks(CInferenceEngine& engine) {
    engine.OnConsultationStart();
    engine.OnBeforeRun();
    return engine.Run();
}

// The end hook, then the stop hook when a question was cancelled; true when it was.
bool EndPasses(CInferenceEngine& engine) {
    engine.OnConsultationEnd();
    // Read after the end hook, so a stop flag changed by that hook still counts.
    if (g_bStopRun) {
        OnConsultationStopped();
        return true;
    }
    return false;
}

} // namespace

// The edited flag must start false: Consult repeats the run while it is set, and a leftover from
// an earlier run would add a pass.
ConsultationRun::ConsultationRun() {
    g_tStart = CurrentTime();
    g_dwStartTicks = TickCount();
    g_bFactsEdited = false;
}

void ConsultationRun::Consult(const ConsultationChoice& choice) {
    m_choice = choice;
    g_facts.clear();
    g_nameList.clear();
    m_engine.SetWorkDir(m_choice.workDir);
    if (!m_choice.dataFile.empty()) {
        ScanExternalSources(m_choice.dataFile);
        g_facts = ReadDataFile(m_choice.dataFile);
    }

    std::vector<CGoalVariable>& goals = m_outcome.goals;
    if (!m_choice.useFactFile) {
        if (g_bScheduledMode) {
            goals = RunWithStartHooks(m_engine);
        } else {
            m_engine.OnConsultationStart();
            // Set after the start hook, so it replaces a value the hook may have given.
            g_dOverallCnf = 100;
            goals = m_engine.RunAcquiringPass();
        }
    } else {
        if (m_choice.factFile.empty()) {
            // The goals are still empty here and nothing is written back; the caller must check
            // this flag before going on to Conclude.
            m_outcome.missingFactFile = true;
            return;
        }
        m_engine.SetFactsPath(m_choice.factFile);
        // Merged after the data file was read, so g_facts already holds that file's facts.
        MergeFactsFromFile(m_choice.factFile);
        goals = m_engine.Run();
    }
    // Facts edited in a question: run again on the edited facts, facts-only pass first.
    while (g_bFactsEdited) {
        // The loop itself never resets the flag; it relies on Run to leave it false once no more
        // facts are edited.
        goals = m_engine.Run();
    }

    if (m_choice.useFactFile) {
        // A cancelled question does not prevent this write, since the stop flag is looked at only
        // in Conclude.
        m_outcome.writeBackFailed = !WriteTableFileWithoutSources(m_choice.factFile, g_facts);
    }
}

// A cancelled run returns before the status is touched. An unsolved one keeps the text that
// FormatSolutionLines left there.
void ConsultationRun::Conclude(std::string& status) {
    m_outcome.stopped = EndPasses(m_engine);
    if (m_outcome.stopped) {
        return;
    }
    m_outcome.solved = FormatSolutionLines(m_outcome.goals, m_outcome.lines, status);
    if (!m_outcome.solved) {
        return;
    }
    status.clear();
}

// The end time is taken after OnSolutionFound, so the measured span includes that hook.
void ConsultationRun::RecordSolution() {
    OnSolutionFound();
    g_tEnd = CurrentTime();
    g_dwEndTicks = TickCount();
    m_outcome.goalNames = m_engine.GetGoalNames();
    m_outcome.resultFactFile =
        m_choice.useFactFile ? m_choice.factFile : JoinPath(m_choice.workDir, kFactsFileName);
}

ConsultationOutcome RunTimedConsultation(const std::string& workDir,
                                         std::vector<std::string>& log) {
    ConsultationOutcome outcome;
    const std::string factsPath = JoinPath(workDir, kFactsFileName);
    g_facts.clear(); // nothing is loaded: every question is asked
    CInferenceEngine engine;
    engine.SetWorkDir(workDir);
    engine.SetFactsPath(factsPath);
    outcome.goals = RunWithStartHooks(engine);
    outcome.stopped = EndPasses(engine);
    if (outcome.stopped) {
        return outcome;
    }
    outcome.solved = AppendRunLogSolutionLines(outcome.goals, log);
    if (outcome.solved) {
        OnSolutionFound();
    }
    return outcome;
}

// The hook is only returned, not called, so the caller decides when it runs.
std::optional<ConsultationFailure> GuardConsultation(const std::function<void()>& body) {
    try {
        body();
    } catch (int) {
        return ConsultationFailure{OnUserCodeFailure, "User Code Failure", true, 1};
    } catch (const TextError& error) {
        std::string text = error.Text();
        // Worked out before the text is moved from in the next statement.
        const int status = text.empty() ? 0 : 1;
        return ConsultationFailure{OnConsultationFailed, std::move(text), false, status};
    } catch (const PlatformError& error) {
        return ConsultationFailure{OnConsultationFailed, error.Description(), false, 1};
    } catch (...) {
        return ConsultationFailure{OnConsultationFailed, "Unspecified Error", false, 1};
    }
    return std::nullopt;
}
