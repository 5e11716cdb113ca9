#include "runtime/DataFile.h"

#include "runtime/FactsFile.h"
#include "runtime/FileRead.h"
#include "runtime/FileWrite.h"
#include "runtime/StringUtil.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <new>
#include <string_view>
#include <vector>

namespace {

const std::string kFieldSeparator = "$$";
const std::string kFactTag = "QvFact";
constexpr std::array<std::string_view, 4> kSourceTags = {"QvDB", "QvFTP", "QvCOM", "QvSOC"};

// The position of the first character from `from` on that is not / that is a blank of Trim;
// the text's size when there is none.
std::size_t FirstNonBlank(std::string_view text, std::size_t from = 0) {
    return static_cast<std::size_t>(
        std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                         IsTrimmedBlank) -
        text.begin());
}
std::size_t FirstBlank(std::string_view text) {
    return static_cast<std::size_t>(std::find_if(text.begin(), text.end(), IsTrimmedBlank) -
                                    text.begin());
}

bool IsExternalSourceTag(std::string_view field) {
    const std::string_view tag = TrimView(field);
    return std::find(kSourceTags.begin(), kSourceTags.end(), tag) != kSourceTags.end();
}

// The first "$$"-field of the line.
std::string_view FirstField(std::string_view line) {
    return line.substr(0, line.find(kFieldSeparator));
}

// Whether a line that begins with start, and goes on, is a fact line: only "QvFact$$" begins
// one, since "QvFact" alone is a whole line.
bool MayBeFactLine(std::string_view start) {
    return start.starts_with(kFactTag + kFieldSeparator);
}

// Counts the lines tagged for an external source. A long line is judged by its start: once
// the start shows the whole first field, the line is counted or not there and never held.
class SourceLineCounter {
public:
    void operator()(std::string_view line) {
        if (IsExternalSourceTag(FirstField(line))) {
            ++m_count;
        }
    }
    // Whether the rest of a line that begins with start is needed to tell: its first field, as
    // far as start shows it, is blanks, then a tag or the beginning of one, then blanks. A "$"
    // at the end of start may begin the separator.
    bool WantsLine(std::string_view start) {
        if (start.find(kFieldSeparator) != std::string_view::npos) {
            (*this)(start);
            return false;
        }
        if (start.ends_with('$')) {
            start.remove_suffix(1);
        }
        const std::size_t wordStart = FirstNonBlank(start);
        const std::string_view word = start.substr(wordStart);
        const std::size_t wordEnd = FirstBlank(word);
        if (wordEnd == word.size()) {
            return std::any_of(kSourceTags.begin(), kSourceTags.end(),
                               [&](std::string_view tag) { return tag.starts_with(word); });
        }
        return IsExternalSourceTag(word.substr(0, wordEnd)) &&
               FirstNonBlank(word, wordEnd) == word.size();
    }
    std::size_t Count() const { return m_count; }

private:
    std::size_t m_count = 0;
};

// Collects the rows of the fact lines handed to it. The fields' views go into a list kept from
// line to line, so that no line allocates for them.
class DataRowCollector {
public:
    void operator()(std::string_view line) {
        m_fields.clear();
        ForEachPiece(line, kFieldSeparator,
                     [this](std::string_view field) { m_fields.push_back(field); });
        if (m_fields.front() == kFactTag) {
            m_fields.erase(m_fields.begin());
            m_rows.push_back(FileFactRow(m_fields));
        }
    }
    FactTable Take() { return std::move(m_rows); }

private:
    FactTable m_rows;
    std::vector<std::string_view> m_fields;
};

} // namespace

FactTable ReadDataRows(std::istream& in) {
    DataRowCollector rows;
    std::string line;
    while (ReadTextLine(in, line)) {
        rows(line);
    }
    return rows.Take();
}

FactTable ReadDataFile(const std::string& path) {
    // Read piece by piece, and lines that cannot be fact lines are dropped unheld: memory grows
    // with the rows kept, not with the file. Rows that cannot be held fail the whole read, as a
    // file that cannot be opened does.
    try {
        DataRowCollector rows;
        if (!ForEachFileLine(path, LineHandler{std::ref(rows), MayBeFactLine})) {
            return {};
        }
        return rows.Take();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::size_t ScanExternalSources(const std::string& path) {
    SourceLineCounter counter;
    const LineHandler handler{std::ref(counter),
                              [&](std::string_view start) { return counter.WantsLine(start); }};
    try {
        return ForEachFileLine(path, handler) ? counter.Count() : 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

std::string DataFileText(const FactTable& rows) {
    std::string text;
    for (const FactRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += i == 0 ? kFactTag + kFieldSeparator : kFieldSeparator;
            text += row[i];
        }
        text += '\n';
    }
    return text;
}

bool AppendDataFile(const std::string& path, const FactTable& rows) {
    return AppendFileText(path, DataFileText(rows));
}
