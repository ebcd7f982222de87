// The include map of the source tree: which folder (layer) may include headers of which other
// folders, read from the table in docs/architecture.md, and the check of every source file's
// includes ("folder/..." and <folder/...>) against it. An arrow that the map does not list is a
// layering fault.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace falbrin::structure {

/// For each folder of the map, the folders whose headers its files may include.
using IncludeMap = std::map<std::string, std::set<std::string>>;

/// The table between "<!-- include-map -->" and "<!-- /include-map -->" of a Markdown text:
/// rows "| folder | allowed folders separated by blanks |". Nothing when the markers or the
/// rows are missing.
std::optional<IncludeMap> ReadIncludeMap(std::string_view markdown);

/// One include that the map does not allow.
struct ForbiddenInclude {
    std::string file;  ///< relative to the root, with '/'
    int line = 0;
    std::string from;  ///< the including file's folder
    std::string to;    ///< the included header's folder
    friend bool operator==(const ForbiddenInclude&, const ForbiddenInclude&) = default;
};

/// Every include, quoted or in angle brackets, of the C++ files under the map's folders of root
/// whose first path part names a folder of root that the including folder may not use. Includes
/// without a folder part (a file beside the includer) and of paths that are not folders of root
/// (other libraries: <QtCore/QString>, <gtest/gtest.h>) are not arrows of the map.
std::vector<ForbiddenInclude> FindForbiddenIncludes(const std::filesystem::path& root,
                                                    const IncludeMap& map);

}  // namespace falbrin::structure
