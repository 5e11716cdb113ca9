#include "runtime/FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Writes the whole text to an open stream and closes it; false when any step failed.
bool WriteAndClose(std::FILE* file, const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

// The file the path finally names: a symbolic link is followed, so the link stays a link.
fs::path FinalTarget(const fs::path& path) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path target = fs::weakly_canonical(path, ec);
        if (!ec) {
            return target;
        }
    }
    return path;
}

// Whether the existing file could be opened for writing; opening to append changes nothing.
bool CanOpenForWriting(const fs::path& target) {
    std::FILE* file = std::fopen(target.c_str(), "ab");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

// Creates a new, empty temporary file in the target's folder and opens it for writing. Its
// name does not grow from the target's, so a target whose name is as long as the file system
// allows can still be replaced.
std::FILE* CreateTemporary(const fs::path& target, fs::path& temporary) {
    std::random_device seed;
    std::mt19937 generator(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() / (".tmp" + std::to_string(generator() % 1000000u));
        errno = 0;
        // "x": fail rather than reuse a file that exists already.
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) {
            return file;
        }
        if (errno != EEXIST) {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

bool ReplaceFileText(const std::string& path, const std::string& text) {
    if (path.empty()) {
        return false;
    }
    const fs::path target = FinalTarget(fs::path(path));
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    const bool replacing = !ec && fs::is_regular_file(old);
    // A file that cannot be opened for writing keeps its content, as it would with a direct
    // write: renaming over it would defeat its write protection.
    if (replacing && !CanOpenForWriting(target)) {
        return false;
    }
    fs::path temporary;
    std::FILE* file = CreateTemporary(target, temporary);
    if (file == nullptr) {
        return false;
    }
    // The old file's permissions go on before the text does, so it is never more open.
    bool ok = true;
    if (replacing) {
        fs::permissions(temporary, old.permissions(), fs::perm_options::replace, ec);
        ok = !ec;
    }
    if (ok) {
        ok = WriteAndClose(file, text);
    } else {
        std::fclose(file);
    }
    if (ok) {
        fs::rename(temporary, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temporary, ec);
    }
    return ok;
}

bool AppendFileText(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        return false;
    }
    return WriteAndClose(file, text);
}

bool ReadTextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

std::vector<std::string> ReadFileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (in && ReadTextLine(in, line)) {
        lines.push_back(std::move(line));
    }
    return lines;
}
