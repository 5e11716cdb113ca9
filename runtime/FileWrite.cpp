#include "runtime/FileWrite.h"

#include "runtime/ExtendedAttributes.h"
#include "runtime/FileDescriptor.h"
#include "runtime/TemporaryFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinkHops = 40;
constexpr mode_t kNewFileMode = 0666;
// Opening a pipe or a device without a peer must not block; a terminal must not become ours.
constexpr int kOpenForWrite = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The path the chain of symbolic links at the path ends at, which may not exist yet; no value
// for a loop or a link that cannot be read.
std::optional<fs::path> FinalTarget(fs::path path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return path;
        }
        const fs::path next = fs::read_symlink(path, ec);
        if (ec) {
            return std::nullopt;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// Opens the file for writing without changing it, only when it is a regular one (created, and
// only then, when create is set); its status goes to info.
FileDescriptor OpenRegular(const fs::path& target, bool create, struct stat& info) {
    FileDescriptor file(
        ::open(target.c_str(), kOpenForWrite | (create ? O_CREAT | O_EXCL : 0), kNewFileMode));
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    return file;
}

// Gathers appended bytes into writes of kBufferSize; a failed write makes the rest no-ops.
class DescriptorSink final : public FileSink {
public:
    explicit DescriptorSink(int fd) : m_fd(fd) {}

    void Append(std::string_view bytes) override {
        if (m_buffer.size() + bytes.size() > kBufferSize) {
            Flush();
        }
        // A piece as large as half the buffer is a write of its own: gathering it would only
        // copy it.
        if (m_buffer.empty() && bytes.size() >= kBufferSize / 2) {
            m_ok = m_ok && WriteAll(m_fd, bytes);
            return;
        }
        m_buffer.append(bytes);
    }

    // Writes what is gathered; whether every write succeeded.
    bool Finish() {
        Flush();
        return m_ok;
    }

private:
    static constexpr std::size_t kBufferSize = 256 * 1024;

    void Flush() {
        m_ok = m_ok && WriteAll(m_fd, m_buffer);
        m_buffer.clear();
    }

    int m_fd;
    bool m_ok = true;
    std::string m_buffer;
};

bool WriteContent(int fd, const FileContent& content) {
    DescriptorSink sink(fd);
    content.write(sink);
    return sink.Finish();
}

bool Sync(int fd, FileSync sync) {
    return sync == FileSync::None || ::fsync(fd) == 0;
}

// Writes the content over the open file's, as a plain truncating write does. Where the file
// system can tell, a disk without room for it is found before the old content goes.
bool WriteInPlace(FileDescriptor file, const FileContent& content, FileSync sync) {
    if (!file.IsOpen()) {
        return false;
    }
    if (content.size > 0 &&
        ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size)) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
        return false;
    }
    return ::ftruncate(file.Get(), 0) == 0 && WriteContent(file.Get(), content) &&
           Sync(file.Get(), sync) && file.Close();
}

// Creates the missing file and writes it directly; a file that fails is removed again.
bool CreateInPlace(const fs::path& target, const FileContent& content, FileSync sync) {
    struct stat info {};
    FileDescriptor file = OpenRegular(target, true, info);
    if (!file.IsOpen()) {
        return false;
    }
    if (!WriteInPlace(std::move(file), content, sync)) {
        ::unlink(target.c_str());
        return false;
    }
    return true;
}

// Gives the new file the old one's owner, group, ACL, extended attributes and permissions;
// false when the process may not. The owner goes first, as it clears set-id bits and file
// capabilities; the permissions go last, after the ACL, so that the mode's group bits end as
// the old ACL's mask.
bool TakeOver(int fd, int oldFd, const struct stat& old) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return false;
    }
    if ((info.st_uid != old.st_uid || info.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return CopyExtendedAttributes(oldFd, fd) && ::fchmod(fd, old.st_mode & 07777) == 0;
}

void SyncFolder(const fs::path& folder) {
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) {
        // The rename is done; a file system that cannot flush folders has nothing to add.
        ::fsync(handle.Get());
    }
}

// The folders the thread's outermost FolderFlushBatch is to flush; null without one.
thread_local std::vector<std::string>* t_foldersToFlush = nullptr;

void SyncFolderNowOrLater(const fs::path& folder) {
    if (t_foldersToFlush == nullptr) {
        SyncFolder(folder);
    } else if (std::find(t_foldersToFlush->begin(), t_foldersToFlush->end(), folder.native()) ==
               t_foldersToFlush->end()) {
        t_foldersToFlush->push_back(folder.native());
    }
}

} // namespace

bool ReplaceFileText(const std::string& path, const std::string& text, FileSync sync) {
    return ReplaceFileContent(path, {text.size(), [&](FileSink& sink) { sink.Append(text); }},
                              sync);
}

bool ReplaceFileContent(const std::string& path, const FileContent& content, FileSync sync) {
    if (path.empty()) {
        return false;
    }
    const std::optional<fs::path> target = FinalTarget(fs::path(path));
    if (!target) {
        return false;
    }
    struct stat old {};
    const bool exists = ::lstat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        return false;
    }
    // Checked before any open: a pipe or a device is never opened at all.
    if (exists && !S_ISREG(old.st_mode)) {
        return false;
    }
    // An existing file is opened for writing first, which changes nothing: one the process may
    // not write keeps its content, rather than being replaced behind its protection.
    FileDescriptor existing;
    if (exists) {
        existing = OpenRegular(*target, false, old);
        if (!existing.IsOpen()) {
            return false;
        }
    }
    const auto inPlace = [&] {
        return exists ? WriteInPlace(std::move(existing), content, sync)
                      : CreateInPlace(*target, content, sync);
    };
    if (exists && old.st_nlink > 1) {
        return inPlace();
    }
    const fs::path folder = target->parent_path();
    TemporaryFile temporary(folder);
    if (!temporary.IsOpen() || (exists && !TakeOver(temporary.Get(), existing.Get(), old))) {
        return inPlace();
    }
    if (!WriteContent(temporary.Get(), content) || !Sync(temporary.Get(), sync)) {
        return false;
    }
    switch (temporary.CloseAndRenameOver(*target)) {
    case TemporaryFile::Outcome::CloseFailed:
        return false;
    case TemporaryFile::Outcome::Refused:
        return inPlace();
    case TemporaryFile::Outcome::Renamed:
        break;
    }
    if (sync == FileSync::ToDisk) {
        SyncFolderNowOrLater(folder.empty() ? fs::path(".") : folder);
    }
    return true;
}

FolderFlushBatch::FolderFlushBatch() : m_outermost(t_foldersToFlush == nullptr) {
    if (m_outermost) {
        t_foldersToFlush = &m_folders;
    }
}

FolderFlushBatch::~FolderFlushBatch() {
    if (m_outermost) {
        t_foldersToFlush = nullptr;
        for (const std::string& folder : m_folders) {
            SyncFolder(folder);
        }
    }
}

bool AppendFileText(const std::string& path, const std::string& text) {
    struct stat info {};
    FileDescriptor file(::open(path.c_str(), kOpenForWrite | O_APPEND | O_CREAT, kNewFileMode));
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    return WriteAll(file.Get(), text) && file.Close();
}
