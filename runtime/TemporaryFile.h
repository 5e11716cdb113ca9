#pragma once
// A new file in a folder that takes its final name only once it is complete. Where the file
// system allows, it has no name at all until then (O_TMPFILE), so a process killed midway
// leaves nothing behind; elsewhere it has a short hidden name and is removed on failure.

#include "runtime/FileDescriptor.h"

#include <filesystem>

class TemporaryFile {
public:
    // Creates the file, empty and open for writing; IsOpen() is false when the folder refuses.
    explicit TemporaryFile(const std::filesystem::path& folder);
    // Removes the file unless it took its final name.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return m_file.IsOpen(); }
    int Get() const { return m_file.Get(); }

    enum class Outcome { Renamed, CloseFailed, Refused };
    // Closes the file and renames it over the target in the same folder. Unless renamed, the
    // target is as it was and the file is gone: a failed close means the content may not have
    // reached the file; a refusal comes from the folder or the file system.
    Outcome CloseAndRenameOver(const std::filesystem::path& target);

private:
    // Gives the unnamed file a hidden name; false when the file system refuses.
    bool LinkUnnamed();

    std::filesystem::path m_folder;
    // Empty while the file has no name.
    std::filesystem::path m_name;
    FileDescriptor m_file;
};
