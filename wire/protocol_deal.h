// The deal message: the serving copy sends the whole deal once at its start, the receiving copy
// takes it over and plays it with the same rules. 323 bytes: "b"; the 64 card codes of the pack
// in dealing order (two bytes each); each card's strength rank as one digit; each card's points
// as two digits; the two rule options "10 points for replacement of seven" and "Short Falbrin" as
// the Windows-1251 letter "И" (on) or "Л" (off). Pack cards 1..8 are the client's hand, 9..16
// the server's, 17..64 the stock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/card.h"
#include "game/deal_flow.h"
#include "game/pile.h"

namespace falbrin::net {

/// Length of the deal message in bytes.
inline constexpr std::size_t kDealMessageSize = 323;
/// The Windows-1251 bytes of the option letters: "И" on, "Л" off.
inline constexpr char kOptionOn = static_cast<char>(0xC8);
inline constexpr char kOptionOff = static_cast<char>(0xCB);

/// What a deal message carries. The rank and point fields are not kept: they follow from the
/// card codes, and the rules derive them from the codes.
struct DealMessage {
    game::Pile<game::kCardsInPack> pack;
    bool sevenExchangeBonus = false;
    bool shortGame = false;
    friend bool operator==(const DealMessage&, const DealMessage&) = default;
};

/// The deal message of a pack and the two rule options (323 bytes).
std::string BuildDealMessage(const game::Pile<game::kCardsInPack>& pack, bool sevenExchangeBonus,
                             bool shortGame);
std::string BuildDealMessage(const DealMessage& deal);

/// Reads a deal message by position: the first 323 bytes of message, which starts with "b".
/// Nothing when it is shorter, or when its 64 card codes are not the double pack (every card
/// exactly twice): a pack like that cannot be played by the rules. An option byte other than
/// "И" (a "?" from a peer whose code page lacks the letter, for one) reads as off. The rank and
/// point fields are not checked.
std::optional<DealMessage> ParseDealMessage(std::string_view message);

/// True when the 64 cards are the double pack: every one of the 32 cards exactly twice.
bool IsDoublePack(const game::Pile<game::kCardsInPack>& pack);

/// Where a received deal stands in the game.
enum class DealArrival : std::uint8_t {
    FirstSinceJoining,  // the first deal since the connection was made
    NextOfGame,         // a later deal of the same game
    FirstOfNewGame,     // the first deal of another game over the same connection
};

/// Takes a received deal over into the table and starts it. A local-network client plays by the
/// server's rule options from the message; on the online table both options are on, whatever the
/// message says. The client and online seat 1 hold pack cards 1..8, the server and seat 2 cards
/// 9..16. The local client's table was set up, and its first deal counted, when it joined: that
/// deal continues the game without being counted again.
void TakeOverDeal(game::DealFlow& flow, const DealMessage& deal, DealArrival arrival);

}  // namespace falbrin::net
