#include "runtime/FactsFile.h"

#include "runtime/FactTable.h"
#include "runtime/FileRead.h"
#include "runtime/FileWrite.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <sstream>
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

// Every "$"-field of the line, padded to four, then the source: made at its final size.
FactRow FactRowOfLine(std::string_view line) {
    const std::size_t fields =
        static_cast<std::size_t>(std::count(line.begin(), line.end(), '$')) + 1;
    FactRow row;
    row.reserve(std::max(fields, kMinimumFields) + 1);
    std::size_t start = 0;
    for (std::size_t end = line.find('$'); end != std::string_view::npos;
         end = line.find('$', start)) {
        row.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    row.emplace_back(line.substr(start));
    if (row.size() < kMinimumFields) {
        row.resize(kMinimumFields);
    }
    row.emplace_back(kFromFactFile);
    return row;
}

} // namespace

std::string FactsFileText(const FactTable& rows) {
    // Sized first, so a large table's text is never copied while it grows.
    std::size_t size = 0;
    for (const FactRow& row : rows) {
        size += row.empty() ? 1 : row.size();
        for (const std::string& field : row) {
            size += field.size();
        }
    }
    std::string text;
    text.reserve(size);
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
        if (TrimView(line).empty()) {
            continue;
        }
        rows.push_back(FactRowOfLine(line));
    }
    return rows;
}

FactTable ReadFactsFile(const std::string& path) {
    std::optional<std::string> content = ReadRegularFile(path);
    if (!content) {
        return {};
    }
    std::istringstream in(std::move(*content));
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
    // The keys view the new rows; they are done with before the rows move. Into an empty table
    // the whole list moves at once.
    if (table.empty()) {
        table = std::move(rows);
        return;
    }
    table.insert(table.end(), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
}

void MergeFactsFromFile(const std::string& path) {
    MergeFactRows(g_facts, ReadFactsFile(path));
}
