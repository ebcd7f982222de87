// Writing a data file so that it is never left half written. The new contents go to a temporary
// file beside the target, are flushed to the disk, and the temporary file is then renamed over
// the target in one step. When anything fails the old file stays as it was.
//
// On Linux the temporary file has no name until it is complete, so a writer killed while
// writing leaves nothing behind. Where a named temporary file is needed, it is marked as being
// written while its writer lives, and every write first removes the abandoned temporary files
// of its target that an earlier writer left when it was killed.
//
// Only a regular file is ever replaced: a folder, device, pipe or socket at the target is
// refused. A symbolic link is written through, so that the file it names gets the new contents
// and the link stays a link (replacing the link would silently cut it from its real file). The
// new file keeps the permissions of the file it replaces.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace falbrin {

/// How the contents are held before they take the target's place.
enum class TemporaryFileKind {
    kUnnamedWherePossible,  ///< an unnamed file where the system has one, else a named one
    kNamed,                 ///< always a named file (as on systems without unnamed files)
};

/// Replaces the file at target with contents. On failure returns false, leaves any old file
/// intact, removes the temporary file and, when error is given, describes what failed there.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                         std::string* error = nullptr,
                         TemporaryFileKind kind = TemporaryFileKind::kUnnamedWherePossible);

/// True for the name of a temporary file that writing target creates beside it.
bool IsTemporaryFileOf(const std::filesystem::path& target, const std::filesystem::path& name);

}  // namespace falbrin
