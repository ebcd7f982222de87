#include "common/atomic_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>
#include <system_error>

#include "common/file_platform.h"

namespace falbrin {

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 16;
// As many links as the system itself follows before giving up.
constexpr int kMaxLinks = 40;
constexpr std::string_view kTemporaryMark = ".tmp-";

bool Fail(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
    return false;
}

std::string SystemError(int code) {
    return std::generic_category().message(code);
}

// The file a target stands for: the target itself, or the end of its chain of symbolic links.
bool RealTarget(const fs::path& target, fs::path& real, std::string* error) {
    real = target;
    for (int links = 0;; ++links) {
        std::error_code code;
        const fs::file_status status = fs::symlink_status(real, code);
        if (status.type() == fs::file_type::not_found) {
            return true;
        }
        if (code) {
            return Fail(error, "cannot replace " + target.string() + ": " + code.message());
        }
        if (status.type() == fs::file_type::regular) {
            return true;
        }
        if (status.type() != fs::file_type::symlink) {
            return Fail(error, "cannot replace " + target.string() + ": not a regular file");
        }
        if (links == kMaxLinks) {
            return Fail(error, "cannot replace " + target.string() + ": " + SystemError(ELOOP));
        }
        const fs::path link = fs::read_symlink(real, code);
        if (code) {
            return Fail(error, "cannot replace " + target.string() + ": " + code.message());
        }
        real = link.is_absolute() ? link : real.parent_path() / link;
    }
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

fs::path TemporaryName(const fs::path& target, std::random_device& random) {
    fs::path name = target;
    name += std::string(kTemporaryMark) + std::to_string(random());
    return name;
}

// Removes the temporary files of target that no live writer holds: what a killed writer left.
void RemoveAbandonedTemporaries(const fs::path& target) {
    std::error_code code;
    for (fs::directory_iterator it(FolderOf(target), code), end; !code && it != end;
         it.increment(code)) {
        std::error_code type_code;
        if (IsTemporaryFileOf(target, it->path()) && it->is_regular_file(type_code) &&
            !it->is_symlink(type_code) && !platform::IsBeingWritten(it->path())) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// An unnamed file marked as being written, or an invalid handle.
platform::WriteHandle OpenUnnamedMarked(const fs::path& folder) {
    platform::WriteHandle file = platform::OpenUnnamed(folder);
    if (file.valid() && !platform::MarkBeingWritten(file)) {
        return platform::WriteHandle();
    }
    return file;
}

// A fresh named temporary file beside target, marked as being written.
platform::WriteHandle CreateNamedMarked(const fs::path& target, fs::path& name, int& failure) {
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = TemporaryName(target, random);
        platform::WriteHandle file = platform::CreateNew(name);
        if (file.valid()) {
            if (!platform::MarkBeingWritten(file)) {
                failure = errno;
                std::error_code ignored;
                fs::remove(name, ignored);
                return platform::WriteHandle();
            }
            return file;
        }
        failure = errno;
        if (failure != EEXIST) {
            break;
        }
    }
    return platform::WriteHandle();
}

// Gives a written unnamed file a temporary name beside target.
bool NameWrittenFile(const platform::WriteHandle& file, const fs::path& target, fs::path& name) {
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = TemporaryName(target, random);
        if (platform::NameUnnamed(file, name)) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

}  // namespace

bool IsTemporaryFileOf(const fs::path& target, const fs::path& name) {
    const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
    const std::string file = name.filename().string();
    return file.size() > prefix.size() && file.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(file.begin() + static_cast<std::ptrdiff_t>(prefix.size()), file.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool WriteFileAtomically(const fs::path& target, std::string_view contents, std::string* error,
                         TemporaryFileKind kind) {
    // 1. Only a regular file (or nothing) may stand at the end of the target's links.
    fs::path real;
    if (!RealTarget(target, real, error)) {
        return false;
    }
    std::error_code code;
    const bool replacing = fs::exists(real, code);
    RemoveAbandonedTemporaries(real);

    // 2. A fresh temporary file in the real file's folder, so that the rename stays on one
    //    file system: unnamed where possible, so that a crash leaves nothing behind.
    fs::path temporary;
    platform::WriteHandle file;
    bool unnamed = false;
    if (kind == TemporaryFileKind::kUnnamedWherePossible) {
        file = OpenUnnamedMarked(FolderOf(real));
        unnamed = file.valid();
    }
    int failure = 0;
    if (!unnamed) {
        file = CreateNamedMarked(real, temporary, failure);
        if (!file.valid()) {
            return Fail(error, "cannot create " + temporary.string() + ": " + SystemError(failure));
        }
    }
    const auto discard = [&](const std::string& what, int why) {
        file.Close();
        if (!temporary.empty()) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
        }
        return Fail(error, what + ": " + SystemError(why));
    };

    // 3. Write and sync, with the old file's permissions; any failure keeps the old file.
    if (replacing) {
        platform::CopyAccess(file, real);
    }
    if (!file.Write(contents) || !file.Sync()) {
        const int why = errno;
        return discard("cannot write " + (unnamed ? FolderOf(real).string() : temporary.string()),
                       why);
    }
    if (unnamed && !NameWrittenFile(file, real, temporary)) {
        // The system has unnamed files but cannot name them here: write a named one instead.
        file.Close();
        return WriteFileAtomically(target, contents, error, TemporaryFileKind::kNamed);
    }

    // 4. Rename over the real file in one step.
    std::error_code renamed;
    if (!platform::ReplaceAndClose(file, temporary, real, renamed)) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Fail(error, "cannot replace " + target.string() + ": " + renamed.message());
    }
    platform::SyncFolder(FolderOf(real));
    return true;
}

}  // namespace falbrin
