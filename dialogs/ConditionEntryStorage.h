#pragma once
// The condition picker's storage, shared by every instance and its source files. Built empty
// when the program starts; each list keeps what the last opening left until it is replaced.

#include "dialogs/ConditionEntry.h"

extern ConditionCatalog g_entryCatalog;  // the catalogue offered in the current opening
extern ConditionPicks g_entrySelections; // the picks of the current opening
extern FactTable g_entryFacts;           // the facts handed in; OK appends the picks
