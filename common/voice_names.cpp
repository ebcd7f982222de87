/*
 * Builds the resource names of spoken card names by finding the card's rank byte and suit byte in
 * two small tables of name parts. The bytes for seven to ace and the four suits come from the card
 * model's byte tables, so the tables follow the model; two to five use their digits and six uses
 * kSixByte. Both lookups share one linear search, which yields an empty part for a byte in no row.
 */
#include "common/voice_names.h"

#include <algorithm>

#include "common/word_table.h"

namespace falbrin {

namespace {

using game::Rank;
using game::Suit;
namespace bytes = game::bytes;

// One row: a byte of the card model and the text it adds to a name.
struct NamePart {
    unsigned char byte;
    std::string_view part;
};

constexpr unsigned char RankByte(Rank r) {
    return bytes::kRank[static_cast<int>(r)];
}

constexpr unsigned char SuitByte(Suit s) {
    return bytes::kSuit[static_cast<int>(s)];
}

// Two to nine are written with their digit; ten is the byte "1" of the card model.
constexpr std::array<NamePart, 13> kRankParts{{{'2', "02"},
                                               {'3', "03"},
                                               {'4', "04"},
                                               {'5', "05"},
                                               {kSixByte, "06"},
                                               {RankByte(Rank::Seven), "07"},
                                               {RankByte(Rank::Eight), "08"},
                                               {RankByte(Rank::Nine), "09"},
                                               {RankByte(Rank::Ten), "10"},
                                               {RankByte(Rank::Jack), "2J"},
                                               {RankByte(Rank::Queen), "3Q"},
                                               {RankByte(Rank::King), "4K"},
                                               {RankByte(Rank::Ace), "5A"}}};

constexpr std::array<NamePart, 4> kSuitParts{{{SuitByte(Suit::Diamonds), "Bu"},
                                              {SuitByte(Suit::Hearts), "Ch"},
                                              {SuitByte(Suit::Clubs), "Kr"},
                                              {SuitByte(Suit::Spades), "Pi"}}};

// Indexed by the language number, so entry kEnglish is the fallback.
constexpr std::array<std::string_view, kLanguageCount> kVoiceSuffixes{
    "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};

template <std::size_t N>
std::string_view PartOf(const std::array<NamePart, N>& parts, unsigned char byte) {
    const auto it = std::find_if(parts.begin(), parts.end(),
                                 [byte](const NamePart& p) { return p.byte == byte; });
    return it == parts.end() ? std::string_view{} : it->part;
}

}  // namespace

std::string_view VoiceLanguageSuffix(int language) {
    // Negative values and values of kLanguageCount or more fall back to English rather than index
    // past the array.
    return (language >= 0 && language < kLanguageCount) ? kVoiceSuffixes[language]
                                                        : kVoiceSuffixes[kEnglish];
}

std::string CardNamePart(game::CardCode card) {
    const std::string_view rank = PartOf(kRankParts, card.rank);
    const std::string_view suit = PartOf(kSuitParts, card.suit);
    // Either part missing gives an empty card part, so the full name is then only "Voice" plus the
    // suffix.
    if (rank.empty() || suit.empty()) {
        return {};
    }
    // Suit goes first: the jack of hearts gives "Ch" + "2J" = "Ch2J".
    return std::string(suit) + std::string(rank);
}

std::string VoiceResourceName(game::CardCode card, int language) {
    return CardNamePart(card) + std::string(kVoiceWord) +
           std::string(VoiceLanguageSuffix(language));
}

}  // namespace falbrin
