#pragma once
// Facts files (Facts.cnf and the user's own *.cnf): one fact per line, fields joined by "$",
// no quoting, every line ending in "\n".

#include "runtime/Tables.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// The file's content for the rows: each row's fields joined by "$" and a line end; a row
// without fields gives an empty line.
std::string FactsFileText(const FactTable& rows);

// Replaces the file at the path with FactsFileText of the rows. Returns success; on failure
// the old file stays as it was.
bool WriteTableFile(const std::string& path, const FactTable& rows);

// DropSourceColumn of the rows, then WriteTableFile of them: how a consultation writes its
// facts. The file's size is added up in the walk that drops the source texts.
bool WriteTableFileWithoutSources(const std::string& path, FactTable& rows);

// The row a file line's fields give: padded with empty fields to four, then the source
// " from the Fact File". The list is changed on the way.
FactRow FileFactRow(std::vector<std::string_view>& fields);

// The rows a facts file's lines give: every "$"-field of the line (empty ones included),
// padded with empty fields to four, then " from the Fact File". Empty and blank lines give no
// row; one trailing "\r" per line is ignored, and a last line of only "\x1A" ends the file.
FactTable ReadFactRows(std::istream& in);

// ReadFactRows of the file at the path; no rows when it is not a regular file or cannot be
// read.
FactTable ReadFactsFile(const std::string& path);

// ReadFactsFile with the file read in pieces of the given size.
FactTable ReadFactsFileInPieces(const std::string& path, std::size_t pieceSize);

// Removes from the table every row whose trimmed name [0] and trimmed cluster [3] equal those
// of one of the new rows, then appends the new rows in their order, so new rows never remove
// one another.
void MergeFactRows(FactTable& table, FactTable rows);

// Merges the facts file at the path into g_facts; a file that cannot be read changes nothing.
void MergeFactsFromFile(const std::string& path);
