// Cutting a deck's own suit sign out of one of its cards: the pip in the middle of a three, or
// the small sign under the rank in a card's top-left index, found as a patch of ink that stands
// apart from the paper and returned on a transparent ground. The suit symbols and the
// large-index decks use it, so that their signs have the deck's own shape and colour.
#pragma once

#include <QImage>

namespace falbrin::art {

/// The pip in the middle of a card picture, cut to its bounds on a transparent ground (format
/// ARGB32); a null image when the middle holds no pip that stands apart from the rest.
QImage CutOutMiddlePip(const QImage& card);

/// The suit sign of a card's top-left index (the lowest patch of ink in the index corner,
/// below the rank); a null image when the corner holds none.
QImage CutOutIndexSign(const QImage& card);

/// A picture fitted into a size x size square, centred and keeping its proportions, with the
/// given margin on every side, on a transparent ground.
QImage FittedSquare(const QImage& picture, int size, double margin);

}  // namespace falbrin::art
