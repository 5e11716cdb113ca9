#pragma once
// The sequence of one consultation, without any window: the Run command's run (start time,
// data file, fact-file merge, the passes, write-back, solution lines, end time), the timed
// repeat mode's consultation, and the one classification of a failure that escapes either.
// The callers show what it returns: the Run command its message boxes and result window, the
// timed repeat mode its run log.

#include "knowledge/InferenceEngine.h"
#include "runtime/GoalVariable.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the main window hands a run: read from its fields once, at the start.
struct ConsultationChoice {
    std::string workDir;
    std::string dataFile; // "" reads no data file
    bool useFactFile = false;
    std::string factFile; // the facts file the path field names
};

struct ConsultationOutcome {
    // "Use Fact File" with an empty path: the run ended after the data file, before any pass.
    bool missingFactFile = false;
    std::vector<CGoalVariable> goals; // of the last pass
    bool stopped = false;             // a question was cancelled
    bool writeBackFailed = false;     // the chosen facts file could not be written
    bool solved = false;              // some goal has a value
    std::vector<std::string> lines;   // the solution lines, when solved
    // For the result window, when solved: the goal names and the facts file it works on.
    std::vector<std::string> goalNames;
    std::string resultFactFile;
};

// One run of the Run command, in steps that the window separates with what it shows.
class ConsultationRun {
public:
    // Records the start (g_tStart, g_dwStartTicks) and clears g_bFactsEdited.
    ConsultationRun();

    // Empties g_facts and g_nameList, gives the engine the working folder, reads the data file,
    // then either refuses the empty facts-file path (missingFactFile) or runs the passes (the
    // asking pass, or with "Use Fact File" the merged file from the facts-only pass; again while
    // facts were edited) and writes the facts back to the chosen file.
    void Consult(const ConsultationChoice& choice);

    // After Consult: the end hook, then OnConsultationStopped for a cancelled question, else the
    // solution lines, which set `status` (see SolutionLines.h); "" when solved.
    void Conclude(std::string& status);

    // After a Conclude that solved, once the status is shown: OnSolutionFound, then the end
    // (g_tEnd, g_dwEndTicks), the goal names and the result window's facts file.
    void RecordSolution();

    const ConsultationOutcome& Outcome() const { return m_outcome; }

private:
    ConsultationChoice m_choice;
    CInferenceEngine m_engine;
    ConsultationOutcome m_outcome;
};

// The timed repeat mode's consultation: from an empty facts table, no data file and no facts
// file, the engine's Run once. Unless a question was cancelled (OnConsultationStopped), the
// solution lines of the run log or "No Rules are satisfied" are appended to `log` as each goal
// is handled, and OnSolutionFound follows when a goal had a value. Returns goals, stopped and
// solved.
ConsultationOutcome RunTimedConsultation(const std::string& workDir, std::vector<std::string>& log);

// A failure that escaped a consultation, as both callers handle it.
struct ConsultationFailure {
    void (*hook)();     // OnUserCodeFailure for an int, else OnConsultationFailed
    std::string reason; // "User Code Failure", the text, the description or "Unspecified Error"
    bool userCode;      // an int: the Run command reports nothing
    int exitStatus;     // 1, or 0 for the empty text (the deliberate silent abandon)
};

// Runs `body`; a failure that escapes it is caught and classified, tried in this order: an int,
// a text (TextError), a platform error, anything else. Nothing when it returns normally.
std::optional<ConsultationFailure> GuardConsultation(const std::function<void()>& body);
