// A profile file as a whole: 17 lines (five member lines, the club's top ten, the marker line and
// the control line) guarded by three position sums over the first 583 characters of lines 1 to
// 16, stored as six-digit numbers in columns 11 to 28 of the control line. This module reads and
// writes the lines, renews the sums and tells whether a file's bytes pass the program's checks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/position_sums.h"

namespace falbrin::records {

inline constexpr int kProfileLines = 17;
inline constexpr int kMemberSlots = 5;
inline constexpr int kTopTenPlaces = 10;
inline constexpr int kFirstTopTenLine = kMemberSlots + 1;
inline constexpr int kMarkerLine = 16;
inline constexpr int kControlLine = 17;
inline constexpr std::size_t kMarkerLineWidth = 28;
inline constexpr std::size_t kControlLineWidth = 28;
/// Characters of lines 1 to 16 that the sums cover: 5 x 59 + 10 x 26 + 28.
inline constexpr std::size_t kGuardedLength = 583;
inline constexpr std::size_t kSumsColumn = 11;
inline constexpr std::size_t kSumDigits = 6;
inline constexpr std::size_t kDistributionColumn = 7;
inline constexpr std::size_t kDistributionWidth = 3;
/// The distribution code that makes the program call the usage service at start-up.
inline constexpr std::string_view kCountingDistribution = "idd";

/// Why a profile file fails the program's checks.
enum class ProfileFault {
    kNone,
    kShape,     ///< not 17 lines of widths 59, 26, 28 and 28
    kChecksum,  ///< the sums differ from those of line 17, or one of them is not a number
    kMarker,    ///< line 16 does not begin with the byte 138 and "}"
};

/// The 17 lines, Windows-1251 bytes without line ends; line k is lines[k - 1].
struct ProfileFile {
    std::array<std::string, kProfileLines> lines;

    std::string& line(int number) { return lines[static_cast<std::size_t>(number - 1)]; }
    const std::string& line(int number) const {
        return lines[static_cast<std::size_t>(number - 1)];
    }
    /// Member line of slot 1..5.
    std::string& member(int slot) { return line(slot); }
    const std::string& member(int slot) const { return line(slot); }
    /// Top-ten line of place 1..10.
    std::string& topTen(int place) { return line(kFirstTopTenLine - 1 + place); }
    const std::string& topTen(int place) const { return line(kFirstTopTenLine - 1 + place); }

    friend bool operator==(const ProfileFile&, const ProfileFile&) = default;
};

/// The first 17 lines of a file's bytes; lines the file does not have are empty.
ProfileFile ParseProfile(std::string_view bytes);
/// The file's bytes: the 17 lines, each ended by CR LF.
std::string FormatProfile(const ProfileFile& file);

/// True when the bytes are exactly 17 lines of widths 59 (1-5), 26 (6-15), 28 (16) and 28 (17).
bool HasProfileShape(std::string_view bytes);
/// The sums over the first 583 characters of lines 1 to 16 joined without line ends.
PositionSums ProfileSums(const ProfileFile& file);
/// Writes the sums into line 17: columns 11 to 28 are removed and the 18 digits appended.
void RenewProfileChecksums(ProfileFile& file);
/// The sums and the marker of a profile (no shape check).
ProfileFault CheckProfileContent(const ProfileFile& file);
/// The program's check of a profile file's bytes; with check_shape the shape comes first.
ProfileFault CheckProfileBytes(std::string_view bytes, bool check_shape);

/// True when line 17 asks for the Russian interface (its column 1 is "1").
bool AsksForRussian(const ProfileFile& file);
/// The distribution code, columns 7 to 9 of line 17.
std::string DistributionCode(const ProfileFile& file);

/// A profile with no members, a top ten of "#" names with score 0, the marker, and line 17 with
/// the given distribution code and valid sums.
ProfileFile FreshProfile(std::string_view distribution_code);

}  // namespace falbrin::records
