#include "common/file_platform.h"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace falbrin::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

#ifndef _WIN32
// A file that is not there, as opposed to one that is there but cannot be used.
bool IsAbsence(int code) {
    return code == ENOENT || code == ENOTDIR;
}
#endif

}  // namespace

WriteHandle::WriteHandle(WriteHandle&& other) noexcept : descriptor_(other.descriptor_) {
    other.descriptor_ = -1;
}

WriteHandle& WriteHandle::operator=(WriteHandle&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = other.descriptor_;
        other.descriptor_ = -1;
    }
    return *this;
}

WriteHandle::~WriteHandle() {
    Close();
}

#ifdef _WIN32

ReadResult ReadRegularFile(const fs::path& path, std::uintmax_t max_bytes) {
    ReadResult result;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        result.fault = ReadFault::kMissing;
        return result;
    }
    if (error) {
        result.fault = ReadFault::kUnreadable;
        return result;
    }
    if (!fs::is_regular_file(status)) {
        result.fault = ReadFault::kNotRegular;
        return result;
    }
    std::FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr) {
        result.fault = ReadFault::kUnreadable;
        return result;
    }
    char chunk[kReadChunk];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 &&
           result.bytes.size() <= max_bytes) {
        result.bytes.append(chunk, got);
    }
    if (std::ferror(file)) {
        result.fault = ReadFault::kUnreadable;
    } else if (result.bytes.size() > max_bytes) {
        result.fault = ReadFault::kTooLarge;
    }
    std::fclose(file);
    if (result.fault != ReadFault::kNone) {
        result.bytes.clear();
    }
    return result;
}

bool WriteHandle::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const int part = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<int>(bytes.size());
        const int written = _write(descriptor_, bytes.data(), static_cast<unsigned>(part));
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteHandle::Sync() {
    return _commit(descriptor_) == 0;
}

bool WriteHandle::Close() {
    if (descriptor_ < 0) {
        return true;
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return _close(descriptor) == 0;
}

WriteHandle OpenUnnamed(const fs::path&) {
    errno = ENOSYS;
    return WriteHandle();
}

bool NameUnnamed(const WriteHandle&, const fs::path&) {
    errno = ENOSYS;
    return false;
}

WriteHandle CreateNew(const fs::path& path) {
    return WriteHandle(
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE));
}

// A file open in another process cannot be removed on Windows, so the open handle is the mark.
bool MarkBeingWritten(const WriteHandle&) {
    return true;
}

bool IsBeingWritten(const fs::path&) {
    return false;
}

// The only permission Windows keeps in the mode is read-only, and a read-only file cannot be
// replaced anyway.
void CopyAccess(const WriteHandle&, const fs::path&) {}

bool ReplaceAndClose(WriteHandle& file, const fs::path& temporary, const fs::path& target,
                     std::error_code& error) {
    if (!file.Close()) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    fs::rename(temporary, target, error);
    return !error;
}

void SyncFolder(const fs::path&) {}

#else

ReadResult ReadRegularFile(const fs::path& path, std::uintmax_t max_bytes) {
    ReadResult result;
    // The type is checked before opening (opening a device can have effects of its own) and
    // again on the open file, in case the name was changed in between; a pipe opened without
    // waiting for a writer never blocks.
    struct stat before {};
    if (stat(path.c_str(), &before) != 0) {
        result.fault = IsAbsence(errno) ? ReadFault::kMissing : ReadFault::kUnreadable;
        return result;
    }
    if (!S_ISREG(before.st_mode)) {
        result.fault = ReadFault::kNotRegular;
        return result;
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        result.fault = IsAbsence(errno) ? ReadFault::kMissing : ReadFault::kUnreadable;
        return result;
    }
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0) {
        result.fault = ReadFault::kUnreadable;
    } else if (!S_ISREG(opened.st_mode)) {
        result.fault = ReadFault::kNotRegular;
    } else if (static_cast<std::uintmax_t>(opened.st_size) > max_bytes) {
        result.fault = ReadFault::kTooLarge;
    }
    // The file may still grow while it is read: never hold more than max_bytes + 1.
    char chunk[kReadChunk];
    while (result.fault == ReadFault::kNone) {
        const ssize_t got = read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.fault = ReadFault::kUnreadable;
        } else if (got == 0) {
            break;
        } else if (result.bytes.size() + static_cast<std::size_t>(got) > max_bytes) {
            result.fault = ReadFault::kTooLarge;
        } else {
            result.bytes.append(chunk, static_cast<std::size_t>(got));
        }
    }
    close(descriptor);
    if (result.fault != ReadFault::kNone) {
        result.bytes.clear();
    }
    return result;
}

bool WriteHandle::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteHandle::Sync() {
    return fsync(descriptor_) == 0;
}

bool WriteHandle::Close() {
    if (descriptor_ < 0) {
        return true;
    }
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return close(descriptor) == 0;
}

WriteHandle OpenUnnamed([[maybe_unused]] const fs::path& folder) {
#ifdef O_TMPFILE
    return WriteHandle(
        open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
#else
    errno = ENOSYS;
    return WriteHandle();
#endif
}

bool NameUnnamed(const WriteHandle& file, const fs::path& path) {
    // Naming a file by its descriptor through /proc needs no special privilege (the empty-path
    // form of linkat does).
    const std::string self = "/proc/self/fd/" + std::to_string(file.descriptor());
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

WriteHandle CreateNew(const fs::path& path) {
    return WriteHandle(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
}

// An exclusive lock lives exactly as long as the writer's open file: a writer killed at any
// point leaves a temporary file whose lock anyone can take.
bool MarkBeingWritten(const WriteHandle& file) {
    return flock(file.descriptor(), LOCK_EX | LOCK_NB) == 0;
}

bool IsBeingWritten(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        // A file that cannot even be opened is left alone.
        return errno != ENOENT;
    }
    const bool locked = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return locked;
}

void CopyAccess(const WriteHandle& file, const fs::path& existing) {
    struct stat old {};
    if (stat(existing.c_str(), &old) != 0) {
        return;
    }
    // The owner first: changing it may clear the set-id bits that the mode then restores. Only
    // a privileged writer can give the file away, which is exactly when it must.
    if (fchown(file.descriptor(), old.st_uid, old.st_gid) != 0) {
        // Not permitted for an ordinary user: the file stays the writer's, as any new file is.
    }
    fchmod(file.descriptor(), old.st_mode & 07777);
}

bool ReplaceAndClose(WriteHandle& file, const fs::path& temporary, const fs::path& target,
                     std::error_code& error) {
    fs::rename(temporary, target, error);
    // The contents are synced already, so a failing close changes nothing that was written.
    file.Close();
    return !error;
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

#endif

void UseBinaryStandardOutput() {
#ifdef _WIN32
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // POSIX streams never translate line ends.
}

}  // namespace falbrin::platform
