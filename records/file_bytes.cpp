/*
 * Reads data files through the platform's guarded reader and turns the read fault into the reason
 * word the file doctor prints. ReadFileBytes keeps only the bytes.
 */
#include "records/file_bytes.h"

namespace falbrin::records {

DataFile ReadDataFile(const std::filesystem::path& path) {
    platform::ReadResult read = platform::ReadRegularFile(path, kMaxDataFileBytes);
    DataFile file;
    file.fault = read.fault;
    // Bytes are kept only on a clean read, so a DataFile with bytes always has the fault kNone.
    if (read.fault == FileFault::kNone) {
        file.bytes = std::move(read.bytes);
    }
    return file;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    return ReadDataFile(path).bytes;
}

std::string_view FileFaultReason(FileFault fault) {
    switch (fault) {
        case FileFault::kNone:
            return "";
        case FileFault::kMissing:
            return "missing";
        case FileFault::kUnreadable:
            return "unreadable";
        case FileFault::kNotRegular:
            return "not-a-regular-file";
        case FileFault::kTooLarge:
            return "too-large";
    }
    // Reached only for a fault value outside the listed enumerators.
    return "unreadable";
}

}  // namespace falbrin::records
