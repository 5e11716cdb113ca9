#pragma once
// A goal that the facts already hold is taken from them instead of being concluded.

#include "runtime/GoalVariable.h"

#include <string>

// Names the record after the goal and gives it one value entry per fact of the goal, in table
// order, each with the fact's CNF text read as a whole number ("87.500000" gives 87); then
// explains the goal's first fact (one trail line, without a line break of its own).
void TakeGoalFromFacts(CGoalVariable& goal, const std::string& goalName);
