#pragma once
// The line splitter under the file readers: bytes come from a source in pieces of a given size
// and leave as lines, each found by searching only the bytes just read, so one long line costs
// no more than many short ones.

#include <cstddef>
#include <functional>
#include <string_view>

// Where the line splitter takes its bytes from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into the place: the count read, 0 at the end, -1 on a failure.
    virtual long Read(char* into, std::size_t size) = 0;
    // Moves past zero bytes at the read position that the source holds without storing them
    // (the holes of a sparse file). False when nothing but such zeros is left.
    virtual bool SkipUnstoredZeros() { return true; }
};

// The line that, last in a text, ends it: the end-of-file mark old Windows editors leave.
inline constexpr std::string_view kEndOfFileMark = "\x1A";

// The line without one trailing "\r", so files made on Windows read the same.
inline std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// The bytes of a line's start that WantsLine is shown, or the whole line when it is shorter.
inline constexpr std::size_t kLineStartSize = 64;

struct LineHandler {
    // Every line not declined, without its line end and one "\r" before it.
    std::function<void(std::string_view line)> onLine;
    // Asked once about a line that has not ended within the bytes at hand, with its first
    // kLineStartSize bytes or more; false drops the line without holding it. Empty: every line
    // is wanted.
    std::function<bool(std::string_view start)> wantsLine;
};

// Hands the lines of the source to the handler: a last line without a line end is still a
// line, and a last line that is only kEndOfFileMark ends the text instead. False when a read fails.
bool SplitLines(ByteSource& source, const LineHandler& handler, std::size_t pieceSize);
