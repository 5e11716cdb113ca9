#pragma once
// The list types that hold the working memory and travel to and from the dialogs.

#include "runtime/ExplanationList.h"
#include "runtime/FactRow.h"

#include <string>
#include <vector>

// One fact: [0] name, [1] value, [2] CNF text, [3] cluster, [4] source text (rows can be
// shorter or longer; every access must be bounds-safe).
using FactTable = std::vector<FactRow>;

// One offered condition: [0] cluster, [1] condition name, [2] value, [3] multi-valued flag.
using ConditionRow = std::vector<std::string>;
using ConditionCatalog = std::vector<ConditionRow>;
