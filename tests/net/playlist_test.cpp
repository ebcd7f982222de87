// The music player's playlist.
#include "wire/playlist.h"

#include <gtest/gtest.h>

namespace falbrin::net {
namespace {

// The trailing "/" lets each raw playlist line be appended directly to build a track's address.
constexpr std::string_view kFolder = "http://127.0.0.1:25680/music/";

TEST(Playlist, ReadsArtistSongAndAddress) {
    // One non-blank line is one track. Text before the first "~" is the artist and the rest is the
    // song, with "_" read as a space and the ".mp3" ending dropped even when it is doubled. A "\r"
    // before a line end is dropped too.
    const auto list = ParsePlaylist(
        "Falbrin~Last_Trick.mp3\r\n"
        "\n"
        "The_Band~Song_with_no_extension\n"
        "No tilde.mp3\n"
        "A~B~C.mp3.mp3\n"
        "Ünïcode_Artist~Тема.mp3",
        kFolder);
    ASSERT_EQ(list.size(), 5U);
    EXPECT_EQ(list[0], (PlaylistEntry{"Falbrin", "Last Trick",
                                      "http://127.0.0.1:25680/music/Falbrin~Last_Trick.mp3"}));
    EXPECT_EQ(list[1].artist, "The Band");
    EXPECT_EQ(list[1].song, "Song with no extension");
    // A line with no "~" has an empty artist, and the whole name is the song.
    EXPECT_EQ(list[2].artist, "");
    EXPECT_EQ(list[2].song, "No tilde");
    EXPECT_EQ(list[3].artist, "A");
    EXPECT_EQ(list[3].song, "B~C");
    EXPECT_EQ(list[4].artist, "Ünïcode Artist");
    EXPECT_EQ(list[4].song, "Тема");
    EXPECT_TRUE(ParsePlaylist("", kFolder).empty());
    // Lines holding only whitespace or line-end characters give no entry.
    EXPECT_TRUE(ParsePlaylist("\n\r\n \n", kFolder).empty());
}

TEST(Playlist, OffersThePlayerFromFiveTracksAndKeepsAThousand) {
    std::string text;
    for (int i = 0; i < 1200; ++i) {
        text += "a~t" + std::to_string(i) + ".mp3\n";
    }
    // Of the 1200 lines, only kMaxPlaylistEntries entries are kept.
    EXPECT_EQ(ParsePlaylist(text, kFolder).size(), kMaxPlaylistEntries);
    // The player is offered from five entries up, and a last line without a newline still counts
    // toward the five.
    EXPECT_FALSE(OffersPlayer(ParsePlaylist("a~1\na~2\na~3\na~4\n", kFolder).size()));
    EXPECT_TRUE(OffersPlayer(ParsePlaylist("a~1\na~2\na~3\na~4\na~5", kFolder).size()));
}

TEST(Playlist, VolumeStepsByFiveWithinTheScale) {
    EXPECT_EQ(PlayerVolumeUp(50), 55);
    EXPECT_EQ(PlayerVolumeUp(100), 100);
    // Volume moves in steps of 5 clamped to 0..100: 98 + 5 = 103 gives 100, and 3 - 5 = -2 gives
    // 0.
    EXPECT_EQ(PlayerVolumeUp(98), 100);
    EXPECT_EQ(PlayerVolumeDown(50), 45);
    EXPECT_EQ(PlayerVolumeDown(0), 0);
    EXPECT_EQ(PlayerVolumeDown(3), 0);
}

}  // namespace
}  // namespace falbrin::net
