#pragma once
// The conditions offered to the user as facts, and a text report of a facts table grouped by
// cluster.

#include "runtime/Tables.h"

#include <cstddef>
#include <string>
#include <vector>

// Field [index] of the condition row, or "" when the row is shorter.
inline const std::string& ConditionField(const ConditionRow& row, std::size_t index) {
    static const std::string missing;
    return index < row.size() ? row[index] : missing;
}

// A new copy of the catalogue of the knowledge base's attributes: cluster, condition, value and
// the "keep offering after a pick" flag ("1") of every condition, in a fixed order.
ConditionCatalog GetConditionCatalog();

// Index of the first row whose field [column] equals the text exactly; -1 when none does. A
// field that a row lacks reads as "".
int FindRow(const FactTable& rows, const std::string& text, int column);

// Sorts the list byte-wise ascending and removes duplicates.
void SortUnique(std::vector<std::string>& list);

// The distinct cluster names [3] of the rows, sorted, without "&ExtVar&".
std::vector<std::string> CollectClusterNames(const FactTable& rows);

// The rows as a report: per cluster a "Cluster Name : " line and each of its rows' name, value
// and CNF; then two empty lines and the external variables ("&ExtVar&" rows), if any.
std::string FormatConditionReport(const FactTable& rows);
