#include "runtime/FileRead.h"

#include "runtime/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> ReadRegularFile(const std::string& path) {
    // The type is checked before the open, so no device is opened for its side effects, and
    // again on the open file, in case the path changed in between. O_NONBLOCK keeps a pipe
    // that slipped in from blocking the open.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
        if (got == 0) {
            return content;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

bool ReadTextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line == "\x1A" && in.peek() == std::istream::traits_type::eof()) {
        return false;
    }
    return true;
}

std::vector<std::string> ReadFileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadRegularFile(path).value_or(std::string()));
    std::string line;
    while (ReadTextLine(in, line)) {
        lines.push_back(std::move(line));
    }
    return lines;
}
