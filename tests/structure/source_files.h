// Which files of the source tree the structure checks read: C++ sources and headers.
#pragma once

#include <filesystem>
#include <string>

namespace falbrin::structure {

inline bool IsSourceFile(const std::filesystem::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

}  // namespace falbrin::structure
