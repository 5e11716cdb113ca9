#include "FactsFile.h"

#include "FactTable.h"
#include "FileWrite.h"
#include "RuntimeState.h"
#include "StringUtil.h"
#include "Values.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr std::size_t kName = 0;
constexpr std::size_t kCluster = 3;
constexpr std::size_t kMinimumFields = 4;

bool SameNameAndCluster(const FactRow& a, const FactRow& b) {
    return Trim(FactField(a, kName)) == Trim(FactField(b, kName)) &&
           Trim(FactField(a, kCluster)) == Trim(FactField(b, kCluster));
}

} // namespace

std::string FactsFileText(const FactTable& rows) {
    std::string text;
    for (const FactRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                text += '$';
            }
            text += row[i];
        }
        text += '\n';
    }
    return text;
}

bool WriteTableFile(const std::string& path, const FactTable& rows) {
    return ReplaceFileText(path, FactsFileText(rows));
}

FactTable ReadFactRows(std::istream& in) {
    FactTable rows;
    std::string line;
    while (ReadTextLine(in, line)) {
        if (Trim(line).empty()) {
            continue;
        }
        FactRow row = Split(line, "$");
        if (row.size() < kMinimumFields) {
            row.resize(kMinimumFields);
        }
        row.push_back(kFromFactFile);
        rows.push_back(std::move(row));
    }
    return rows;
}

FactTable ReadFactsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    return ReadFactRows(in);
}

void MergeFactRows(FactTable& table, const FactTable& rows) {
    for (const FactRow& row : rows) {
        std::erase_if(table, [&](const FactRow& old) { return SameNameAndCluster(old, row); });
    }
    table.insert(table.end(), rows.begin(), rows.end());
}

void MergeFactsFromFile(const std::string& path) {
    MergeFactRows(g_facts, ReadFactsFile(path));
}
