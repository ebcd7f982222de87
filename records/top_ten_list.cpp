/*
 * Turns the ten top-ten lines of a parsed profile into display rows. Every row always gets its
 * place text and colour. It gets a name and score only when the name field holds something other
 * than "#" characters. LoadTopTenList reads the file's bytes first and passes them to
 * ParseProfile, so BuildTopTenList sees the same ProfileFile either way.
 */
#include "records/top_ten_list.h"

#include "common/cp1251.h"
#include "records/file_bytes.h"
#include "records/profile_lines.h"

namespace falbrin::records {

namespace {

/// Columns from..from+width-1 (1-based) of a line, as far as the line reaches.
std::string_view Columns(std::string_view line, std::size_t from, std::size_t width) {
    // This clips instead of throwing: substr shortens width to the line's end, and a start past
    // the end gives an empty view. For example, Columns("Ann", 21, 6) gives an empty view because
    // 20 is not below 3.
    return from - 1 < line.size() ? line.substr(from - 1, width) : std::string_view{};
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

TopTenList BuildTopTenList(const ProfileFile& file) {
    TopTenList list;
    for (int place = 1; place <= kTopTenPlaces; ++place) {
        const std::string& line = file.topTen(place);
        TopTenRow& row = list[static_cast<std::size_t>(place - 1)];
        row.place = std::to_string(place) + ".";
        row.colour = place <= kPodiumPlaces ? kPodiumColour : kTopTenColour;
        std::string_view name = Columns(line, 1, kNameWidth);
        // An all-blank field gives npos + 1 = 0, which is an empty name. The "#" test below also
        // skips such a place.
        name = name.substr(0, name.find_last_not_of(' ') + 1);
        // A place nobody has reached holds the file's "#" marker and a score of 0: it shows
        // nothing.
        if (name.find_first_not_of('#') == std::string_view::npos) {
            continue;
        }
        row.name = FromCp1251(name);
        row.score = FromCp1251(TrimBlanks(Columns(line, kTopTenScoreColumn, kTopTenScoreWidth)));
    }
    return list;
}

TopTenList LoadTopTenList(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path);
    // An unreadable file parses as no bytes at all, so each row keeps only its place and colour.
    return BuildTopTenList(ParseProfile(bytes ? *bytes : std::string()));
}

}  // namespace falbrin::records
