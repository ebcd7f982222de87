/*
 * Wraps a QSvgRenderer for one deck file and finds cards by element id, trying both naming schemes
 * the deck packages use. Every draw goes through cardId. The draw methods render the found element
 * stretched onto the target rectangle, and return false when no element matches.
 */
#include "resources/generators/artlib/svg_deck.h"

#include <array>

namespace falbrin::art {
namespace {

// Indexed by the values of game::Suit and PictureRank, so both orders must follow those enums.
constexpr std::array<const char*, 4> kSvgSuits{"heart", "diamond", "club", "spade"};
constexpr std::array<const char*, 9> kSvgRanks{"6",    "7",     "8",    "9", "10",
                                               "jack", "queen", "king", "1"};

}  // namespace

SvgDeck::SvgDeck(const QString& file) : renderer_(std::make_unique<QSvgRenderer>(file)) {}

bool SvgDeck::isValid() const {
    return renderer_->isValid();
}

QString SvgDeck::faceId(PictureRank rank, game::Suit suit) const {
    return cardId(QString::fromLatin1(kSvgRanks[static_cast<int>(rank)]), suit);
}

QString SvgDeck::cardId(const QString& r, game::Suit suit) const {
    const QString s = QString::fromLatin1(kSvgSuits[static_cast<int>(suit)]);
    // The suit-first id is tried before the rank-first one and the first that exists wins, so a
    // deck holding both gets the suit-first element.
    for (const QString& id : {s + QLatin1Char('_') + r, r + QLatin1Char('_') + s}) {
        if (renderer_->elementExists(id)) {
            return id;
        }
    }
    return {};
}

QSizeF SvgDeck::faceSize() const {
    const QString id = faceId(PictureRank::Queen, game::Suit::Hearts);
    // An empty QSizeF when the deck has no queen of hearts.
    return id.isEmpty() ? QSizeF() : renderer_->boundsOnElement(id).size();
}

bool SvgDeck::drawFace(QPainter& painter, PictureRank rank, game::Suit suit,
                       const QRectF& to) const {
    return drawCard(painter, QString::fromLatin1(kSvgRanks[static_cast<int>(rank)]), suit, to);
}

bool SvgDeck::drawCard(QPainter& painter, const QString& rankName, game::Suit suit,
                       const QRectF& to) const {
    const QString id = cardId(rankName, suit);
    if (id.isEmpty()) {
        return false;
    }
    renderer_->render(&painter, id, to);
    return true;
}

bool SvgDeck::drawBack(QPainter& painter, const QRectF& to) const {
    const QString id = QStringLiteral("back");
    if (!renderer_->elementExists(id)) {
        return false;
    }
    renderer_->render(&painter, id, to);
    return true;
}

}  // namespace falbrin::art
