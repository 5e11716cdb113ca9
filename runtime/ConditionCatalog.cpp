/*
 * Builds a fixed list of condition rows and turns a facts table into a text report grouped by
 * cluster. For the report, the sorted distinct cluster names are collected first, then each
 * cluster's rows are searched for and removed one by one from a working copy. The caller's table
 * therefore stays as it is, and rows keep their table order within a cluster. External variables
 * are left out of the names and drained last.
 */
#include "runtime/ConditionCatalog.h"

#include "runtime/FactTable.h"
#include "runtime/Values.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace {

const std::string kCluster = "EndGame";
// Counted from 0: the cluster is a row's fourth field, after the three that the report prints.
constexpr int kClusterColumn = 3;

// Appends one row per value of the attribute, none of them kept on offer after a pick.
void AddConditions(ConditionCatalog& catalog, const std::string& name,
                   std::initializer_list<const char*> values) {
    for (const char* value : values) {
        catalog.push_back({kCluster, name, value, "0"});
    }
}

// Removes the first row of the copy whose cluster is the name, giving it; false when none.
bool TakeRowOfCluster(FactTable& rows, const std::string& cluster, FactRow& taken) {
    const int index = FindRow(rows, cluster, kClusterColumn);
    if (index < 0) {
        return false;
    }
    // The row is moved out before the erase, which shifts the later rows down and leaves the index
    // naming another row.
    taken = std::move(rows[static_cast<std::size_t>(index)]);
    rows.erase(rows.begin() + index);
    return true;
}

} // namespace

ConditionCatalog GetConditionCatalog() {
    ConditionCatalog catalog;
    // A distance is typed, so each has rows with an empty value, one per range of the rules.
    AddConditions(catalog, "King2Knight", {"", "", ""});
    AddConditions(catalog, "King2Rook", {"", "", ""});
    AddConditions(catalog, "Knight2WKing", {"", "", ""});
    AddConditions(catalog, "KRKInLine", {"FALSE", "TRUE"});
    AddConditions(catalog, "Rook2WKing", {"", "", ""});
    AddConditions(catalog, "RookOnKing", {"FALSE", "TRUE"});
    AddConditions(catalog, "RookOnKnight", {"FALSE", "TRUE"});
    return catalog;
}

int FindRow(const FactTable& rows, const std::string& text, int column) {
    // Cast to an unsigned index, -1 would lie past every row's end, read as a missing field and
    // match an empty text in the first row.
    if (column < 0) {
        return -1;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (FactField(rows[i], static_cast<std::size_t>(column)) == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SortUnique(std::vector<std::string>& list) {
    std::sort(list.begin(), list.end());
    // std::unique drops only neighbouring duplicates, so the sort must come first: b, a, b becomes
    // a, b, b and then a, b.
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

std::vector<std::string> CollectClusterNames(const FactTable& rows) {
    std::vector<std::string> names;
    for (const FactRow& row : rows) {
        // A row with fewer than four fields gives the empty name, which sorts first and gets a
        // group of its own.
        const std::string_view cluster = FactField(row, kClusterColumn);
        if (cluster != kExtVarMarker) {
            names.emplace_back(cluster);
        }
    }
    SortUnique(names);
    return names;
}

std::string FormatConditionReport(const FactTable& rows) {
    FactTable remaining = rows;
    std::string report;
    FactRow row;
    for (const std::string& cluster : CollectClusterNames(remaining)) {
        report += "Cluster Name : " + cluster + "\n";
        // Each pass removes a row, so the loop ends. With clusters A, B, A, the first name takes
        // index 0, then index 1 (formerly 2), and leaves B.
        while (TakeRowOfCluster(remaining, cluster, row)) {
            report += "Condition Name\t: " + FactFieldText(row, 0) + "\n";
            report += "Condition Value : " + FactFieldText(row, 1) + "\n";
            report += "Cnf\t: " + FactFieldText(row, 2) + "\n\n";
        }
        report += "\n";
    }
    report += "\n\n";
    bool first = true;
    // Only external variables are left by now, since the loop above drained every other cluster
    // name.
    while (TakeRowOfCluster(remaining, kExtVarMarker, row)) {
        if (first) {
            report += "External variables\n";
            first = false;
        }
        report += "Name\t: " + FactFieldText(row, 0) + "\n";
        report += "Value\t: " + FactFieldText(row, 1) + "\n";
    }
    return report;
}
