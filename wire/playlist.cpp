/*
 * Turns the service's playlist text into track entries and steps the music player's volume.
 * ParsePlaylist walks the text one line at a time, splits each line at its first "~" into artist
 * and file name, and builds the track's address from the untouched line. The two volume helpers
 * move in steps of 5 and keep the result within 0..100.
 */
#include "wire/playlist.h"

#include <algorithm>

namespace falbrin::net {

namespace {

constexpr std::string_view kTrackExtension = ".mp3";
constexpr int kVolumeStep = 5;
constexpr int kMaxVolume = 100;

std::string Blanks(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

}  // namespace

std::vector<PlaylistEntry> ParsePlaylist(std::string_view text, std::string_view musicFolder) {
    std::vector<PlaylistEntry> entries;
    while (!text.empty() && entries.size() < kMaxPlaylistEntries) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without "\n" empties the text, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Trimming CR and trailing blanks handles CR LF lines and skips lines of blanks only; the
        // address is then built from the trimmed line.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        const auto tilde = line.find('~');
        // Without a "~" the artist is empty and the whole line is the file name.
        const std::string_view artist =
            tilde == std::string_view::npos ? std::string_view() : line.substr(0, tilde);
        std::string_view song = tilde == std::string_view::npos ? line : line.substr(tilde + 1);
        // Cuts at the first ".mp3" anywhere, so "Falbrin~Last_Trick.mp3" gives artist "Falbrin"
        // and song "Last Trick"; a name without ".mp3" stays whole.
        song = song.substr(0, song.find(kTrackExtension));
        entries.push_back(
            {Blanks(artist), Blanks(song), std::string(musicFolder) + std::string(line)});
    }
    return entries;
}

int PlayerVolumeUp(int volume) {
    // 97 goes to 100, and 100 stays 100.
    return volume < kMaxVolume ? std::min(volume + kVolumeStep, kMaxVolume) : volume;
}

int PlayerVolumeDown(int volume) {
    return volume > 0 ? std::max(volume - kVolumeStep, 0) : volume;
}

}  // namespace falbrin::net
