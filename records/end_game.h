// What the end-of-game window shows after a completed series of 20 games (of a club member, or
// of the account): the sound, the lines of text, the medal's place, the animation and whether
// it plays once, and the bonus line of an account game. Which case applies depends on the place
// reached: the first place, another of the top ten, or none (for an account game also a board
// place beyond ten). Texts are UTF-8 in the interface language.
#pragma once

#include <string>
#include <vector>

#include "records/after_game.h"

namespace falbrin::records {

/// Places that win a medal.
inline constexpr int kFirstPlace = 1;
inline constexpr int kLastMedalPlace = 10;

/// The three cases of the window.
enum class EndGameCase { kBest, kGood, kBad };

struct EndGameView {
    EndGameCase kind = EndGameCase::kBad;
    std::string sound;      ///< "WFiBest", "WFiGood" or "WFiBads"
    std::string animation;  ///< "GEndBest", "GEndGood" or "GEndBads"
    bool playOnce = false;  ///< a top-ten place plays the animation once, the others loop
    int medalPlace = 0;     ///< 1..10, or 0 for no medal
    std::vector<std::string> lines;
    std::string bonusLine;  ///< empty unless an account game brought Zibs
};

/// The case of a place: 1 the best, 2..10 good, anything else (0 missed, or a board place
/// beyond ten) bad.
EndGameCase CaseOfPlace(int place);

/// The window's content for the end of a series; account says it was an account game.
EndGameView DescribeEndOfGame(const SeriesEnd& end, bool account);

/// The medal's picture and the place numbers drawn on its disc ("GPlace01".."GPlace10"), centred
/// across the medal and on this line.
inline constexpr char kMedalPicture[] = "GMedal";
inline constexpr int kMedalDiscCentreY = 96;
/// The coin drawn on both sides of the Zibs line.
inline constexpr char kCoinPicture[] = "GZibCoin";
/// The place number's picture name of a place 1..10.
std::string PlacePictureName(int place);

}  // namespace falbrin::records
