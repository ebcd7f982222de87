// Looks that turn a card rendered from a deck into a variant of that deck, pixel by pixel:
// four-colour suits (the red of diamonds and the black of clubs or spades in other inks), a
// two-colour print (every colour but red in one ink), a tinted card stock, and an antique look
// (faded colours, warm aged paper with grain, darker edges and a few stains). Aged paper is made
// from a seed, so the same card always comes out the same.
#pragma once

#include "game/card.h"

#include <QColor>
#include <QImage>

#include <cstdint>

namespace falbrin::art {

/// A colour of a look; unset (negative red) leaves that part of the card as it is.
struct Tone {
    int red = -1;
    int green = 0;
    int blue = 0;
    constexpr bool isSet() const { return red >= 0; }
    QColor colour() const { return QColor(red, green, blue); }
};

struct CardLook {
    Tone diamonds;  ///< four colours: the red of diamonds cards
    Tone clubs;     ///< four colours: the black of clubs cards
    Tone spades;    ///< four colours: the black of spades cards
    Tone ink;       ///< two-colour print: blacks, greys and every colour but red
    Tone red;       ///< two-colour print: the reds
    Tone paper;     ///< card stock tint, multiplied over the whole card
    bool antique = false;
};

/// True when the look changes nothing.
bool IsPlainLook(const CardLook& look);

/// Applies the look to a card picture of the given suit (ARGB, any format; the result is
/// Format_ARGB32). The seed chooses the aged paper's grain and stains.
void ApplyLook(QImage& card, const CardLook& look, game::Suit suit, std::uint32_t seed);

}  // namespace falbrin::art
