#include "runtime/FileRead.h"

#include "runtime/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the file for reading only when it is a regular one; its status goes to info. The type
// is checked before the open, so no device is opened for its side effects, and again on the
// open file, in case the path changed in between. O_NONBLOCK keeps a pipe that slipped in from
// blocking the open.
FileDescriptor OpenRegularForRead(const std::string& path, struct stat& info) {
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    return file;
}

// Reads up to size bytes; the count read, 0 at the end of the file, or -1 on a failure.
long ReadSome(int fd, char* into, std::size_t size) {
    ssize_t got;
    do {
        got = ::read(fd, into, size);
    } while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
}

// An open regular file as the line splitter's source.
class FileSource final : public ByteSource {
public:
    explicit FileSource(int fd) : m_fd(fd) {}
    long Read(char* into, std::size_t size) override { return ReadSome(m_fd, into, size); }
    bool SkipUnstoredZeros() override {
        const off_t at = ::lseek(m_fd, 0, SEEK_CUR);
        // Moves to the next stored byte; ENXIO: none is left. A file system that cannot tell
        // holes reports its whole file as stored, and any other failure leaves the position.
        return at < 0 || ::lseek(m_fd, at, SEEK_DATA) >= 0 || errno != ENXIO;
    }

private:
    int m_fd;
};

} // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    const FileDescriptor file = OpenRegularForRead(path, info);
    if (!file.IsOpen() || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew past the bound since its size was taken.
    std::string content(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == content.size()) {
            if (have > maxBytes) {
                return std::nullopt;
            }
            content.resize(std::min(maxBytes + 1, std::max<std::size_t>(have * 2, 4096)));
        }
        const long got = ReadSome(file.Get(), content.data() + have, content.size() - have);
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            content.resize(have);
            return content;
        }
        have += static_cast<std::size_t>(got);
    }
}

bool ReadRegularFileSource(const std::string& path,
                           const std::function<bool(ByteSource& source)>& read) {
    struct stat info {};
    const FileDescriptor file = OpenRegularForRead(path, info);
    if (!file.IsOpen()) {
        return false;
    }
    FileSource source(file.Get());
    return read(source);
}

bool ForEachFileLineInPieces(const std::string& path, const LineHandler& handler,
                             std::size_t pieceSize) {
    return ReadRegularFileSource(
        path, [&](ByteSource& source) { return SplitLines(source, handler, pieceSize); });
}

bool ForEachFileLine(const std::string& path, const LineHandler& handler) {
    return ForEachFileLineInPieces(path, handler, kFileReadPieceSize);
}

bool ForEachFileLine(const std::string& path,
                     const std::function<void(std::string_view line)>& onLine) {
    return ForEachFileLine(path, LineHandler{onLine, {}});
}

bool ReadTextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    line.resize(WithoutCarriageReturn(line).size());
    if (line == kEndOfFileMark && in.peek() == std::istream::traits_type::eof()) {
        return false;
    }
    return true;
}

std::vector<std::string> ReadFileLines(const std::string& path) {
    std::vector<std::string> lines;
    if (!ForEachFileLine(path, [&](std::string_view line) { lines.emplace_back(line); })) {
        lines.clear();
    }
    return lines;
}
