#pragma once
// Whole-file writes that report failure and, where the folder allows, never leave a
// half-written file behind.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Whether a replacing write waits until its data is on the disk. Only measurements go without.
enum class FileSync { ToDisk, None };

// Where content written piece by piece goes; it gathers the pieces into large writes.
class FileSink {
public:
    virtual void Append(std::string_view bytes) = 0;

protected:
    ~FileSink() = default;
};

// Content produced piece by piece, so that a large file is never held whole in memory: its
// size in bytes (for the room check), and what appends exactly those bytes to a sink.
struct FileContent {
    std::size_t size = 0;
    std::function<void(FileSink& sink)> write;
};

// Replaces the content of the file at the path with the text. The text goes to a new file in
// the same folder, flushed to the disk and renamed over the path (the folder flushed too), so
// a failed, interrupted or cut-off write leaves the old content. The new file keeps the old
// one's permissions, owner, group, ACL and extended attributes. Symbolic links are followed:
// the file they end at is written, created when missing. The file is written in place instead
// (truncated and rewritten, as a plain write would) where a replacement would change more than
// the content: a file with several hard links, one whose owner, ACL or extended attributes the
// process cannot give a new file, one in a folder that refuses the new file or the rename. Only
// a regular file or a missing one is written: a pipe, a device, a folder, a link loop or a link
// into a missing folder is not touched, nor is a file the process may not write. Returns
// whether the file now holds the text. No temporary file is left behind, nor a new file that
// failed; a failed write in place can leave the file cut short, as with a plain write, though a
// full disk is found first where the file system can tell.
bool ReplaceFileText(const std::string& path, const std::string& text,
                     FileSync sync = FileSync::ToDisk);
// ReplaceFileText with the content's bytes as the text.
bool ReplaceFileContent(const std::string& path, const FileContent& content,
                        FileSync sync = FileSync::ToDisk);

// While one is alive, the replacing writes of its thread flush their folders when it ends
// instead of after each rename, each folder once, so that files replaced together in one folder
// wait for one folder flush. Each file's data is still flushed before its rename: every file
// holds its old or its new content throughout. Only the outermost of nested ones flushes.
class FolderFlushBatch {
public:
    FolderFlushBatch();
    ~FolderFlushBatch();
    FolderFlushBatch(const FolderFlushBatch&) = delete;
    FolderFlushBatch& operator=(const FolderFlushBatch&) = delete;

private:
    bool m_outermost;
    std::vector<std::string> m_folders;
};

// Appends the text to the regular file at the path, creating it when missing. Returns whether
// the open, the write and the close all succeeded.
bool AppendFileText(const std::string& path, const std::string& text);
