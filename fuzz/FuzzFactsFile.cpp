// Feeds arbitrary bytes to the facts-file reader, the writer and the merge, and compares each
// with a plain reference: the reader with a line-by-line split, the writer with a round trip,
// the merge row for row with a filter over the old rows.

#include "FuzzInput.h"
#include "runtime/FactsFile.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string FieldOrEmpty(const FactRow& row, std::size_t index) {
    return std::string(row.Field(index));
}

// The lines of the text, the plain way: cut at "\n", one "\r" dropped from each.
std::vector<std::string> PlainLines(const std::string& text) {
    std::vector<std::string> lines = Split(text, "\n");
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back(); // the end of the last line, not a line of its own
    }
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
    }
    return lines;
}

// The rows of the lines: blank lines skipped, fields at "$", padded to four, then the source.
FactTable PlainRows(const std::vector<std::string>& lines) {
    FactTable rows;
    for (const std::string& line : lines) {
        if (Trim(line).empty()) {
            continue;
        }
        std::vector<std::string> fields = Split(line, "$");
        while (fields.size() < 4) {
            fields.emplace_back();
        }
        fields.emplace_back(kFromFactFile);
        rows.emplace_back(fields.begin(), fields.end());
    }
    return rows;
}

// The reader's rows are those of every line, or, for a text with a line that is only Ctrl-Z
// (the end-of-file mark of old editors), those of the lines before it or of all but a last
// such line.
bool ReadsAsPlainRows(const FactTable& rows, const std::string& text) {
    const std::vector<std::string> lines = PlainLines(text);
    if (rows == PlainRows(lines)) {
        return true;
    }
    const auto mark = std::find(lines.begin(), lines.end(), "\x1A");
    if (mark == lines.end()) {
        return false;
    }
    return rows == PlainRows({lines.begin(), mark}) ||
           (lines.back() == "\x1A" && rows == PlainRows({lines.begin(), lines.end() - 1}));
}

// The merge the plain way: every old row that shares no trimmed name and cluster with a new
// row, in order, then the new rows.
FactTable PlainMerge(const FactTable& table, const FactTable& rows) {
    FactTable merged;
    for (const FactRow& old : table) {
        bool replaced = false;
        for (const FactRow& row : rows) {
            replaced = replaced || (Trim(FieldOrEmpty(old, 0)) == Trim(FieldOrEmpty(row, 0)) &&
                                    Trim(FieldOrEmpty(old, 3)) == Trim(FieldOrEmpty(row, 3)));
        }
        if (!replaced) {
            merged.push_back(old);
        }
    }
    merged.insert(merged.end(), rows.begin(), rows.end());
    return merged;
}

FactTable ReadText(const std::string& text) {
    std::istringstream in(text);
    return ReadFactRows(in);
}

} // namespace

// The input holds two facts files cut at a 0xFF byte: the table's and the merged file's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> pieces = InputPieces(data, size);
    const std::string oldText = Piece(pieces, 0);
    const std::string newText = Piece(pieces, 1);

    const FactTable rows = ReadText(oldText);
    Check(ReadsAsPlainRows(rows, oldText));

    // Written and read again, every row comes back with the source appended once more, as long
    // as no field holds a line end (none that was read can).
    const FactTable again = ReadText(FactsFileText(rows));
    Check(again.size() == rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FactRow expected = rows[i];
        expected.Append(kFromFactFile);
        Check(again[i] == expected);
    }

    // The merge of the second file into the first, with short rows in the table as well.
    FactTable table = rows;
    table.push_back({"unrelated", "", "", "elsewhere"});
    table.push_back({Piece(pieces, 2)});
    table.push_back({});
    const FactTable newRows = ReadText(newText);
    const FactTable expected = PlainMerge(table, newRows);
    MergeFactRows(table, newRows);
    Check(table == expected);
    return 0;
}
