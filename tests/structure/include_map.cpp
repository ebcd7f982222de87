/*
 * Reads the allowed-include table out of a Markdown text, then scans the source folders that the
 * table names and reports each include whose first path part is a folder of the root that the
 * including folder's row does not list. ReadIncludeMap turns the table rows between the two
 * markers into a map from folder to allowed folders. FindForbiddenIncludes walks every source file
 * under each mapped folder line by line and records file, line number, including folder and
 * included folder. Map keys are taken as folder names directly under the root.
 */
#include "tests/structure/include_map.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "tests/structure/source_files.h"

namespace falbrin::structure {

namespace {

constexpr std::string_view kMapStart = "<!-- include-map -->";
constexpr std::string_view kMapEnd = "<!-- /include-map -->";

// Splits on any whitespace, so an empty or blank cell gives an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

std::optional<IncludeMap> ReadIncludeMap(std::string_view markdown) {
    const auto start = markdown.find(kMapStart);
    const auto end = markdown.find(kMapEnd);
    // Only the first occurrence of each marker counts; a closing marker that comes before the
    // opening one means there is no table.
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) {
        return std::nullopt;
    }
    // The slice starts at the opening marker and stops before the closing one, so rows after the
    // closing marker are never read. The marker line itself has no '|' and is skipped below.
    std::istringstream rows(std::string(markdown.substr(start, end - start)));
    IncludeMap map;
    for (std::string row; std::getline(rows, row);) {
        // "| folder | a b c |": two cells; the header and the rule line are skipped.
        const auto first = row.find('|');
        // When the row has no '|', first + 1 wraps to 0 and the later finds also fail, so the
        // check below still skips the row.
        const auto second = row.find('|', first + 1);
        const auto third = row.find('|', second + 1);
        if (first == std::string::npos || third == std::string::npos) {
            continue;
        }
        const auto folder = Words(row.substr(first + 1, second - first - 1));
        // The folder cell must be exactly one word. The header row ("Folder") and the rule row
        // ("---") are dropped here.
        if (folder.size() != 1 || folder[0] == "Folder" || folder[0].starts_with('-')) {
            continue;
        }
        const auto allowed = Words(row.substr(second + 1, third - second - 1));
        // A repeated folder row replaces the earlier one. An empty second cell gives an empty set,
        // so that folder may include nothing, not even its own headers.
        map[folder[0]] = std::set<std::string>(allowed.begin(), allowed.end());
    }
    // Markers with no usable rows give nothing rather than an empty map, so no check can pass just
    // because every arrow is missing.
    if (map.empty()) {
        return std::nullopt;
    }
    return map;
}

std::vector<ForbiddenInclude> FindForbiddenIncludes(const std::filesystem::path& root,
                                                    const IncludeMap& map) {
    // Quoted and angle-bracket includes alike: a layer's folder is on the include path of the
    // layers above it, so <table/scaling.h> would find the same header as "table/scaling.h".
    static const std::regex kProjectInclude(
        R"(^\s*#\s*include\s*(?:"([^"/]+)/[^"]*"|<([^>/]+)/[^>]*>))");
    std::vector<ForbiddenInclude> found;
    for (const auto& [folder, allowed] : map) {
        const std::filesystem::path dir = root / folder;
        // A mapped folder that does not exist under the root is passed over without a finding.
        if (!std::filesystem::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || !IsSourceFile(entry.path())) {
                continue;
            }
            std::ifstream in(entry.path());
            // Line numbers count from 1, as an editor shows them.
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch match;
                if (!std::regex_search(line, match, kProjectInclude)) {
                    continue;
                }
                // Group 1 holds the folder of a quoted include and group 2 the folder of an
                // angle-bracket one. For example, `  #  include "table/scaling.h"` gives "table".
                const std::string target = match[1].matched ? match[1].str() : match[2].str();
                // A folder including its own headers must list itself in its row. A target that is
                // not a directory of the root, such as QtCore, is another library's and is
                // skipped.
                if (allowed.contains(target) || !std::filesystem::is_directory(root / target)) {
                    continue;
                }
                found.push_back({std::filesystem::relative(entry.path(), root).generic_string(),
                                 number, folder, target});
            }
        }
    }
    return found;
}

}  // namespace falbrin::structure
