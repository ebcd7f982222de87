// Large-index cards built around a deck's own art: a big rank and suit sign in the top-left
// and bottom-right corners, the pips of sixes to tens in three columns between them, one large
// pip on the ace, and the court pictures cut out of the deck's own courts, framed, with the
// index boxes laid over their corners. The suit signs are cut from the deck's threes, so the
// cards keep the deck's shapes while their inks and paper are the design's.
#pragma once

#include "game/card.h"
#include "resources/generators/artlib/svg_deck.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <array>

namespace falbrin::art {

struct JumboDesign {
    /// Where the picture lies on the deck's court cards, in shares of the card.
    QRectF courtCrop;
    QColor paper;
    /// Inks of hearts, diamonds, clubs, spades.
    std::array<QColor, 4> inks;
    /// The index letters of jack, queen, king and ace.
    QString honourLetters;
};

class JumboDeck {
  public:
    /// Cuts the suit signs out of the deck's threes.
    JumboDeck(const SvgDeck& deck, JumboDesign design);
    /// True when every suit sign could be cut out.
    bool isValid() const;
    /// Draws a card by the decks' rank name ("3".."10", "jack", "queen", "king", "1") onto
    /// the rectangle.
    void draw(QPainter& painter, const QString& rankName, game::Suit suit,
              const QRectF& card) const;

  private:
    void drawPip(QPainter& painter, game::Suit suit, QPointF centre, double height,
                 bool upsideDown) const;
    void drawIndex(QPainter& painter, const QString& label, game::Suit suit,
                   const QRectF& card) const;

    const SvgDeck& deck_;
    JumboDesign design_;
    std::array<QImage, 4> signs_;
};

}  // namespace falbrin::art
