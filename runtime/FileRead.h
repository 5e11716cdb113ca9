#pragma once
// Reading the program's text files: only regular files, never blocking, and the line reader
// that every text-file reader shares.

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole content of the file at the path when it is a regular file (through symbolic
// links). Anything else (missing, a folder, a named pipe, a device) cannot be opened and
// gives no value at once, without being opened when the check can tell beforehand.
std::optional<std::string> ReadRegularFile(const std::string& path);

// Reads one line like std::getline and strips one trailing "\r", so files made on Windows read
// the same. A last line without a line end is still a line; a last line that is only "\x1A"
// (the end-of-file mark old Windows editors leave) ends the text instead.
bool ReadTextLine(std::istream& in, std::string& line);

// Hands every line of the regular file at the path, as ReadTextLine reads it, to onLine while
// the file is read piece by piece, so a large file is never held whole. Returns false when the
// file cannot be opened or a read fails; the lines already handed on are then not the whole
// file.
bool ForEachFileLine(const std::string& path,
                     const std::function<void(std::string_view line)>& onLine);

// Every line of the file at the path as ReadTextLine reads it; none when it cannot be read.
std::vector<std::string> ReadFileLines(const std::string& path);
