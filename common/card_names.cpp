/*
 * Turns a card code into its name in a language. CardNameKey splits the code into rank and suit
 * and picks the English key from a fixed table. CardName then looks that key up in the shared word
 * table, and skips the lookup when the code names no card.
 */
#include "common/card_names.h"

#include <array>

#include "common/word_table.h"

namespace falbrin {

namespace {

// Keys by rank value (1..8) and suit (in Suit order).
constexpr std::array<std::array<std::string_view, 4>, 8> kNames{{
    {"Seven of hearts", "Seven of diamonds", "Seven of clubs", "Seven of spades"},
    {"Eight of hearts", "Eight of diamonds", "Eight of clubs", "Eight of spades"},
    {"Nine of hearts", "Nine of diamonds", "Nine of clubs", "Nine of spades"},
    {"Jack of hearts", "Jack of diamonds", "Jack of clubs", "Jack of spades"},
    {"Queen of hearts", "Queen of diamonds", "Queen of clubs", "Queen of spades"},
    {"King of hearts", "King of diamonds", "King of clubs", "King of spades"},
    {"Ten of hearts", "Ten of diamonds", "Ten of clubs", "Ten of spades"},
    {"Ace of hearts", "Ace of diamonds", "Ace of clubs", "Ace of spades"},
}};

}  // namespace

std::string_view CardNameKey(game::CardCode card) {
    const auto rank = game::RankOf(card);
    const auto suit = game::SuitOf(card);
    // If either part cannot be read, the key is empty, and CardName returns empty text for it.
    if (!rank || !suit) {
        return {};
    }
    // Rank values start at 1, so rank value 5 gives row 4, the Queens. The suit value picks the
    // column as it is.
    return kNames[static_cast<std::size_t>(*rank) - 1][static_cast<std::size_t>(*suit)];
}

std::string CardName(game::CardCode card, int language) {
    const std::string_view key = CardNameKey(card);
    return key.empty() ? std::string() : Words().text(key, language);
}

}  // namespace falbrin
