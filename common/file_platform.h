// The few file operations that differ between systems, kept in one place so that the rest of the
// program's file code stays portable: reading a file only when it is a regular one (never
// waiting on a pipe or a device), and the steps the atomic writer needs from the system (an
// unnamed temporary file where there is one, a mark that a temporary file is still being
// written, the permissions of the file being replaced, syncing a folder).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace falbrin::platform {

/// Why a file could not be read.
enum class ReadFault {
    kNone,
    kMissing,     ///< nothing of that name
    kUnreadable,  ///< it exists but cannot be opened or read
    kNotRegular,  ///< a folder, pipe, device or socket
    kTooLarge,    ///< larger than the caller accepts
};

struct ReadResult {
    std::string bytes;
    ReadFault fault = ReadFault::kNone;
};

/// The bytes of a regular file of at most max_bytes (symbolic links are followed). Returns at
/// once for anything else, however the file changes while it is read.
ReadResult ReadRegularFile(const std::filesystem::path& path, std::uintmax_t max_bytes);

/// A file open for writing, closed by the destructor. Failures leave their reason in errno.
class WriteHandle {
  public:
    WriteHandle() = default;
    explicit WriteHandle(int descriptor) : descriptor_(descriptor) {}
    WriteHandle(WriteHandle&& other) noexcept;
    WriteHandle& operator=(WriteHandle&& other) noexcept;
    WriteHandle(const WriteHandle&) = delete;
    WriteHandle& operator=(const WriteHandle&) = delete;
    ~WriteHandle();

    bool valid() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    /// Writes all bytes.
    bool Write(std::string_view bytes);
    /// Pushes what the system holds of the file to the disk.
    bool Sync();
    bool Close();

  private:
    int descriptor_ = -1;
};

/// An unnamed file in folder that vanishes with its handle unless NameUnnamed gives it a name.
/// Invalid where the system or the file system has no such files.
WriteHandle OpenUnnamed(const std::filesystem::path& folder);
/// Gives an unnamed file the name path, which must not exist yet.
bool NameUnnamed(const WriteHandle& file, const std::filesystem::path& path);
/// Creates path, which must not exist yet (EEXIST), for writing.
WriteHandle CreateNew(const std::filesystem::path& path);
/// Marks an open file as being written for as long as its handle is open.
bool MarkBeingWritten(const WriteHandle& file);
/// True when a live writer still holds the file at path (it must not be removed).
bool IsBeingWritten(const std::filesystem::path& path);
/// Gives the file the permissions, and where the system allows it the owner, of existing.
void CopyAccess(const WriteHandle& file, const std::filesystem::path& existing);
/// Renames the written file temporary over target and closes its handle, in the order the
/// system needs (an open file cannot be renamed on Windows; elsewhere the mark is kept until
/// the new name is in place).
bool ReplaceAndClose(WriteHandle& file, const std::filesystem::path& temporary,
                     const std::filesystem::path& target, std::error_code& error);
/// Makes a folder's new entries durable after a rename.
void SyncFolder(const std::filesystem::path& folder);

/// Makes standard output write bytes as given: no CR added before a line feed on Windows.
void UseBinaryStandardOutput();

}  // namespace falbrin::platform
