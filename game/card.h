// The card model: a card as its two Windows-1251 bytes (rank byte, suit byte), the rank values
// and card points that travel with it, the suit scan order, and the numbering of the 64-card
// double pack. Every other part of the rules, the drawing and the protocol use these forms.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace falbrin::game {

/// Suits in the order they are scanned everywhere (hearts, diamonds, clubs, spades).
enum class Suit : std::uint8_t { Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3 };
inline constexpr std::array<Suit, 4> kSuitOrder{Suit::Hearts, Suit::Diamonds, Suit::Clubs,
                                                Suit::Spades};
inline constexpr int kSuitCount = static_cast<int>(kSuitOrder.size());

/// Ranks by strength; the numeric value is the rank value used in comparisons (1..8).
enum class Rank : std::uint8_t {
    Seven = 1,
    Eight = 2,
    Nine = 3,
    Jack = 4,
    Queen = 5,
    King = 6,
    Ten = 7,
    Ace = 8
};

/// The five ranks of a quint, low to high: jack, queen, king, ten, ace.
inline constexpr std::array<Rank, 5> kHonours{Rank::Jack, Rank::Queen, Rank::King, Rank::Ten,
                                              Rank::Ace};

/// Rank value and card points of an empty slot.
inline constexpr int kEmptyValue = 99;
inline constexpr int kCardsInPack = 64;
/// Every card is in the double pack twice.
inline constexpr int kCopiesInPack = 2;
inline constexpr int kPackPoints = 240;
inline constexpr int kLastTrickBonus = 10;

/// The Windows-1251 bytes of ranks and suits.
namespace bytes {
inline constexpr unsigned char kEmpty = '#';
inline constexpr std::array<unsigned char, 9> kRank{0, '7', '8', '9', 0xC2, 0xC4, 0xCA, '1', 0xD2};
inline constexpr std::array<unsigned char, 4> kSuit{0xF7, 0xE1, 0xEA, 0xEF};
}  // namespace bytes

/// A card as its rank byte and suit byte; "##" is the empty slot.
struct CardCode {
    unsigned char rank = bytes::kEmpty;
    unsigned char suit = bytes::kEmpty;

    constexpr bool empty() const { return rank == bytes::kEmpty && suit == bytes::kEmpty; }
    friend constexpr bool operator==(CardCode, CardCode) = default;
};

inline constexpr CardCode kNoCard{};

/// The code of a card of the given rank and suit.
constexpr CardCode MakeCard(Rank r, Suit s) {
    return CardCode{bytes::kRank[static_cast<int>(r)], bytes::kSuit[static_cast<int>(s)]};
}

/// The rank of a code, or nothing for an empty or unknown code.
std::optional<Rank> RankOf(CardCode c);
/// The suit of a code, or nothing for an empty or unknown code.
std::optional<Suit> SuitOf(CardCode c);
/// True when both bytes name a real rank and suit.
bool IsCard(CardCode c);
/// Rank value 1..8; 99 for an empty or unknown code.
int RankValue(CardCode c);
/// Card points 0, 0, 0, 2, 3, 4, 10, 11; 99 for an empty or unknown code.
int CardPoints(CardCode c);
/// Card points of a rank.
int PointsOfRank(Rank r);

/// The card of pack number 1..64: 1..8 sevens, 9..16 eights, 17..24 nines, 25..32 tens,
/// 33..40 jacks, 41..48 queens, 49..56 kings, 57..64 aces; in each group of eight the suits run
/// hearts, hearts, diamonds, diamonds, clubs, clubs, spades, spades.
CardCode PackCard(int number);

/// ASCII form used on command lines and in records: rank 7 8 9 J Q K T A, suit h d c s ("Qs");
/// "--" for an empty slot.
std::string ToAscii(CardCode c);
/// Parses the ASCII form of one card (not "--"); nothing when malformed.
std::optional<CardCode> FromAscii(std::string_view text);
/// The ASCII letter of a suit (h d c s).
char SuitLetter(Suit s);
/// The suit of an ASCII suit letter (h, d, c, s); nothing for any other character.
std::optional<Suit> SuitFromLetter(char letter);

}  // namespace falbrin::game
