// The rows of the local top-ten window: lines 6 to 15 of a profile file, each shown as its place
// followed by ".", the name (columns 1-20) and the score (columns 21-26, written right-aligned
// by the window); the first three places in red, the others in dark blue. A place nobody has
// reached yet (the file's "#" name) has its place only. Texts are UTF-8.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "common/colour_value.h"
#include "records/profile_file.h"

namespace falbrin::records {

/// Colours of the places: the first three, and the rest.
inline constexpr ColourValue kPodiumColour = kColourRed;
inline constexpr ColourValue kTopTenColour = 8388608;  // dark blue
inline constexpr int kPodiumPlaces = 3;

struct TopTenRow {
    std::string place;  ///< "1." .. "10."
    std::string name;   ///< columns 1-20, trailing blanks removed
    std::string score;  ///< columns 21-26 without the blanks that align them
    ColourValue colour = kTopTenColour;
    friend bool operator==(const TopTenRow&, const TopTenRow&) = default;
};

using TopTenList = std::array<TopTenRow, kTopTenPlaces>;

/// The ten rows of a profile file's top-ten lines.
TopTenList BuildTopTenList(const ProfileFile& file);

/// The rows of the profile file at path; a file that cannot be read gives rows with their places
/// only.
TopTenList LoadTopTenList(const std::filesystem::path& path);

}  // namespace falbrin::records
