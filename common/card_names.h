// The written names of the cards ("Queen of hearts"), as assistive technology reads them out and
// as announcements of the table name them. Each card's name is a row of the word table keyed by
// its English name, so every interface language writes it in its own grammar.
#pragma once

#include <string>
#include <string_view>

#include "game/card.h"

namespace falbrin {

/// The word-table key of a card's name ("Queen of hearts"); empty for a code that names no card.
std::string_view CardNameKey(game::CardCode card);

/// The card's name in a language; empty for a code that names no card.
std::string CardName(game::CardCode card, int language);

}  // namespace falbrin
