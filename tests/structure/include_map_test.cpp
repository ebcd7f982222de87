/*
 * Tests the include-map reader on a small Markdown text and the checker on a tree written to a
 * temporary folder, then checks the real source tree against the table on docs/architecture.md.
 * The tree test writes one file per kind of include, runs the checker and sorts the findings by
 * file, because directory iteration has no fixed order. The last test also requires a row for
 * every top-level folder that holds code.
 */
#include "tests/structure/include_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace falbrin::structure {
namespace {

// Reads the whole file as bytes. A missing file gives an empty text, for which ReadIncludeMap
// returns nothing and the assertion reports the absent map.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    // Parent folders are created first, so fixture paths such as "table/sub/deep.h" can be written
    // in one call.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Holds a header row, a rule row, two real rows, and an "app" row placed after the closing marker
// that must not be read.
constexpr std::string_view kSmallMap = R"(Intro text.
<!-- include-map -->
| Folder | May include |
|---|---|
| game | game |
| table | table game |
<!-- /include-map -->
| app | app table game |
)";

TEST(IncludeMap, ReadsTheRowsBetweenTheMarkersOnly) {
    const auto map = ReadIncludeMap(kSmallMap);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(*map, (IncludeMap{{"game", {"game"}}, {"table", {"table", "game"}}}));
}

TEST(IncludeMap, NothingWithoutMarkersOrRows) {
    // The first call has a row but no markers; the second has markers but no rows.
    EXPECT_FALSE(ReadIncludeMap("| game | game |").has_value());
    EXPECT_FALSE(ReadIncludeMap("<!-- include-map -->\n<!-- /include-map -->").has_value());
}

// A small tree with one arrow of each kind: the checker must name exactly the upward one and
// the one into a folder the map does not know.
TEST(IncludeMap, NamesEveryArrowTheMapDoesNotList) {
    const auto root = std::filesystem::temp_directory_path() / "falbrin-include-map-fixture";
    // Removes anything left by an earlier run, so stale files cannot add findings.
    std::filesystem::remove_all(root);
    // Same-folder and standard includes: "game/pile.h" is allowed because game lists game, and
    // <vector> has no folder part.
    WriteText(root / "game/card.h", "#pragma once\n#include <vector>\n#include \"game/pile.h\"\n");
    WriteText(root / "game/deal.cpp",
              "#include \"deal.h\"\n\n  #  include \"table/scaling.h\"  // upward\n");
    WriteText(root / "game/hand.cpp", "#include <QtCore/QString>\n#include <table/scaling.h>\n");
    WriteText(root / "table/scaling.cpp",
              "#include \"table/scaling.h\"\n#include \"game/card.h\"\n#include \"docs/x.h\"\n");
    // Neither this quoted include of a folder absent from the root nor the .txt file below may
    // produce a finding.
    WriteText(root / "table/sub/deep.h", "#include \"QtCore/QString\"\n");
    WriteText(root / "table/notes.txt", "#include \"tests/nothing.h\"\n");
    // Making docs a folder of the root turns "docs/x.h" in table/scaling.cpp into an arrow the map
    // lacks; without the directory it would count as another library.
    std::filesystem::create_directories(root / "docs");

    const auto map = ReadIncludeMap(kSmallMap);
    ASSERT_TRUE(map.has_value());
    auto found = FindForbiddenIncludes(root, *map);
    // Each file yields at most one finding, so sorting by file alone fixes the order.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.file < b.file; });
    const std::vector<ForbiddenInclude> expected = {
        {"game/deal.cpp", 3, "game", "table"},
        {"game/hand.cpp", 2, "game", "table"},
        {"table/scaling.cpp", 3, "table", "docs"},
    };
    EXPECT_EQ(found, expected);
    std::filesystem::remove_all(root);
}

TEST(SourceTree, EveryIncludeFollowsTheMapOfTheArchitecturePage) {
    // The source root comes from the build as a macro.
    const std::filesystem::path root = FALBRIN_SOURCE_DIR;
    const auto map = ReadIncludeMap(ReadText(root / "docs/architecture.md"));
    ASSERT_TRUE(map.has_value()) << "docs/architecture.md has no include map";
    // Every folder of the root that holds C++ code has a row, so no new folder escapes the map.
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string folder = entry.path().filename().string();
        // Hidden folders and build output folders are not part of the source tree.
        if (!entry.is_directory() || folder.starts_with('.') || folder.starts_with("build")) {
            continue;
        }
        const auto files = std::filesystem::recursive_directory_iterator(entry.path());
        const bool hasCode = std::any_of(begin(files), end(files), [](const auto& file) {
            const std::string ext = file.path().extension().string();
            return ext == ".h" || ext == ".cpp";
        });
        // A folder without .h or .cpp files needs no row.
        EXPECT_TRUE(!hasCode || map->contains(folder)) << "the map has no row for " << folder;
    }
    // Each forbidden include becomes its own failure, in file:line form.
    for (const ForbiddenInclude& bad : FindForbiddenIncludes(root, *map)) {
        ADD_FAILURE() << bad.file << ":" << bad.line << ": " << bad.from << "/ may not include "
                      << bad.to << "/ (docs/architecture.md lists the allowed arrows)";
    }
}

}  // namespace
}  // namespace falbrin::structure
