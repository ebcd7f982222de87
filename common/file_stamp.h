// What tells whether a file has changed since it was last looked at without reading it: whether
// it is there, its size and its modification time. A check that is costly to repeat (reading and
// verifying a data file at every paint) is made again only when the stamp differs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace falbrin {

struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// The stamp of the file as it is now; a file that cannot be looked at counts as missing.
inline FileStamp StampOf(const std::filesystem::path& file) {
    std::error_code error;
    FileStamp stamp;
    stamp.modified = std::filesystem::last_write_time(file, error);
    if (error) {
        return {};
    }
    stamp.size = std::filesystem::file_size(file, error);
    if (error) {
        return {};
    }
    stamp.exists = true;
    return stamp;
}

}  // namespace falbrin
