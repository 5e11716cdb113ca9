#include "runtime/FileRead.h"

#include "runtime/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kReadSize = 64 * 1024;
constexpr std::string_view kEndOfFileMark = "\x1A";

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

// Reads up to kReadSize bytes onto the end of the buffer; the count read, 0 at the end of the
// file, or -1 on a failure.
ssize_t ReadMore(int fd, std::string& buffer) {
    const std::size_t had = buffer.size();
    buffer.resize(had + kReadSize);
    ssize_t got;
    do {
        got = ::read(fd, buffer.data() + had, kReadSize);
    } while (got < 0 && errno == EINTR);
    buffer.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    return got;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

std::optional<std::string> ReadRegularFile(const std::string& path) {
    struct stat info {};
    const FileDescriptor file = OpenRegularForRead(path, info);
    if (!file.IsOpen()) {
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size) + kReadSize);
    for (;;) {
        const ssize_t got = ReadMore(file.Get(), content);
        if (got == 0) {
            return content;
        }
        if (got < 0) {
            return std::nullopt;
        }
    }
}

bool ForEachFileLine(const std::string& path,
                     const std::function<void(std::string_view line)>& onLine) {
    struct stat info {};
    const FileDescriptor file = OpenRegularForRead(path, info);
    if (!file.IsOpen()) {
        return false;
    }
    // The unfinished last line, then what is read after it.
    std::string buffer;
    // A whole line that is only the end-of-file mark waits for the next read: it ends the file
    // when nothing follows.
    bool markWaits = false;
    for (;;) {
        const ssize_t got = ReadMore(file.Get(), buffer);
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        if (markWaits) {
            onLine(kEndOfFileMark);
            markWaits = false;
        }
        const std::string_view text(buffer);
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string_view::npos;
             end = text.find('\n', start)) {
            const std::string_view line = WithoutCarriageReturn(text.substr(start, end - start));
            start = end + 1;
            if (line == kEndOfFileMark && start == text.size()) {
                markWaits = true;
            } else {
                onLine(line);
            }
        }
        buffer.erase(0, start);
    }
    const std::string_view last = WithoutCarriageReturn(buffer);
    if (!buffer.empty() && last != kEndOfFileMark) {
        onLine(last);
    }
    return true;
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
