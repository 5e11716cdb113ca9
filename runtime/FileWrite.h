#pragma once
// Whole-file writes that report failure and never leave a half-written file behind, and the
// line reader that every text-file reader shares.

#include <istream>
#include <string>
#include <vector>

// Writes the text to a new file in the path's folder and renames it over the path, so a failed
// or interrupted write leaves the old file as it was. An existing file keeps its permissions;
// a symbolic link is followed and its target replaced; an existing file that cannot be opened
// for writing is left as it is. Returns whether the file now holds the text; on failure nothing
// is left behind.
bool ReplaceFileText(const std::string& path, const std::string& text);

// Appends the text to the file at the path, creating it when missing. Returns whether the
// open, the write and the close all succeeded.
bool AppendFileText(const std::string& path, const std::string& text);

// Reads one line like std::getline and strips one trailing "\r", so files made on Windows read
// the same. A last line without a line end is still a line.
bool ReadTextLine(std::istream& in, std::string& line);

// Every line of the file at the path as ReadTextLine reads it; none when it cannot be read.
std::vector<std::string> ReadFileLines(const std::string& path);
