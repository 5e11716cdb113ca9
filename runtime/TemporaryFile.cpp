#include "runtime/TemporaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;
constexpr mode_t kNewFileMode = 0666; // less the umask, as a plain write creates files

// A short hidden name that does not grow from the target's, so a target whose name is as long
// as the file system allows can still be replaced. One generator serves the whole process.
std::string TemporaryName() {
    static std::mutex mutex;
    static std::mt19937 generator{std::random_device{}()};
    const std::lock_guard lock(mutex);
    return ".tmp" + std::to_string(generator() % 1000000u);
}

} // namespace

TemporaryFile::TemporaryFile(const fs::path& folder) : m_folder(folder.empty() ? "." : folder) {
    m_file =
        FileDescriptor(::open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode));
    // File systems without unnamed files refuse with one of these; any other error is the
    // folder's own refusal and a named file would fail the same way.
    if (m_file.IsOpen() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        return;
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path name = m_folder / TemporaryName();
        m_file = FileDescriptor(::open(
            name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, kNewFileMode));
        if (m_file.IsOpen()) {
            m_name = name;
            return;
        }
        if (errno != EEXIST) {
            return;
        }
    }
}

TemporaryFile::~TemporaryFile() {
    if (!m_name.empty()) {
        ::unlink(m_name.c_str());
    }
}

bool TemporaryFile::LinkUnnamed() {
    // Linking through /proc needs no privilege, unlike AT_EMPTY_PATH.
    const std::string self = "/proc/self/fd/" + std::to_string(m_file.Get());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path name = m_folder / TemporaryName();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_name = name;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

TemporaryFile::Outcome TemporaryFile::CloseAndRenameOver(const fs::path& target) {
    // An unnamed file cannot be renamed over an existing one directly: it gets a hidden name
    // first, for the moment between the link and the rename.
    const bool named = !m_name.empty() || LinkUnnamed();
    if (!m_file.Close()) {
        return Outcome::CloseFailed;
    }
    if (!named || ::rename(m_name.c_str(), target.c_str()) != 0) {
        return Outcome::Refused;
    }
    m_name.clear();
    return Outcome::Renamed;
}
