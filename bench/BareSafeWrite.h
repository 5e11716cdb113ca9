#pragma once
// The floors the program's writes are measured against: what a bare program does to replace
// files durably, with nothing checked beyond the calls' results.

#include <string>

// Writes the text to a temporary file beside the path, flushes it to the disk, closes it and
// renames it over the path. Returns whether every step succeeded.
bool BareSafeWrite(const std::string& path, const std::string& text);

// Flushes the folder that holds the path, so that a rename in it survives a power cut.
bool BareFlushFolderOf(const std::string& path);

// What a consultation promises for its two files: each written with BareSafeWrite, then the
// folder of each flushed once after both renames (one flush when they share it, as the
// program's files do).
bool BareTwoDurableWrites(const std::string& firstPath, const std::string& first,
                          const std::string& secondPath, const std::string& second);

// The floor of merging a facts file and writing the table back: the file at the source read
// whole, its lines found with memchr, and the same bytes written to the target with
// BareSafeWrite. Returns the number of lines, or -1 when a step failed.
long BareReadIndexRewrite(const std::string& source, const std::string& target);
