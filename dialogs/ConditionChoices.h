#pragma once
// What the condition picker offers from a condition catalogue, and how a pick leaves it. Texts
// compare exactly: letter case and blanks count, nothing is trimmed.

#include "runtime/Tables.h"

#include <string>
#include <vector>

// The distinct cluster names [0] of the catalogue, in order of first appearance.
std::vector<std::string> CatalogClusters(const ConditionCatalog& catalog);

// The distinct condition names [1] of the rows of the cluster, in order of first appearance.
std::vector<std::string> CatalogConditions(const ConditionCatalog& catalog,
                                           const std::string& cluster);

// The distinct values [2] of the rows of the condition, of every cluster, in order of first
// appearance; a value that begins with "&" is not offered (the empty value is).
std::vector<std::string> CatalogValues(const ConditionCatalog& catalog,
                                       const std::string& condition);

// Erases every row of the condition whose flag [3] is not exactly "1", in every cluster.
void WithdrawCondition(ConditionCatalog& catalog, const std::string& condition);
