/*
 * Renders the pictures of one deck style: faces and suit symbols, each small or large. The
 * constructor opens the style's SVG deck and, when the style's art asks for it, builds a JumboDeck
 * on that deck. card() renders any card through one or the other onto a white raster, then applies
 * the style's look with a seed. face() feeds card() to the small or large card layout helpers.
 * suitSymbol() cuts a sign out of a rendered three or seven and fits it into a symbol picture.
 * InvertLikeTheLoader converts a face to its size class's format and applies
 * table::InvertInsideEllipse for inverted ranks.
 */
#include "resources/generators/artlib/style_faces.h"

#include "resources/generators/artlib/card_frame.h"
#include "resources/generators/artlib/pip_cutout.h"
#include "resources/generators/artlib/suit_shapes.h"
#include "table/deck_styles.h"
#include "table/face_inversion.h"
#include "table/surface_fill.h"

#include <QPainter>

#include <array>

namespace falbrin::art {

namespace {

// Indexed by PictureRank's value, so its order must follow that enum; the entries are the decks'
// own rank names, with "1" for the ace.
constexpr std::array<const char*, 9> kRankNames{"6",    "7",     "8",    "9", "10",
                                                "jack", "queen", "king", "1"};
// The three whose middle pip becomes the suit symbol is drawn at this size, a seven whose
// index sign does larger.
constexpr QSize kThreeSize{360, 490};
constexpr QSize kSevenSize{1200, 1640};
constexpr double kSmallSymbolMargin = 1.5;
constexpr double kLargeSymbolMargin = 3.0;
// A small symbol's pixel is ink when it is at least this much covered, else transparent.
constexpr int kInkCoverage = 110;
// The usual surround of small symbols; SmallSymbol darkens ink of this colour so that it stays
// distinct from it.
const QColor kSilver(192, 192, 192);

// Packs style, rank, suit and size into one number, wrapping modulo 2^32; e.g. style 1, rank 0,
// suit 0, small gives ((1 * 1000003 + 0) * 7 + 0) * 2 + 0 = 14000042. The small and large faces of
// one card get seeds one apart.
std::uint32_t Seed(int style, int rank, game::Suit suit, bool large) {
    constexpr std::uint32_t kPrime = 1000003u;
    return ((static_cast<std::uint32_t>(style) * kPrime + static_cast<std::uint32_t>(rank)) * 7u +
            static_cast<std::uint32_t>(suit)) *
               2u +
           (large ? 1u : 0u);
}

// Only diamonds of the surface-filled symbol style take the surface colour as their surround;
// every other style and suit gets silver.
QColor SurroundOf(int style, game::Suit suit) {
    if (style == table::kSurfaceFilledSymbolStyle && suit == game::Suit::Diamonds) {
        const ColourValue c = table::kSymbolSurfaceColour;
        return QColor(RedOf(c), GreenOf(c), BlueOf(c));
    }
    return kSilver;
}

// A small symbol: ink where the sign covers enough of a pixel, the surround elsewhere. No ink
// pixel may take the surround's colour, or it would turn transparent too.
QImage SmallSymbol(const QImage& sign, const QColor& surround) {
    // Non-premultiplied ARGB32, so that qRed, qGreen and qBlue below give the ink's own colour
    // even where a pixel is only partly covered.
    const QImage cover =
        FittedSquare(sign, table::SmallSuitSymbolPicture().width, kSmallSymbolMargin)
            .convertToFormat(QImage::Format_ARGB32);
    // RGB32 has no alpha, so the surround colour alone marks a pixel as empty.
    QImage symbol(cover.size(), QImage::Format_RGB32);
    for (int y = 0; y < cover.height(); ++y) {
        for (int x = 0; x < cover.width(); ++x) {
            const QRgb p = cover.pixel(x, y);
            // With kInkCoverage at 110, a pixel of alpha 109 becomes surround, while one of alpha
            // 110 keeps its colour.
            QColor c = qAlpha(p) >= kInkCoverage ? QColor(qRed(p), qGreen(p), qBlue(p)) : surround;
            if (qAlpha(p) >= kInkCoverage && (c == surround || c == kSilver)) {
                // darker(102) shifts the colour only slightly: enough to differ from the surround
                // and from silver while looking the same.
                c = c.darker(102);
            }
            symbol.setPixelColor(x, y, c);
        }
    }
    return symbol;
}

// A large symbol with a soft shadow below and right, as the built-in ones have, so that it stands
// off the pale plate of the empty stock.
QImage WithShadow(const QImage& symbol) {
    constexpr int kShadowAlpha = 70;
    QImage shadow(symbol.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter s(&shadow);
    s.drawImage(0, 0, symbol);
    // SourceIn keeps the translucent black only where the symbol was drawn, scaled by its alpha,
    // so the shadow has the symbol's shape.
    s.setCompositionMode(QPainter::CompositionMode_SourceIn);
    s.fillRect(shadow.rect(), QColor(0, 0, 0, kShadowAlpha));
    s.end();
    QImage result(symbol.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter p(&result);
    // The shadow goes one pixel down and right, and the symbol over it; the part of the shadow
    // past the picture's edge is cut off.
    p.drawImage(1, 1, shadow);
    p.drawImage(0, 0, symbol);
    return result;
}

}  // namespace

// Members are initialised in declaration order and deck_ reads art_.deck, so art_ must stay
// declared before deck_.
StyleFaces::StyleFaces(int faceStyle, const QString& aisleriotFolder, const QString& kdeFolder)
    : style_(faceStyle),
      art_(StyleArtOf(faceStyle)),
      deck_(DeckPath(art_.deck, aisleriotFolder, kdeFolder)) {
    // The jumbo deck is built only on a deck that opened; isValid dereferences jumbo_ only after
    // deck_.isValid() holds, which is exactly when it was built.
    if (art_.jumbo && deck_.isValid()) {
        const JumboArt& j = art_.jumboArt;
        JumboDesign design{j.courtCrop, j.paper.colour(), {}, QStringLiteral("JQKA")};
        for (std::size_t i = 0; i < design.inks.size(); ++i) {
            design.inks[i] = j.inks[i].colour();
        }
        jumbo_ = std::make_unique<JumboDeck>(deck_, design);
    }
}

bool StyleFaces::isValid() const {
    return deck_.isValid() && (!art_.jumbo || jumbo_->isValid());
}

QImage StyleFaces::card(const QString& rankName, game::Suit suit, QSize size,
                        std::uint32_t seed) const {
    // Filled white, so that whatever the deck leaves transparent ends up white.
    QImage raster(size, QImage::Format_ARGB32_Premultiplied);
    raster.fill(Qt::white);
    {
        QPainter p(&raster);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        const QRectF whole(QPointF(0, 0), QSizeF(size));
        if (jumbo_) {
            jumbo_->draw(p, rankName, suit, whole);
        } else {
            // Overscan draws the card larger than the raster on every side, so its outer edge
            // falls outside and is cut off; e.g. 100 x 140 with overscan 0.05 is drawn into (-5,
            // -7) to (105, 147).
            const double dx = size.width() * art_.overscan;
            const double dy = size.height() * art_.overscan;
            deck_.drawCard(p, rankName, suit, whole.adjusted(-dx, -dy, dx, dy));
        }
    }
    ApplyLook(raster, art_.look, suit, seed);
    return raster;
}

QImage StyleFaces::face(PictureRank rank, game::Suit suit, bool large) const {
    const QString rankName = QString::fromLatin1(kRankNames[static_cast<std::size_t>(rank)]);
    const std::uint32_t seed = Seed(style_, static_cast<int>(rank), suit, large);
    // The layout helpers call this with a painter and the card's rectangle; the card is rendered
    // at that rectangle's exact size. It holds rankName and seed by reference, so it is good only
    // during this call.
    const auto draw = [&](QPainter& painter, const QRectF& whole) {
        painter.drawImage(whole.topLeft(), card(rankName, suit, whole.size().toSize(), seed));
    };
    if (!large) {
        return MakeSmallCard(draw);
    }
    // Large faces take the picture size of the style's face shape, wide or not.
    const table::PictureSize size = table::LargeCardPicture(table::WideFaces(style_));
    return MakeLargeCard(draw, QSize(size.width, size.height));
}

QImage StyleFaces::suitSymbol(game::Suit suit, bool large) const {
    // A fixed rank value for the seed, so each suit's sign is drawn with the same look every time.
    constexpr int kSignSeed = 3;
    const std::uint32_t seed = Seed(style_, kSignSeed, suit, true);
    // signFromIndex chooses between cutting the index sign from a large seven and the middle pip
    // of a three.
    QImage sign = art_.signFromIndex
                      ? CutOutIndexSign(card(QStringLiteral("7"), suit, kSevenSize, seed))
                      : CutOutMiddlePip(card(QStringLiteral("3"), suit, kThreeSize, seed));
    if (sign.isNull()) {
        // The deck's three has no pip of its own in the middle: our outline in the suit's ink.
        sign = QImage(kThreeSize.width(), kThreeSize.width(), QImage::Format_ARGB32_Premultiplied);
        sign.fill(Qt::transparent);
        QPainter p(&sign);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(SuitPath(suit, QRectF(sign.rect())), SuitColour(suit));
    }
    if (large) {
        return WithShadow(
            FittedSquare(sign, table::LargeSuitSymbolPicture().width, kLargeSymbolMargin));
    }
    return SmallSymbol(sign, SurroundOf(style_, suit));
}

QImage InvertLikeTheLoader(const QImage& face, PictureRank rank, table::CardSizeClass sizeClass,
                           bool wideFaces) {
    const bool small = sizeClass == table::CardSizeClass::Small;
    // Small pictures become RGB32 and the others ARGB32. Both are 32 bits per pixel, which the
    // uint32 pointer and the stride in uint32 units below rely on.
    QImage result = face.convertToFormat(small ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // Ranks that IsInvertedRank rejects come back only converted.
    if (table::IsInvertedRank(rank)) {
        table::InvertInsideEllipse(reinterpret_cast<std::uint32_t*>(result.bits()), result.width(),
                                   result.height(),
                                   static_cast<int>(result.bytesPerLine() / sizeof(std::uint32_t)),
                                   table::InversionEllipse(sizeClass, wideFaces));
    }
    return result;
}

}  // namespace falbrin::art
