#pragma once
// The floor the safe writer is measured against: what a bare program does to replace a file
// durably, with nothing checked beyond the calls' results.

#include <string>

// Writes the text to a temporary file beside the path, flushes it to the disk, closes it and
// renames it over the path. Returns whether every step succeeded.
bool BareSafeWrite(const std::string& path, const std::string& text);
