// The music player's playlist as the service serves it: UTF-8 text, one track a line, the artist
// before the first "~" and the file name after it ("Falbrin~Last_Trick.mp3"). An underscore
// stands for a blank in both; the song is the file name without ".mp3"; the track's address is the
// service's music folder followed by the whole line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace falbrin::net {

/// At most this many tracks are taken from a playlist.
inline constexpr std::size_t kMaxPlaylistEntries = 1000;
/// More than this many tracks offer the player.
inline constexpr std::size_t kFewestOfferedTracks = 4;

struct PlaylistEntry {
    std::string artist;  // UTF-8
    std::string song;
    std::string url;

    bool operator==(const PlaylistEntry&) const = default;
};

/// The tracks of a playlist, in order, for a music folder address ending in "/"; blank lines are
/// left out.
std::vector<PlaylistEntry> ParsePlaylist(std::string_view text, std::string_view musicFolder);

/// Whether a playlist of this many tracks offers the player (`Create`).
inline bool OffersPlayer(std::size_t tracks) {
    return tracks > kFewestOfferedTracks;
}

/// The music player's volume steps: 5 up or down within 0..100.
int PlayerVolumeUp(int volume);
int PlayerVolumeDown(int volume);

}  // namespace falbrin::net
