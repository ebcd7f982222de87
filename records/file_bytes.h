// Reading a whole data file into memory. The data files are small (a few kilobytes at most for
// settings, profiles and statistics, under 100 KB for a history file of 840 games), so every
// reader works on the file's bytes in one piece.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace falbrin::records {

/// The bytes of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace falbrin::records
