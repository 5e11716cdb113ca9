#pragma once
// The project data file (Kelvaroth.dat): one record per line, fields joined by "$$". A line
// tagged exactly "QvFact" carries a fact; lines tagged "QvDB", "QvFTP", "QvCOM" or "QvSOC"
// (blanks around the tag allowed) are meant for external sources; other lines are ignored.

#include "runtime/Tables.h"

#include <cstddef>
#include <istream>
#include <string>

// The facts of the "QvFact" lines, in line order: the fields after the tag, padded with empty
// fields to four, then " from the Fact File"; a bare tag line gives four empty fields and the
// source, as "QvFact$$" does. One trailing "\r" per line is ignored.
FactTable ReadDataRows(std::istream& in);

// ReadDataRows of the file at the path, read piece by piece and holding only fact lines; an
// empty table when it is not a regular file, cannot be read or its rows cannot be held.
FactTable ReadDataFile(const std::string& path);

// Reads the file and counts its lines tagged for an external source; 0 when it is not a
// regular file. Nothing is changed.
std::size_t ScanExternalSources(const std::string& path);

// The lines AppendDataFile writes: "QvFact$$" and the row's fields joined by "$$", then a line
// end; a row without fields gives an empty line without the tag.
std::string DataFileText(const FactTable& rows);

// Appends DataFileText of the rows to the file, creating it when missing. Returns success.
bool AppendDataFile(const std::string& path, const FactTable& rows);
