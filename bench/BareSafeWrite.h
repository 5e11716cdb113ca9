#pragma once
// The floor the safe writer is measured against: what a bare program does to replace a file
// durably, with nothing checked beyond the calls' results.

#include <string>

// Whether the bare write also flushes the folder after the rename, as the program's writer
// does so that the rename itself survives a power cut.
enum class FolderFlush { No, Yes };

// Writes the text to a temporary file beside the path, flushes it to the disk, closes it and
// renames it over the path (then flushes the folder, when asked). Returns whether every step
// succeeded.
bool BareSafeWrite(const std::string& path, const std::string& text,
                   FolderFlush folder = FolderFlush::No);
