/*
 * Closes an owned descriptor once, with -1 marking that nothing is owned, and carries a whole
 * buffer through partial writes.
 */
#include "runtime/FileDescriptor.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

FileDescriptor::~FileDescriptor() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this check, a self-move would close the descriptor and then keep its dead number.
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = other.Release();
    }
    return *this;
}

int FileDescriptor::Release() {
    return std::exchange(m_fd, -1);
}

bool FileDescriptor::Close() {
    // Ownership ends before the close, so the destructor cannot close the number again.
    const int fd = Release();
    // Linux releases the descriptor even when close fails, so it is never retried.
    return fd >= 0 && ::close(fd) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // If 4 of 10 bytes went out, the next round sends the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
