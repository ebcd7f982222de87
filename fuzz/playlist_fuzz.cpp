// The music player's playlist on arbitrary bytes: never more than the cap, every address under
// the music folder, no line end inside a field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wire/playlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kFolder = "http://127.0.0.1/music/";
    const auto list = falbrin::net::ParsePlaylist(input, kFolder);
    if (list.size() > falbrin::net::kMaxPlaylistEntries) {
        std::abort();
    }
    for (const auto& e : list) {
        if (e.url.compare(0, kFolder.size(), kFolder) != 0 || e.url.size() == kFolder.size() ||
            e.url.find('\n') != std::string::npos || e.artist.find('\n') != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
