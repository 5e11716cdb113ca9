#include "runtime/FactsFile.h"

#include "runtime/FactKeySet.h"
#include "runtime/FactTable.h"
#include "runtime/FileRead.h"
#include "runtime/FileWrite.h"
#include "runtime/RuntimeState.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t kMinimumFields = 4;

// The file row of the line's "$"-fields. The fields' views go into the caller's list, kept from
// line to line so that no line allocates for them.
FactRow FactRowOfLine(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t start = 0;
    for (std::size_t end = line.find('$'); end != std::string_view::npos;
         end = line.find('$', start)) {
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(line.substr(start));
    return FileFactRow(fields);
}

// Collects the rows of the lines handed to it.
class FactRowCollector {
public:
    void operator()(std::string_view line) {
        if (!TrimView(line).empty()) {
            m_rows.push_back(FactRowOfLine(line, m_fields));
        }
    }
    FactTable Take() { return std::move(m_rows); }

private:
    FactTable m_rows;
    std::vector<std::string_view> m_fields;
};

// The length of the rows' file text.
std::size_t FactsFileSize(const FactTable& rows) {
    std::size_t size = 0;
    for (const FactRow& row : rows) {
        size += row.empty() ? 1 : row.size();
        for (const std::string_view field : row) {
            size += field.size();
        }
    }
    return size;
}

// Each row's line is formed first and handed on whole: one call per row, not per field.
void AppendFactsFileText(const FactTable& rows, FileSink& sink) {
    std::string line;
    for (const FactRow& row : rows) {
        line.clear();
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                line += '$';
            }
            line += row[i];
        }
        line += '\n';
        sink.Append(line);
    }
}

// Gathers the pieces into one text.
class StringSink final : public FileSink {
public:
    void Reserve(std::size_t size) { m_text.reserve(size); }
    void Append(std::string_view bytes) override { m_text.append(bytes); }
    std::string Take() { return std::move(m_text); }

private:
    std::string m_text;
};

} // namespace

FactRow FileFactRow(std::vector<std::string_view>& fields) {
    if (fields.size() < kMinimumFields) {
        fields.resize(kMinimumFields);
    }
    fields.emplace_back(kFromFactFile);
    return FactRow(fields);
}

std::string FactsFileText(const FactTable& rows) {
    StringSink text;
    text.Reserve(FactsFileSize(rows));
    AppendFactsFileText(rows, text);
    return text.Take();
}

bool WriteTableFile(const std::string& path, const FactTable& rows) {
    // Written as it is formed: a large table's text is never held whole next to the table.
    return ReplaceFileContent(
        path, {FactsFileSize(rows), [&](FileSink& sink) { AppendFactsFileText(rows, sink); }});
}

FactTable ReadFactRows(std::istream& in) {
    FactRowCollector rows;
    std::string line;
    while (ReadTextLine(in, line)) {
        rows(line);
    }
    return rows.Take();
}

FactTable ReadFactsFile(const std::string& path) {
    // Read piece by piece: a large file is never held whole next to its rows.
    FactRowCollector rows;
    if (!ForEachFileLine(path, std::ref(rows))) {
        return {};
    }
    return rows.Take();
}

void MergeFactRows(FactTable& table, FactTable rows) {
    // One pass over the table against the keys of all new rows: a row goes when any new row
    // has its key, as removing the matches of each new row in turn would do, in linear time.
    if (!table.empty() && !rows.empty()) {
        const FactKeySet keys(rows);
        std::erase_if(table, [&](const FactRow& old) { return keys.Contains(old); });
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
