// Names of the spoken card names in the voice library: the suit part and rank part of the card,
// the word "Voice" and the language suffix, joined without separators ("Ch2J" + "Voice" +
// "Eng" for the jack of hearts in English). The library speaks the sixes to the aces of the four
// suits in the ten interface languages; the builder of the library and the program that plays it
// take their names from here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/card.h"

namespace falbrin {

/// The word between the card part and the language suffix.
inline constexpr std::string_view kVoiceWord = "Voice";

/// Rank bytes of the cards the library speaks, sixes to aces; sixes are not in this game's pack
/// but are spoken all the same.
inline constexpr unsigned char kSixByte = '6';
inline constexpr std::array<unsigned char, 9> kSpokenRanks{
    kSixByte,
    game::bytes::kRank[static_cast<int>(game::Rank::Seven)],
    game::bytes::kRank[static_cast<int>(game::Rank::Eight)],
    game::bytes::kRank[static_cast<int>(game::Rank::Nine)],
    game::bytes::kRank[static_cast<int>(game::Rank::Ten)],
    game::bytes::kRank[static_cast<int>(game::Rank::Jack)],
    game::bytes::kRank[static_cast<int>(game::Rank::Queen)],
    game::bytes::kRank[static_cast<int>(game::Rank::King)],
    game::bytes::kRank[static_cast<int>(game::Rank::Ace)]};

/// The language suffix of a spoken name: "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita",
/// "Cze", "Jap", "Kor" for languages 0..9; English for any other value.
std::string_view VoiceLanguageSuffix(int language);

/// Suit part and rank part of a card ("Ch2J"): suits "Ch" hearts, "Bu" diamonds, "Kr" clubs,
/// "Pi" spades; ranks "02".."09" for two to nine, "10", "2J", "3Q", "4K", "5A". Empty when either
/// byte names no rank or suit.
std::string CardNamePart(game::CardCode card);

/// The resource name of a card spoken in a language ("Ch2JVoiceEng"); for a code that names no
/// card only "Voice" and the suffix.
std::string VoiceResourceName(game::CardCode card, int language);

}  // namespace falbrin
