// Feeds arbitrary bytes to the facts-file reader, the writer and the merge, and compares each
// with a plain reference: the reader, from a file (in its own pieces and in pieces of a size
// the input picks) and from a stream, with a line-by-line split
// (only a last line of Ctrl-Z ends the file), the writer with a round trip, the merge row for
// row with a filter over the old rows.

#include "FuzzInput.h"
#include "PlainText.h"
#include "runtime/FactsFile.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"
#include "support/TempFolder.h"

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

// The rows of the lines: blank lines skipped, fields at "$", padded to four, then the source.
FactTable PlainRows(const std::vector<std::string>& lines) {
    FactTable rows;
    for (const std::string& line : lines) {
        if (Trim(line).empty()) {
            continue;
        }
        std::vector<std::string> fields = PlainSplit(line, "$");
        while (fields.size() < 4) {
            fields.emplace_back();
        }
        fields.emplace_back(kFromFactFile);
        rows.emplace_back(fields.begin(), fields.end());
    }
    return rows;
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

    // The file as the program reads it, and the same text from a stream.
    static const TempFolder folder;
    const std::string path = folder.Write("Facts.cnf", oldText);
    const FactTable rows = ReadFactsFile(path);
    Check(rows == PlainRows(PlainLines(oldText)));
    Check(ReadText(oldText) == rows);
    // Read in pieces of another size, so lines fall across the pieces' ends in every way.
    const std::size_t pieceSize = 1 + (size * 31 + (size == 0 ? 0 : data[0])) % 300;
    Check(ReadFactsFileInPieces(path, pieceSize) == rows);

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
