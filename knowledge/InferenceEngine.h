#pragma once
// Runs the consultations of the knowledge base: the facts-only pass, which hands over to the
// asking pass when the facts conclude nothing, and the asking pass. The pass that ends a
// consultation writes the facts file and Explanation.dat; each returns the goal records.

#include "runtime/GoalVariable.h"

#include <string>
#include <vector>

class CInferenceEngine {
public:
    // The facts file that Run writes when its facts-only pass ends the consultation; empty
    // stands for Facts.cnf in the working folder.
    void SetFactsPath(std::string path);
    // The working folder of the runtime (g_strWorkDir): where Facts.cnf of the asking pass and
    // Explanation.dat go.
    void SetWorkDir(std::string folder);
    // Rebuilds g_goalNames as the knowledge base's goal names and returns a copy.
    std::vector<std::string> GetGoalNames();

    // One consultation beginning with the facts-only pass. When facts were edited since the
    // last pass (g_bFactsEdited), the goal's facts are dropped first and the flag is cleared.
    std::vector<CGoalVariable> Run();
    // The asking pass: asks what no fact answers. Unless facts were edited during it, it writes
    // Facts.cnf in the working folder and Explanation.dat; the trail is emptied either way.
    std::vector<CGoalVariable> RunAcquiringPass();
    // Removes every fact of a goal from g_facts; the other rows keep their order.
    void DropGoalFacts();

    // Customisation hooks, empty in this program.
    void OnConsultationStart();
    void OnBeforeRun();
    void OnConsultationEnd();

private:
    std::string m_strFactsPath;
};

// Customisation hook called as the last step of the main window's Run; empty.
void OnRunFinished();
