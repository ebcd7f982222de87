/*
 * Maps card codes to ranks, suits, rank values and points, and back. RankOf and SuitOf look each
 * byte up in 256-entry tables built at compile time, where 0 means the byte names nothing. IsCard,
 * RankValue, CardPoints and ToAscii all go through these lookups, so any code they reject gives 99
 * or "--". PackCard and FromAscii build codes with MakeCard.
 */
#include "game/card.h"

namespace falbrin::game {

namespace {

// Indexed by rank value, so slot 0 is never read because rank values start at 1.
constexpr std::array<int, 9> kPointsByRankValue{0, 0, 0, 0, 2, 3, 4, 10, 11};
// A letter's position is the rank value minus one, in the Rank enum's order.
constexpr std::string_view kRankLetters = "789JQKTA";
constexpr std::string_view kSuitLetters = "hdcs";
// Pack groups of eight cards, in pack-number order.
constexpr std::array<Rank, 8> kPackGroups{Rank::Seven, Rank::Eight, Rank::Nine, Rank::Ten,
                                          Rank::Jack,  Rank::Queen, Rank::King, Rank::Ace};

// Rank value (1..8) and suit place plus one (1..4) of every byte; 0 for bytes that name none.
// The searches of the computer player ask these millions of times.
constexpr auto kRankOfByte = [] {
    std::array<std::uint8_t, 256> table{};
    // Starting at 1 skips slot 0 of bytes::kRank, so that slot never marks a byte.
    for (int v = 1; v <= 8; ++v) {
        table[bytes::kRank[v]] = static_cast<std::uint8_t>(v);
    }
    return table;
}();
constexpr auto kSuitOfByte = [] {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 4; ++i) {
        // Stores the place plus one so that 0 can mean no suit, and SuitOf subtracts the one
        // again.
        table[bytes::kSuit[i]] = static_cast<std::uint8_t>(i + 1);
    }
    return table;
}();

}  // namespace

std::optional<Rank> RankOf(CardCode c) {
    const int v = kRankOfByte[c.rank];
    if (v == 0) {
        return std::nullopt;
    }
    return static_cast<Rank>(v);
}

std::optional<Suit> SuitOf(CardCode c) {
    const int i = kSuitOfByte[c.suit];
    if (i == 0) {
        return std::nullopt;
    }
    return static_cast<Suit>(i - 1);
}

bool IsCard(CardCode c) {
    return RankOf(c).has_value() && SuitOf(c).has_value();
}

int RankValue(CardCode c) {
    if (!IsCard(c)) {
        return kEmptyValue;
    }
    return static_cast<int>(*RankOf(c));
}

int PointsOfRank(Rank r) {
    return kPointsByRankValue[static_cast<int>(r)];
}

int CardPoints(CardCode c) {
    if (!IsCard(c)) {
        return kEmptyValue;
    }
    return PointsOfRank(*RankOf(c));
}

CardCode PackCard(int number) {
    if (number < 1 || number > kCardsInPack) {
        return kNoCard;
    }
    // For example, number 27 gives index 26, group 26 / 8 = 3 (Ten) and suit (26 % 8) / 2 = 1
    // (Diamonds).
    const int index = number - 1;
    const Rank rank = kPackGroups[index / 8];
    const Suit suit = static_cast<Suit>((index % 8) / 2);
    return MakeCard(rank, suit);
}

char SuitLetter(Suit s) {
    return kSuitLetters[static_cast<int>(s)];
}

std::optional<Suit> SuitFromLetter(char letter) {
    const auto s = kSuitLetters.find(letter);
    if (s == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<Suit>(s);
}

std::string ToAscii(CardCode c) {
    if (!IsCard(c)) {
        return "--";
    }
    return {kRankLetters[static_cast<int>(*RankOf(c)) - 1], SuitLetter(*SuitOf(c))};
}

std::optional<CardCode> FromAscii(std::string_view text) {
    if (text.size() != 2) {
        return std::nullopt;
    }
    const auto r = kRankLetters.find(text[0]);
    const auto s = kSuitLetters.find(text[1]);
    if (r == std::string_view::npos || s == std::string_view::npos) {
        return std::nullopt;
    }
    // Adding one to r turns the letter's position back into the rank value.
    return MakeCard(static_cast<Rank>(r + 1), static_cast<Suit>(s));
}

}  // namespace falbrin::game
