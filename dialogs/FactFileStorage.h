#pragma once
// The fact editor's storage, shared by every editor and by its source files: what the
// openers handed in, and the cell the in-cell editor last entered.

#include "runtime/Tables.h"

#include <string>
#include <vector>

extern std::string g_strFactFilePath;                // file mode's facts file
extern std::vector<std::string> g_factFileGoalNames; // what Clear Action removes
extern ConditionCatalog g_factFileCatalog;           // what Add offers
extern FactTable g_factFileFacts;                    // memory mode's facts
extern int g_nFactFileRow;                           // the cell last entered
extern int g_nFactFileCol;
