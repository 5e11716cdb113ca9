#pragma once
// Lookups and updates of the working memory g_facts, and the name list g_nameList.
// A row "of a name" is one whose field [0], trimmed, equals the name as passed; rows are always
// walked in table order, and a field a row lacks reads as "".

#include "runtime/StringUtil.h"
#include "runtime/Tables.h"

#include <cstddef>
#include <string>
#include <string_view>

// Field [index] of the row, or "" when the row is shorter. Inline: every lookup calls it for
// every row it walks.
inline std::string_view FactField(const FactRow& row, std::size_t index) {
    return row.Field(index);
}
// A copy of FactField, for the callers that keep the text or join it into a string.
inline std::string FactFieldText(const FactRow& row, std::size_t index) {
    return std::string(row.Field(index));
}

// True when the row is of the name: its field [0], trimmed, equals the name.
inline bool IsRowOf(const FactRow& row, const std::string& name) {
    return TrimmedEquals(FactField(row, 0), name);
}

// True when g_facts holds a row of the name.
bool IsFact(const std::string& name);

// [value, CNF text] of every row of the name, in table order, fields as stored.
FactTable FindFacts(const std::string& name);

// Records a fact. When a row of the name has the value (stored value trimmed, the value as
// passed), its CNF text is replaced by the full text of cnf if that is lower than the stored
// CNF, and nothing else changes; otherwise a five-field row is appended.
void AddFact(const std::string& name, const std::string& value, double cnf,
             const std::string& cluster, const std::string& source);

// Field [1] of the last / the first row of the name; "" when there is none.
std::string GetFactValue(const std::string& name);
std::string GetFirstFactValue(const std::string& name);

// Replaces the name by field [4] of the first row whose untrimmed field [0] equals it, or by ""
// when there is none.
void GetFactSource(std::string& text);
// What GetFactSource gives for the name, without copying it: a view into g_facts, valid until
// it changes.
std::string_view FactSourceOf(std::string_view name);

// Removes field [4] from the row when it has one; later fields move up.
inline void DropSourceField(FactRow& row) {
    constexpr std::size_t kSourceField = 4;
    if (row.size() > kSourceField) {
        row.Erase(kSourceField);
    }
}

// Removes field [4] from every row that has one; later fields move up.
void DropSourceColumn(FactTable& rows);

// Appends the name to g_nameList unless an entry equals it, both sides trimmed.
void AddUniqueName(const std::string& name);
