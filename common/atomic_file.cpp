#include "common/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include "common/platform_files.h"

namespace falbrin {

namespace {

constexpr int kNameAttempts = 16;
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

// Creates a new temporary file beside target that did not exist before.
std::FILE* CreateTemporary(const std::filesystem::path& target, std::filesystem::path& name,
                           int& failure) {
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = target;
        name += std::string(kTemporaryMark) + std::to_string(random());
        if (std::FILE* f = OpenNewFile(name)) {
            return f;
        }
        failure = errno;
        if (failure != EEXIST) {
            break;
        }
    }
    return nullptr;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                         std::string* error) {
    // 1. Open a fresh temporary file in the target's folder, so that the rename stays on one
    //    file system.
    std::filesystem::path temporary;
    int failure = 0;
    std::FILE* file = CreateTemporary(target, temporary, failure);
    if (file == nullptr) {
        return Fail(error, "cannot create " + temporary.string() + ": " + SystemError(failure));
    }
    // 2. Write, flush and sync; any failure removes the temporary file and keeps the old one.
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    failure = errno;
    const bool flushed = written && std::fflush(file) == 0;
    if (written && !flushed) {
        failure = errno;
    }
    const bool synced = flushed && SyncFileToDisk(file);
    if (flushed && !synced) {
        failure = errno;
    }
    const bool closed = std::fclose(file) == 0;
    if (synced && !closed) {
        failure = errno;
    }
    std::error_code ignored;
    if (!(synced && closed)) {
        std::filesystem::remove(temporary, ignored);
        return Fail(error, "cannot write " + temporary.string() + ": " + SystemError(failure));
    }
    // 3. Rename over the target in one step.
    std::error_code renamed;
    std::filesystem::rename(temporary, target, renamed);
    if (renamed) {
        std::filesystem::remove(temporary, ignored);
        return Fail(error, "cannot replace " + target.string() + ": " + renamed.message());
    }
    SyncFolderToDisk(target.parent_path());
    return true;
}

}  // namespace falbrin
