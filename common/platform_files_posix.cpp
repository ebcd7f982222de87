// POSIX spelling of common/platform_files.h.
#include <fcntl.h>
#include <unistd.h>

#include "common/platform_files.h"

namespace falbrin {

std::FILE* OpenNewFile(const std::filesystem::path& name) {
    return std::fopen(name.c_str(), "wbx");
}

bool SyncFileToDisk(std::FILE* file) {
    return fsync(fileno(file)) == 0;
}

void SyncFolderToDisk(const std::filesystem::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

void UseBinaryStandardOutput() {
    // POSIX streams never translate line ends.
}

}  // namespace falbrin
