/*
 * Checks the resource names that VoiceResourceName builds for card recordings: a four-character
 * card part, then "Voice", then a language suffix. Tables of cases cover each suit and language.
 * They also cover codes that name no card, which drop the card part, and language indices outside
 * the range, which keep the card part and take "Eng". The last test walks every suit and every
 * rank of kSpokenRanks through all languages and demands distinct names. It also demands that each
 * numbered pack card's name is among them.
 */
#include "common/voice_names.h"

#include <gtest/gtest.h>

#include <set>

#include "common/word_table.h"

namespace falbrin {
namespace {

using game::CardCode;
using game::MakeCard;
using game::Rank;
using game::Suit;

TEST(VoiceNames, NamesJoinSuitRankVoiceAndLanguage) {
    struct Case {
        CardCode card;
        int language;
        std::string_view name;
    };
    // The raw CardCode rows give their rank and suit bytes directly instead of going through
    // MakeCard.
    const Case cases[] = {
        {MakeCard(Rank::Jack, Suit::Hearts), kEnglish, "Ch2JVoiceEng"},
        {MakeCard(Rank::Ace, Suit::Spades), kRussian, "Pi5AVoiceRus"},
        {MakeCard(Rank::Jack, Suit::Diamonds), kGerman, "Bu2JVoiceDeu"},
        {MakeCard(Rank::Nine, Suit::Spades), kFrench, "Pi09VoiceFra"},
        {MakeCard(Rank::Ten, Suit::Diamonds), kSpanish, "Bu10VoiceSpa"},
        {MakeCard(Rank::Eight, Suit::Diamonds), kChinese, "Bu08VoiceChi"},
        {CardCode{'6', 0xF7}, kItalian, "Ch06VoiceIta"},  // six of hearts
        {MakeCard(Rank::King, Suit::Clubs), kCzech, "Kr4KVoiceCze"},
        // Japanese and Korean have recordings of their own, unlike the pictures' "Eng".
        {MakeCard(Rank::Seven, Suit::Clubs), kJapanese, "Kr07VoiceJap"},
        {MakeCard(Rank::Queen, Suit::Hearts), kKorean, "Ch3QVoiceKor"},
        // Two to five have rank parts too, though no library speaks them.
        {CardCode{'2', 0xEF}, kEnglish, "Pi02VoiceEng"},
        {CardCode{'5', 0xE1}, kEnglish, "Bu05VoiceEng"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VoiceResourceName(c.card, c.language), c.name);
    }
}

TEST(VoiceNames, CodesThatNameNoCardAskOnlyForVoiceAndSuffix) {
    struct Case {
        std::string_view what;
        CardCode card;
        int language;
        std::string_view name;
    };
    // A code whose rank or suit byte is not one the card part accepts yields only "Voice" plus
    // suffix, while a bad language keeps the card part and falls back to "Eng".
    const Case cases[] = {
        {"empty slot", game::kNoCard, kEnglish, "VoiceEng"},
        {"rank without suit", CardCode{0xD2, '#'}, kCzech, "VoiceCze"},
        {"suit without rank", CardCode{'#', 0xF7}, kKorean, "VoiceKor"},
        {"Latin letters", CardCode{'J', 'h'}, kRussian, "VoiceRus"},
        {"rank one", CardCode{'0', 0xEF}, kEnglish, "VoiceEng"},
        {"language out of range", MakeCard(Rank::Ace, Suit::Hearts), 10, "Ch5AVoiceEng"},
        {"negative language", MakeCard(Rank::Ace, Suit::Hearts), -1, "Ch5AVoiceEng"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VoiceResourceName(c.card, c.language), c.name) << c.what;
    }
}

// The library's 36 cards in ten languages give 360 different names, each suit part, rank part,
// "Voice" and a suffix; the 32 cards of the pack are among them.
TEST(VoiceNames, EverySpokenCardInEveryLanguageHasItsOwnName) {
    // A set, so equal names collapse and the size check below counts only distinct ones.
    std::set<std::string> names;
    for (const Suit suit : game::kSuitOrder) {
        for (const unsigned char rank : kSpokenRanks) {
            const CardCode card{rank, game::bytes::kSuit[static_cast<int>(suit)]};
            // The fixed four-character card part is what lets the checks below find "Voice" at
            // offset 4 and the suffix from offset 9.
            ASSERT_EQ(CardNamePart(card).size(), 4U);
            for (int language = 0; language < kLanguageCount; ++language) {
                const std::string name = VoiceResourceName(card, language);
                EXPECT_EQ(name.substr(4, 5), "Voice");
                EXPECT_EQ(name.substr(9), VoiceLanguageSuffix(language));
                names.insert(name);
            }
        }
    }
    // 36 cards times ten languages; this holds only if no two combinations share a name.
    EXPECT_EQ(names.size(), 360U);
    // PackCard numbers run from 1 to kCardsInPack, and both copies of a card must map to a name
    // already in the set; Korean serves as the sample language.
    for (int number = 1; number <= game::kCardsInPack; ++number) {
        EXPECT_EQ(names.count(VoiceResourceName(game::PackCard(number), kKorean)), 1U) << number;
    }
}

}  // namespace
}  // namespace falbrin
