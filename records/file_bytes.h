// Reading a whole data file into memory. The data files are small (a few kilobytes at most for
// settings, profiles and statistics, under 100 KB for a history file of 840 games), so every
// reader works on the file's bytes in one piece. Only a regular file of at most
// kMaxDataFileBytes is read: a pipe, a device or a huge file is refused at once instead of
// hanging the program or filling its memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_platform.h"

namespace falbrin::records {

/// Far above any real data file, far below what would trouble the program's memory.
inline constexpr std::uintmax_t kMaxDataFileBytes = 16 * 1024 * 1024;

using FileFault = platform::ReadFault;

/// A data file's bytes, or why there are none.
struct DataFile {
    std::optional<std::string> bytes;
    FileFault fault = FileFault::kNone;
};

/// Reads a data file under the guard above.
DataFile ReadDataFile(const std::filesystem::path& path);

/// The bytes of a file, or nothing when it is missing or cannot be used (see ReadDataFile).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

/// The reason word of a fault as the file doctor prints it: "missing", "unreadable",
/// "not-a-regular-file", "too-large".
std::string_view FileFaultReason(FileFault fault);

}  // namespace falbrin::records
