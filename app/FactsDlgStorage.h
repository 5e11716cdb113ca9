#pragma once
// The storage of the question dialog shared by all its instances and its source files.
// Constructed empty at program start; each object keeps its content until it is replaced.

#include "runtime/Tables.h"

#include <QString>

namespace factsdlg {
QString& MinDate(); // the lower bound of the last date question, as text
QString& MaxDate(); // its upper bound
FactTable& Facts();
ExplanationList& Explanation();
ConditionCatalog& Catalog();
} // namespace factsdlg
