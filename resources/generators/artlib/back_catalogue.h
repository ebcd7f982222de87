// The back styles of the card library: for each of the back styles 1..12 its seven backs (ten
// for the random styles 8..11), either drawn by artlib/back_designs.h or taken from the back of
// one of the free SVG decks (the two classic styles).
#pragma once

#include "resources/generators/artlib/back_designs.h"
#include "resources/generators/artlib/deck_catalogue.h"

#include <vector>

namespace falbrin::art {

struct BackArt {
    bool fromDeck = false;  ///< the back of `deck`, else `design`
    DeckFile deck{DeckFolder::Aisleriot, ""};
    BackDesign design;
};

struct BackStyleArt {
    int style = 0;
    const char* title = "";  ///< the style's name in the documentation
    std::vector<BackArt> backs;
};

/// The art of back style 1..12.
const BackStyleArt& BackStyleArtOf(int backStyle);

}  // namespace falbrin::art
