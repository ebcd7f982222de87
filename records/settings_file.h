// Reading and writing "Falbrin.ini" in the program folder. Reading never fails: a file that is
// missing, unreadable or shorter than 35 lines gives the defaults. Writing replaces the file in
// one step (a temporary file beside it, renamed over it), so a failed write keeps the old file.
#pragma once

#include <filesystem>

#include "common/settings.h"
#include "records/write_result.h"

namespace falbrin::records {

/// The settings file's name in the program folder.
inline constexpr std::string_view kSettingsFileName = "Falbrin.ini";

/// The settings a file gives; the file is tried twice before the defaults are taken.
Settings LoadSettings(const std::filesystem::path& path);

/// Writes the 35 lines. Nothing is written when allowed is false (the start-up check of the
/// profile files failed). The write is tried twice; when both fail the result names the message
/// "Can`t save options!" and the old file is kept. The caller deletes the temporary music file
/// first.
WriteResult SaveSettings(const std::filesystem::path& path, const Settings& settings,
                         bool allowed = true);

}  // namespace falbrin::records
