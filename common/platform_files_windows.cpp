// Windows spelling of common/platform_files.h (MinGW-w64 and the C runtime it links).
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "common/platform_files.h"

namespace falbrin {

std::FILE* OpenNewFile(const std::filesystem::path& name) {
    // The older C runtime does not know fopen's "x": create exclusively at the level below.
    const int fd =
        _wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
        _close(fd);
    }
    return file;
}

bool SyncFileToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

void SyncFolderToDisk(const std::filesystem::path&) {
    // Windows makes a rename durable with the file; folders cannot be opened to sync them.
}

void UseBinaryStandardOutput() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace falbrin
