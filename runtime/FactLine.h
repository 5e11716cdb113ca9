#pragma once
// One line of a facts file: its fields are the pieces between the "$" signs.

#include "runtime/StringUtil.h"

#include <cstddef>
#include <string_view>
#include <vector>

// Every fact row read from a line has at least the name, value, CNF and cluster fields.
inline constexpr std::size_t kFactLineFields = 4;

// An empty or blank line holds no fact and is skipped. Inline: the reader asks it of every
// line, and a fact line's first character already settles it.
inline bool IsBlankFactLine(std::string_view line) {
    return line.empty() || (IsTrimmedBlank(line.front()) && TrimView(line).empty());
}

// Puts the line's "$"-fields, empty ones included, padded with empty fields to
// kFactLineFields, into `fields` (emptied first; the views look into the line). An empty or
// blank line gives no fields and false.
bool ReadFactLineFields(std::string_view line, std::vector<std::string_view>& fields);
