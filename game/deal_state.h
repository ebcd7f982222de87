// The record of the current deal and game: the pack, the hands, the trick, the played cards, the
// table slots of a declaration, the points and the counters. One instance lives as long as the
// table; the rules, the deal flow, the computer player and the protocol all read and change it.
// Rank values and card points are not stored beside the codes: RankValue() and CardPoints()
// derive them from a code whenever they are needed.
#pragma once

#include <array>
#include <bitset>
#include <cassert>
#include <cstdint>

#include "game/card.h"
#include "game/hand.h"
#include "game/pile.h"

namespace falbrin::game {

/// Who is to act in a deal.
enum class TurnState : std::uint8_t {
    None = 0,  // no deal set up yet
    OpponentToMove = 1,
    OwnMove = 2,
    TrickComplete = 3,
    Declaring = 4,
    NextDeal = 5,
    GameOver = 6
};

/// Player 1 is the opponent (computer or remote player, drawn at the top), player 2 the human
/// at this machine (drawn at the bottom).
inline constexpr int kOpponent = 1;
inline constexpr int kHuman = 2;
/// The other player of a two-player table.
constexpr int OtherPlayer(int player) {
    return 3 - player;
}

inline constexpr int kDealtCards = 8;           // cards in a hand after the deal
inline constexpr int kFirstStockCard = 17;      // pack card drawn first after the deal
inline constexpr int kTrumpCardNumber = 64;     // the face-up trump card under the stock
inline constexpr int kStockEmpty = 65;          // StockNext once every card is drawn
inline constexpr int kLastDeclaringStock = 63;  // declaring and drawing need two stock cards
inline constexpr int kTricksInDeal = 32;
inline constexpr int kTableSlotCount = 5;
inline constexpr int kRevealedSlots = 48;
inline constexpr int kCounterCount = 14;
inline constexpr int kDeclaredElements = 256;

/// A fixed list numbered from 1, as the record numbers players and counters.
template <typename T, int N>
class Numbered {
  public:
    T& operator[](int n) {
        assert(n >= 1 && n <= N);
        return items_[static_cast<std::size_t>(n - 1)];
    }
    const T& operator[](int n) const {
        assert(n >= 1 && n <= N);
        return items_[static_cast<std::size_t>(n - 1)];
    }
    void fill(const T& value) { items_.fill(value); }
    friend bool operator==(const Numbered&, const Numbered&) = default;

  private:
    std::array<T, N> items_{};
};

using DeclaredElements = std::bitset<kDeclaredElements>;
using DeclarationCounterRow = Numbered<std::int32_t, kCounterCount>;

// The fields keep the names the game gives the record; the flags it describes without a name
// follow the program's naming style.
// NOLINTBEGIN(readability-identifier-naming)
struct DealState {
    std::int32_t GameNumber = 0;
    Numbered<std::int32_t, 2> GameScore;
    std::int32_t ScoreAtStart = 0;
    std::uint8_t TrickNumber = 1;
    Pile<kCardsInPack> PackOrder;
    Numbered<Hand, 4> HandCards;  // players 3 and 4 are never dealt in this game
    Pile<kCardsInPack> PlayedPile;
    bool DealActive = false;
    bool gameIsOver = false;  // the game-over flag
    std::uint8_t StockNext = kFirstStockCard;
    Suit TrumpSuit = Suit::Spades;
    Numbered<std::uint8_t, 4> HandCount;
    std::uint8_t PreviousLeader = kOpponent;
    game::TurnState TurnState = game::TurnState::None;
    std::int32_t DealNumber = 0;
    std::uint8_t FirstLeader = kOpponent;
    std::uint8_t PlayStarted = 1;
    bool finalResultHighlight = false;
    Numbered<std::int32_t, 2> DealPoints;
    Pile<2> TrickCards;  // 1 the led card, 2 the answer
    Suit LedSuit = Suit::Hearts;
    std::uint8_t TrickLeader = kOpponent;
    std::uint8_t TrickSlotNext = 1;
    bool keepDealNumber = false;  // set by the network client for the first deal it receives
    std::uint8_t DealWinner = 0;  // 0 none, 1 or 2 the winner, 3 drawn
    std::int32_t ScoreDifference = 0;
    std::int32_t SeriesScoreAfter = 0;
    bool stockEmptySounded = false;
    bool ForecastMode = false;
    Numbered<DeclaredElements, 2> DeclaredSet;
    Pile<kTableSlotCount> TableSlots;
    Pile<kRevealedSlots> RevealedCards;
    std::uint16_t revealedNext = 1;
    Numbered<DeclarationCounterRow, 2> DeclarationCounters;
};
// NOLINTEND(readability-identifier-naming)

/// Deal winner values.
inline constexpr std::uint8_t kNoDealWinner = 0;
inline constexpr std::uint8_t kDrawnDeal = 3;

/// The face-up trump card (pack card 64).
inline CardCode TrumpCard(const DealState& s) {
    return s.PackOrder[kTrumpCardNumber];
}
/// The seven of the trump suit.
inline CardCode TrumpSeven(const DealState& s) {
    return MakeCard(Rank::Seven, s.TrumpSuit);
}
/// True while the stock still has cards (the stock phase).
inline bool StockPhase(const DealState& s) {
    return s.StockNext < kStockEmpty;
}

/// Appends a card to a list of shown cards with its next-free index; a full list keeps what it
/// has.
void AppendShown(Pile<kRevealedSlots>& cards, std::uint16_t& next, CardCode card);
/// Removes the first occurrence of a card from a list of shown cards and closes the gap.
void RemoveShown(Pile<kRevealedSlots>& cards, std::uint16_t& next, CardCode card);
/// Appends a card to the revealed cards; a full list keeps what it has.
inline void AppendRevealed(DealState& s, CardCode card) {
    AppendShown(s.RevealedCards, s.revealedNext, card);
}
/// Removes the first occurrence of a card from the revealed cards and closes the gap.
inline void RemoveRevealed(DealState& s, CardCode card) {
    RemoveShown(s.RevealedCards, s.revealedNext, card);
}

}  // namespace falbrin::game
