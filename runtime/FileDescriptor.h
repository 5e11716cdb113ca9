#pragma once
// An owned POSIX file descriptor and the whole-buffer write the file helpers share.

#include <string_view>

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Gives up ownership without closing.
    int Release();
    // Closes now; false when the close reported an error (data that may not have reached the
    // file) or nothing was open.
    bool Close();

private:
    int m_fd = -1;
};

// Writes every byte, going on after short writes and interruptions; false on any error.
bool WriteAll(int fd, std::string_view bytes);
