// The four suit symbols as vector outlines, drawn by every generator that shows a suit (suit
// symbol pictures, card backs, intro pictures, stock plates), so that they all share one shape.
#pragma once

#include "game/card.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace falbrin::art {

/// The outline of a suit symbol filling the given box (the shapes are about as wide as high).
QPainterPath SuitPath(game::Suit suit, const QRectF& box);

/// The printed colour of a suit: red for hearts and diamonds, near-black for clubs and spades.
QColor SuitColour(game::Suit suit);

/// True for the red suits.
bool IsRedSuit(game::Suit suit);

}  // namespace falbrin::art
