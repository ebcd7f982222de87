// The program's named sounds, one catalogue: every place that plays one of them names it here.
// Each name is the resource name of a WAVE file among the program's own sounds.
#pragma once

#include <string_view>

namespace falbrin::game::sound {

// A deal.
inline constexpr std::string_view kCardMoved = "WHodsDo";
inline constexpr std::string_view kDealShown = "WTasoKo";
inline constexpr std::string_view kCombination = "WPlMore";
inline constexpr std::string_view kStockEmpty = "WKoloNo";
inline constexpr std::string_view kDealWonByOpponent = "WKoBadX";
inline constexpr std::string_view kDealWonByHuman = "WKoGutX";
inline constexpr std::string_view kGameWon = "WKoGood";
inline constexpr std::string_view kGameLost = "WKoBads";
inline constexpr std::string_view kRefused = "WWrongs";

// The windows.
/// A menu window opens, or a confirmation comes up.
inline constexpr std::string_view kWindowOpens = "WOpenFo";
/// The end-of-game window: a top-ten entry at the top, another entry, no entry.
inline constexpr std::string_view kTopTenBest = "WFiBest";
inline constexpr std::string_view kTopTenGood = "WFiGood";
inline constexpr std::string_view kTopTenBad = "WFiBads";

// A network game.
/// A chat line arrived; also a library download that succeeded (a failed one sounds kRefused).
inline constexpr std::string_view kChatLine = "WToMenK";
/// The own move clock ticks: more than seven seconds left, seven to one left.
inline constexpr std::string_view kClockTick = "STimerA";
inline constexpr std::string_view kClockTickLast = "STimerB";

}  // namespace falbrin::game::sound
