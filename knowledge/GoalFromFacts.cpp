/*
 * Fills a goal with one value per fact found under its name, then passes that name to the
 * explanation, even when no fact was found.
 */
#include "knowledge/GoalFromFacts.h"

#include "runtime/Explanation.h"
#include "runtime/FactTable.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeState.h"

void TakeGoalFromFacts(CGoalVariable& goal, const std::string& goalName) {
    const FactTable facts = FindFacts(goalName);
    goal.SetName(goalName);
    for (const FactRow& fact : facts) {
        // Only the leading whole number counts: "80.5" gives 80, and text without leading digits
        // gives 0.
        const double cnf = ReadLong(FactField(fact, 1));
        goal.AddValues({FactFieldText(fact, 0)}, cnf);
    }
    g_strExplainSource = goalName;
    ExplainFactFromFile(g_strExplainSource);
}
