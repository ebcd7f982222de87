/*
 * Tests card names. CardNameKey maps a card code to a word-table key, which for these cards is the
 * English name, and CardName reads that key's text in a chosen language. Ranks 1 to 8 of each suit
 * in kSuitOrder must have distinct, non-empty names in every language. A code that names no card
 * gives an empty key and an empty name.
 */
#include "common/card_names.h"

#include <gtest/gtest.h>

#include <set>

#include "common/word_table.h"

namespace falbrin {
namespace {

// Eight ranks in each of the four suits make the 32 names that the set must hold.
TEST(CardNames, EveryCardHasItsOwnNameInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        std::set<std::string> names;
        for (const game::Suit suit : game::kSuitOrder) {
            // The ranks are built from the integers 1 to 8 through a cast to game::Rank.
            for (int r = 1; r <= 8; ++r) {
                const game::CardCode card = game::MakeCard(static_cast<game::Rank>(r), suit);
                const std::string_view key = CardNameKey(card);
                ASSERT_TRUE(Words().has(key)) << key;
                const std::string name = CardName(card, language);
                EXPECT_FALSE(name.empty()) << key << " " << language;
                names.insert(name);
            }
        }
        // Two cards with one name would be read out alike.
        EXPECT_EQ(names.size(), 32u) << "language " << language;
    }
}

// The English text equals the key itself, so CardName in English returns the key unchanged.
TEST(CardNames, RankAndSuitPickTheRow) {
    struct Case {
        game::Rank rank;
        game::Suit suit;
        std::string_view english;
        std::string_view german;
    };
    for (const Case& c :
         {Case{game::Rank::Queen, game::Suit::Hearts, "Queen of hearts", "Herz-Dame"},
          Case{game::Rank::Seven, game::Suit::Diamonds, "Seven of diamonds", "Karo-Sieben"},
          Case{game::Rank::Ten, game::Suit::Clubs, "Ten of clubs", "Kreuz-Zehn"},
          Case{game::Rank::Ace, game::Suit::Spades, "Ace of spades", "Pik-Ass"}}) {
        const game::CardCode card = game::MakeCard(c.rank, c.suit);
        EXPECT_EQ(CardNameKey(card), c.english);
        EXPECT_EQ(CardName(card, kEnglish), c.english);
        EXPECT_EQ(CardName(card, kGerman), c.german);
    }
}

// The empty key also gives an empty name in a language other than English.
TEST(CardNames, ACodeThatNamesNoCardHasNoName) {
    EXPECT_TRUE(CardNameKey(game::kNoCard).empty());
    EXPECT_TRUE(CardName(game::kNoCard, kRussian).empty());
    // A code built from the byte '6' and the first suit byte also has no key.
    EXPECT_TRUE(CardNameKey(game::CardCode{'6', game::bytes::kSuit[0]}).empty());
}

}  // namespace
}  // namespace falbrin
