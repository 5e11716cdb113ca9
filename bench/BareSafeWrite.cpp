/*
 * Replaces files through a temporary file, a flush and a rename, as the yardstick for the
 * benchmarks. The durable pair and the read-and-rewrite both go through the single-file write; the
 * pair then flushes the folders. No state is shared between calls, and every failure comes back as
 * false or -1.
 */
#include "BareSafeWrite.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "Facts.cnf" has an empty parent path, which open would reject, so the
    // current folder stands in.
    return folder.empty() ? "." : folder;
}

} // namespace

bool BareSafeWrite(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    // The close comes first so that the descriptor is released even after a failed write; the
    // rename comes last, so a failure before it leaves the old file in place.
    return ::close(fd) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool BareFlushFolderOf(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

bool BareTwoDurableWrites(const std::string& firstPath, const std::string& first,
                          const std::string& secondPath, const std::string& second) {
    if (!BareSafeWrite(firstPath, first) || !BareSafeWrite(secondPath, second) ||
        !BareFlushFolderOf(firstPath)) {
        return false;
    }
    // Folders are compared as text: "a/x" and "./a/y" count as two and are flushed separately.
    return FolderOf(firstPath) == FolderOf(secondPath) || BareFlushFolderOf(secondPath);
}

long BareReadIndexRewrite(const std::string& source, const std::string& target) {
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    std::string content;
    bool read = ::fstat(fd, &info) == 0;
    if (read) {
        content.resize(static_cast<std::size_t>(info.st_size));
        std::size_t have = 0;
        while (read && have < content.size()) {
            const ssize_t got = ::read(fd, content.data() + have, content.size() - have);
            // A read of 0 bytes before the size from fstat is reached counts as failure, like an
            // error; an empty file skips the loop and succeeds.
            read = got > 0;
            have += read ? static_cast<std::size_t>(got) : 0;
        }
    }
    if (::close(fd) != 0 || !read) {
        return -1;
    }
    std::vector<std::string_view> lines;
    const char* at = content.data();
    const char* const end = at + content.size();
    while (at < end) {
        const char* const lineEnd =
            static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        // A last line without a newline still counts: "a\nb" gives 2 lines.
        const char* const next = lineEnd == nullptr ? end : lineEnd + 1;
        lines.emplace_back(at, static_cast<std::size_t>(next - at));
        at = next;
    }
    return BareSafeWrite(target, content) ? static_cast<long>(lines.size()) : -1;
}
