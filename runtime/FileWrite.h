#pragma once
// Whole-file writes that report failure and never leave a half-written file behind.

#include <string>

// Writes the text to a new file in the path's folder and renames it over the path, so a failed
// or interrupted write leaves the old file as it was. An existing file keeps its permissions;
// a symbolic link is followed and its target replaced; an existing file that cannot be opened
// for writing is left as it is. Returns whether the file now holds the text; on failure nothing
// is left behind.
bool ReplaceFileText(const std::string& path, const std::string& text);

// Appends the text to the file at the path, creating it when missing. Returns whether the
// open, the write and the close all succeeded.
bool AppendFileText(const std::string& path, const std::string& text);
