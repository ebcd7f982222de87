// Writing a data file so that it is never left half written. The new contents go to a temporary
// file beside the target, are flushed to the disk, and the temporary file is then renamed over
// the target in one step. When anything fails the old file stays as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace falbrin {

/// Replaces the file at target with contents. On failure returns false, leaves any old file
/// intact, removes the temporary file and, when error is given, describes what failed there.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                         std::string* error = nullptr);

}  // namespace falbrin
