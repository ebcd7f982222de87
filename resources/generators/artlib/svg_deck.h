// A card deck drawn in SVG, as the Debian card-deck packages ship them (aisleriot's decks in
// /usr/share/aisleriot/cards, KDE's in /usr/share/carddecks), read with QSvgRenderer. Both name
// each card by an element id: aisleriot "heart_queen", "club_1"; KDE "queen_heart", "1_club".
#pragma once

#include "game/card.h"
#include "resources/generators/artlib/card_names.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>

#include <memory>

namespace falbrin::art {

class SvgDeck {
  public:
    /// Opens a deck file (.svg or .svgz).
    explicit SvgDeck(const QString& file);

    bool isValid() const;
    /// The element id of a face in this deck, or an empty string when the deck lacks it.
    QString faceId(PictureRank rank, game::Suit suit) const;
    /// The element id of any card by the decks' own rank name ("1" ace, "2".."10", "jack",
    /// "queen", "king"), or an empty string.
    QString cardId(const QString& rankName, game::Suit suit) const;
    /// The natural size of a face (the queen of hearts) in the deck's own units.
    QSizeF faceSize() const;
    /// Draws a face stretched onto the rectangle; false when the deck lacks the card.
    bool drawFace(QPainter& painter, PictureRank rank, game::Suit suit, const QRectF& to) const;
    /// Draws any card by its rank name stretched onto the rectangle; false when it is missing.
    bool drawCard(QPainter& painter, const QString& rankName, game::Suit suit,
                  const QRectF& to) const;
    /// Draws the deck's back stretched onto the rectangle; false when the deck has none.
    bool drawBack(QPainter& painter, const QRectF& to) const;

  private:
    std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace falbrin::art
