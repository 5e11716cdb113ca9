#include "runtime/FactsFile.h"

#include "runtime/FactKeySet.h"
#include "runtime/FactLine.h"
#include "runtime/FactRowArena.h"
#include "runtime/FactTable.h"
#include "runtime/FileRead.h"
#include "runtime/FileWrite.h"
#include "runtime/LineSplitter.h"
#include "runtime/RuntimeState.h"
#include "runtime/ShortLine.h"
#include "runtime/StringUtil.h"
#include "runtime/Values.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// Collects the rows of the lines handed to it, each built straight from its line's text in the
// arena: the fields split and padded as ReadFactLineFields gives them.
class FactRowCollector {
public:
    void operator()(std::string_view line) {
        if (!IsBlankFactLine(line)) {
            m_rows.push_back(FactRow::FromJoinedFields(line, kFactLineFields, m_arena));
        }
    }
    // The rows of the short whole lines of the text from start on, each line's end and "$"
    // found in one pass; returns where the first line left to the splitter begins. A line found
    // this way never ends the text, so it is never a last line's end-of-file mark.
    std::size_t TakeShortLines(std::string_view text, std::size_t start) {
        const char* const end = text.data() + text.size();
        ShortLine found;
        while (FindShortLine(text.data() + start, end, found)) {
            const std::string_view line =
                WithoutCarriageReturn(std::string_view(text.data() + start, found.length));
            if (!IsBlankFactLine(line)) {
                m_rows.push_back(FactRow::FromShortJoinedFields(line, found.separators,
                                                                kFactLineFields, m_arena));
            }
            start += found.length + 1;
        }
        return start;
    }
    FactTable Take() { return std::move(m_rows); }

private:
    FactTable m_rows;
    FactRowArena m_arena;
};

// The length of the row's line: its fields, a "$" between each two, and the line end.
std::size_t LineSize(const FactRow& row) {
    return row.JoinedSize() + 1;
}

// The length of the rows' file text.
std::size_t FactsFileSize(const FactTable& rows) {
    std::size_t size = 0;
    for (const FactRow& row : rows) {
        size += LineSize(row);
    }
    return size;
}

// The lines are formed in a buffer of many rows and handed on a buffer at a time: one call per
// buffer, not per row or field.
void AppendFactsFileText(const FactTable& rows, FileSink& sink) {
    constexpr std::size_t kBatchSize = 256 * 1024;
    std::string batch;
    batch.resize(kBatchSize);
    std::size_t used = 0;
    for (const FactRow& row : rows) {
        const std::size_t size = LineSize(row);
        if (used + size > batch.size()) {
            sink.Append(std::string_view(batch).substr(0, used));
            used = 0;
            if (size > batch.size()) {
                batch.resize(size);
            }
        }
        *row.WriteJoined(batch.data() + used) = '\n';
        used += size;
    }
    sink.Append(std::string_view(batch).substr(0, used));
}

// Replaces the file at the path with the rows' text, of the size given. Written as it is
// formed: a large table's text is never held whole next to the table.
bool WriteRowsOfSize(const std::string& path, const FactTable& rows, std::size_t size) {
    return ReplaceFileContent(path,
                              {size, [&](FileSink& sink) { AppendFactsFileText(rows, sink); }});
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

namespace {

void PadAndAddSource(std::vector<std::string_view>& fields) {
    if (fields.size() < kFactLineFields) {
        fields.resize(kFactLineFields);
    }
    fields.emplace_back(kFromFactFile);
}

} // namespace

FactRow FileFactRow(std::vector<std::string_view>& fields) {
    PadAndAddSource(fields);
    return FactRow(fields);
}

std::string FactsFileText(const FactTable& rows) {
    StringSink text;
    text.Reserve(FactsFileSize(rows));
    AppendFactsFileText(rows, text);
    return text.Take();
}

bool WriteTableFile(const std::string& path, const FactTable& rows) {
    return WriteRowsOfSize(path, rows, FactsFileSize(rows));
}

bool WriteTableFileWithoutSources(const std::string& path, FactTable& rows) {
    std::size_t size = 0;
    for (FactRow& row : rows) {
        DropSourceField(row);
        size += LineSize(row);
    }
    return WriteRowsOfSize(path, rows, size);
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
    return ReadFactsFileInPieces(path, kFileReadPieceSize);
}

FactTable ReadFactsFileInPieces(const std::string& path, std::size_t pieceSize) {
    // Read piece by piece: a large file is never held whole next to its rows. Short lines are
    // taken by the rows themselves, their ends and "$" found together; the splitter finds the
    // rest, such as long lines and those across pieces.
    FactRowCollector rows;
    const bool read = ReadRegularFileSource(path, [&](ByteSource& source) {
        return SplitLinesWith(source, rows, EveryLine{}, false, pieceSize,
                              [&](std::string_view text, std::size_t start) {
                                  return rows.TakeShortLines(text, start);
                              });
    });
    if (!read) {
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
