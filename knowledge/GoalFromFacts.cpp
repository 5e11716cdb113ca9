#include "GoalFromFacts.h"

#include "Explanation.h"
#include "FactTable.h"
#include "Numbers.h"
#include "RuntimeState.h"

void TakeGoalFromFacts(CGoalVariable& goal, const std::string& goalName) {
    const FactTable facts = FindFacts(goalName);
    goal.SetName(goalName);
    for (const FactRow& fact : facts) {
        const double cnf = ReadLong(FactField(fact, 1));
        goal.AddValues({FactField(fact, 0)}, cnf);
    }
    g_strExplainSource = goalName;
    ExplainFactFromFile(g_strExplainSource);
}
