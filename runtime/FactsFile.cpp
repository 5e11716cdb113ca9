#include "runtime/FactsFile.h"

#include "runtime/FactTable.h"
#include "runtime/FileWrite.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

constexpr std::size_t kName = 0;
constexpr std::size_t kCluster = 3;
constexpr std::size_t kMinimumFields = 4;

// What a merge compares: the trimmed name and the trimmed cluster, as views into the row.
using RowKey = std::pair<std::string_view, std::string_view>;

RowKey KeyOf(const FactRow& row) {
    return {TrimView(FactField(row, kName)), TrimView(FactField(row, kCluster))};
}

struct RowKeyHash {
    std::size_t operator()(const RowKey& key) const {
        const std::size_t name = std::hash<std::string_view>()(key.first);
        const std::size_t cluster = std::hash<std::string_view>()(key.second);
        return name ^ (cluster + 0x9e3779b97f4a7c15u + (name << 6) + (name >> 2));
    }
};

} // namespace

bool BreaksFactRecord(std::string_view text) {
    return text.find_first_of("$\r\n") != std::string_view::npos;
}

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
        FactRow row = SplitInPlace(line, "$");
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

void MergeFactRows(FactTable& table, FactTable rows) {
    // One pass over the table against the keys of all new rows: a row goes when any new row
    // has its key, as removing the matches of each new row in turn would do, in linear time.
    if (!table.empty() && !rows.empty()) {
        std::unordered_set<RowKey, RowKeyHash> keys;
        keys.reserve(rows.size());
        for (const FactRow& row : rows) {
            keys.insert(KeyOf(row));
        }
        std::erase_if(table, [&](const FactRow& old) { return keys.contains(KeyOf(old)); });
    }
    // The keys view the new rows; they are done with before the rows move.
    table.insert(table.end(), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
}

void MergeFactsFromFile(const std::string& path) {
    MergeFactRows(g_facts, ReadFactsFile(path));
}
