#pragma once
// Reading the program's text files: only regular files, never blocking, and the line reader
// that every text-file reader shares.

#include "runtime/LineReader.h"

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The size of the pieces the line readers read a file in.
inline constexpr std::size_t kFileReadPieceSize = 64 * 1024;

// The whole content of the file at the path when it is a regular file (through symbolic
// links) of at most maxBytes bytes. Anything else (missing, a folder, a named pipe, a device)
// cannot be opened and gives no value at once, without being opened when the check can tell
// beforehand; a larger file gives no value without being read.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes);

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

// ForEachFileLine with a handler that may decline long lines, which are then skipped without
// being held; the holes of a sparse file in a declined line are skipped without being read.
bool ForEachFileLine(const std::string& path, const LineHandler& handler);

// ForEachFileLine in pieces of the given size.
bool ForEachFileLineInPieces(const std::string& path, const LineHandler& handler,
                             std::size_t pieceSize);

// Opens the regular file at the path and hands it to read as a line splitter's source; false
// when it cannot be opened, else what read returns.
bool ReadRegularFileSource(const std::string& path,
                           const std::function<bool(ByteSource& source)>& read);

// Every line of the file at the path as ReadTextLine reads it; none when it cannot be read.
std::vector<std::string> ReadFileLines(const std::string& path);
