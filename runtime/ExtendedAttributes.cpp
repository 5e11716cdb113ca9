#include "runtime/ExtendedAttributes.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <sys/types.h>
#include <sys/xattr.h>
#include <vector>

namespace {

// A value or list read with the size-then-fetch protocol, retried while it grows in between.
template <typename Read> std::optional<std::string> ReadSized(Read read) {
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) {
            return std::nullopt;
        }
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = size == 0 ? 0 : read(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE) {
            return std::nullopt;
        }
    }
}

// The names of the file's attributes; empty where the file system has none.
std::optional<std::vector<std::string>> Names(int fd) {
    const std::optional<std::string> list =
        ReadSized([fd](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); });
    if (!list) {
        return errno == ENOTSUP ? std::optional(std::vector<std::string>{}) : std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list->size();) {
        const std::size_t end = list->find('\0', start);
        const std::size_t stop = end == std::string::npos ? list->size() : end;
        if (stop > start) {
            names.push_back(list->substr(start, stop - start));
        }
        start = stop + 1;
    }
    return names;
}

std::optional<std::string> Value(int fd, const std::string& name) {
    return ReadSized([fd, &name](char* buffer, std::size_t size) {
        return ::fgetxattr(fd, name.c_str(), buffer, size);
    });
}

} // namespace

bool CopyExtendedAttributes(int from, int to) {
    const std::optional<std::vector<std::string>> kept = Names(from);
    const std::optional<std::vector<std::string>> present = Names(to);
    if (!kept || !present) {
        return false;
    }
    for (const std::string& name : *present) {
        if (std::find(kept->begin(), kept->end(), name) == kept->end() &&
            ::fremovexattr(to, name.c_str()) != 0) {
            return false;
        }
    }
    for (const std::string& name : *kept) {
        const std::optional<std::string> value = Value(from, name);
        if (!value) {
            return false;
        }
        // Attributes the new file already has with this value (a security label the system
        // gave it) need no privilege to keep.
        if (Value(to, name) == value) {
            continue;
        }
        if (::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) {
            return false;
        }
    }
    return true;
}
