// The pictures of one deck style as the card libraries hold them: the 36 faces (sixes to aces)
// small and large, and the four suit symbols small and large, drawn from the style's deck with
// its look or in its large-index layout. Faces are returned as the table shows them;
// StoredFace turns one into the picture the library keeps, inverted inside the ellipse that
// the table's loader inverts again.
#pragma once

#include "game/card.h"
#include "resources/generators/artlib/card_names.h"
#include "resources/generators/artlib/deck_catalogue.h"
#include "resources/generators/artlib/jumbo_cards.h"
#include "resources/generators/artlib/svg_deck.h"
#include "table/scaling.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

namespace falbrin::art {

class StyleFaces {
  public:
    /// Opens the deck of a style 1..47 from the two deck folders.
    StyleFaces(int faceStyle, const QString& aisleriotFolder, const QString& kdeFolder);
    /// False when the deck could not be read (or its suit signs not be cut out).
    bool isValid() const;
    /// A face as the table shows it: small 69 x 94, or large at the style's shape.
    QImage face(PictureRank rank, game::Suit suit, bool large) const;
    /// A suit symbol: small 20 x 20 on the transparent colour, or large 40 x 40 on a
    /// transparent ground.
    QImage suitSymbol(game::Suit suit, bool large) const;

  private:
    QImage card(const QString& rankName, game::Suit suit, QSize size, std::uint32_t seed) const;

    int style_;
    const StyleArt& art_;
    SvgDeck deck_;
    std::unique_ptr<JumboDeck> jumbo_;
};

/// Applies the inversion the table's loader applies to a face of a library style (a NOT inside
/// the ellipse of the picture's size and shape, sevens to aces only); applying it to a face as
/// shown gives the picture to store, and to a stored picture gives the face as shown.
QImage InvertLikeTheLoader(const QImage& face, PictureRank rank, table::CardSizeClass sizeClass,
                           bool wideFaces);

}  // namespace falbrin::art
