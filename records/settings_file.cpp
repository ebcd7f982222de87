#include "records/settings_file.h"

#include "common/atomic_file.h"
#include "records/file_bytes.h"
#include "records/settings_codec.h"

namespace falbrin::records {

namespace {

constexpr int kAttempts = 2;

}  // namespace

Settings LoadSettings(const std::filesystem::path& path) {
    // 2. Open the file; try once more when that fails.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (const auto bytes = ReadFileBytes(path)) {
            return ParseSettings(*bytes);
        }
    }
    return Settings{};
}

WriteResult SaveSettings(const std::filesystem::path& path, const Settings& settings,
                         bool allowed) {
    WriteResult result;
    // 2. A failed check of the profile files forbids writing.
    if (!allowed) {
        return result;
    }
    // 3. Build the lines; 4, 5. write them, trying once more when that fails.
    const std::string bytes = FormatSettings(settings);
    for (int attempt = 0; attempt < kAttempts && !result.written; ++attempt) {
        result.error.clear();
        result.written = WriteFileAtomically(path, bytes, &result.error);
    }
    if (!result.written) {
        result.message = game::Word("Can`t save options!");
    }
    return result;
}

}  // namespace falbrin::records
