/*
 * Lays out large-index cards in a deck's style, drawing only the court pictures from the deck
 * itself. The constructor renders each suit's three, cuts out its middle pip and fills it with
 * that suit's ink, giving four signs. isValid reports whether every cut worked. draw lays out one
 * card: a framed court picture with paper boxes at its corners, one large sign for an ace, or pip
 * rows for number cards. It then puts the index, a rank label and a sign drawn through drawIndex
 * and drawPip, in the top-left corner and, turned, in the bottom-right.
 */
#include "resources/generators/artlib/jumbo_cards.h"

#include "resources/generators/artlib/pip_cutout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace falbrin::art {

namespace {

// The threes are cut at this size, large enough for the biggest sign drawn.
constexpr int kThreeWidth = 480;
constexpr int kThreeHeight = 700;

// Layout in shares of the card's width (x) and height (y).
constexpr double kIndexLeft = 0.035;
constexpr double kIndexTop = 0.02;
constexpr double kIndexWidth = 0.20;
constexpr double kRankHeight = 0.16;
constexpr double kSignTop = 0.19;
constexpr double kSignHeight = 0.075;
constexpr double kIndexBoxRight = 0.25;
constexpr double kIndexBoxBottom = 0.31;
constexpr double kIndexBoxRadius = 0.04;
constexpr double kPipHeight = 0.10;
constexpr double kAceHeight = 0.40;
constexpr std::array<double, 3> kColumns{0.33, 0.5, 0.67};
constexpr double kFirstRow = 0.11;
constexpr double kLastRow = 0.89;
constexpr double kPictureMarginX = 0.06;
constexpr double kPictureMarginY = 0.04;
constexpr double kFrameWidth = 0.008;
const QColor kFrame(60, 60, 60);

// Where the pips of a card stand: column 0..2, row 0..1 from top to bottom.
struct PipPlace {
    // column indexes kColumns; row runs from 0 at the top pip row to 1 at the bottom one.
    int column;
    double row;
};

// Only 3 and 6 to 10 have layouts; any other count, including 0 from a label that is not a number,
// gives no pips.
std::vector<PipPlace> PipPlaces(int pips) {
    constexpr double kThird = 1.0 / 3;
    constexpr double kSixth = 1.0 / 6;
    switch (pips) {
        case 3:
            return {{1, 0}, {1, 0.5}, {1, 1}};
        case 6:
            return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
        case 7:
            return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
        case 8:
            return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
        case 9:
            return {{0, 0},          {2, 0},          {0, kThird}, {2, kThird}, {1, 0.5},
                    {0, 2 * kThird}, {2, 2 * kThird}, {0, 1},      {2, 1}};
        case 10:
            return {{0, 0},          {2, 0},          {1, kSixth},     {0, kThird}, {2, kThird},
                    {0, 2 * kThird}, {2, 2 * kThird}, {1, 5 * kSixth}, {0, 1},      {2, 1}};
        default:
            return {};
    }
}

// The sign of a suit in one ink: the cut-out pip's alpha, filled with the ink.
QImage InkedSign(const QImage& pip, const QColor& ink) {
    QImage sign(pip.size(), QImage::Format_ARGB32_Premultiplied);
    sign.fill(Qt::transparent);
    QPainter p(&sign);
    p.drawImage(0, 0, pip);
    // SourceIn keeps the pip's alpha and replaces its colour with the ink, so the sign takes a
    // single colour whatever the deck printed.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(sign.rect(), ink);
    return sign;
}

}  // namespace

JumboDeck::JumboDeck(const SvgDeck& deck, JumboDesign design)
    : deck_(deck), design_(std::move(design)) {
    for (const game::Suit suit : game::kSuitOrder) {
        QImage three(kThreeWidth, kThreeHeight, QImage::Format_ARGB32_Premultiplied);
        // A white background keeps the paper around the pip opaque, so CutOutMiddlePip works on a
        // card that looks as printed.
        three.fill(Qt::white);
        {
            QPainter p(&three);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            deck_.drawCard(p, QStringLiteral("3"), suit, QRectF(three.rect()));
        }
        const QImage pip = CutOutMiddlePip(three);
        // Signs are indexed by the numeric value of game::Suit, the same index used for
        // design_.inks; a failed cut leaves a null sign.
        signs_[static_cast<std::size_t>(suit)] =
            pip.isNull() ? QImage() : InkedSign(pip, design_.inks[static_cast<std::size_t>(suit)]);
    }
}

bool JumboDeck::isValid() const {
    // Every suit needs a sign; with a null sign, drawPip skips that suit and its cards lose their
    // pips.
    return std::none_of(signs_.begin(), signs_.end(), [](const QImage& s) { return s.isNull(); });
}

void JumboDeck::drawPip(QPainter& painter, game::Suit suit, QPointF centre, double height,
                        bool upsideDown) const {
    const QImage& sign = signs_[static_cast<std::size_t>(suit)];
    if (sign.isNull()) {
        return;
    }
    // The width follows the sign's shape: a 100x150 sign drawn 60 high is 40 wide.
    const double width = height * sign.width() / sign.height();
    painter.save();
    painter.translate(centre);
    if (upsideDown) {
        // Turning about the pip's own centre keeps its position and only flips the picture.
        painter.rotate(180);
    }
    painter.drawImage(QRectF(-width / 2, -height / 2, width, height), sign);
    painter.restore();
}

void JumboDeck::drawIndex(QPainter& painter, const QString& label, game::Suit suit,
                          const QRectF& card) const {
    const double w = card.width();
    const double h = card.height();
    // 1. The rank, as tall as its box and squeezed sideways when it is too wide.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setBold(true);
    // The pixel size only sets how sharp the glyphs are; the scale below stretches the ink to
    // exactly kRankHeight. The size is clamped to at least 1 so tiny cards still get a valid font.
    font.setPixelSize(std::max(1, static_cast<int>(h * kRankHeight / 0.73)));
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(label);
    const double room = w * kIndexWidth;
    // Labels are squeezed only when they are too wide, never widened. On a card 200 wide, the room
    // is 40, and a label 50 wide gets a squeeze of 0.8.
    const double squeeze = std::min(1.0, room / ink.width());
    painter.save();
    painter.setFont(font);
    painter.setPen(design_.inks[static_cast<std::size_t>(suit)]);
    // Adds half the unused room, so a narrow label is centred in its index column.
    painter.translate(card.left() + w * kIndexLeft + (room - ink.width() * squeeze) / 2,
                      card.top() + h * kIndexTop);
    painter.scale(squeeze, h * kRankHeight / ink.height());
    // Shifting by the ink's top-left puts the glyphs' visible corner at the translated origin
    // rather than at the text's baseline.
    painter.drawText(QPointF(-ink.left(), -ink.top()), label);
    painter.restore();
    // 2. The suit sign under it.
    drawPip(painter, suit,
            QPointF(card.left() + w * (kIndexLeft + kIndexWidth / 2),
                    card.top() + h * (kSignTop + kSignHeight / 2)),
            h * kSignHeight, false);
}

void JumboDeck::draw(QPainter& painter, const QString& rankName, game::Suit suit,
                     const QRectF& card) const {
    const double w = card.width();
    const double h = card.height();
    const auto at = [&](double x, double y) {
        return QPointF(card.left() + w * x, card.top() + h * y);
    };
    painter.fillRect(card, design_.paper);
    const QString honours[] = {QStringLiteral("jack"), QStringLiteral("queen"),
                               QStringLiteral("king"), QStringLiteral("1")};
    const auto honour = std::find(std::begin(honours), std::end(honours), rankName);
    // The last honour, "1", is the ace: it uses a letter label but is not a court card.
    const bool isCourt = honour != std::end(honours) && honour != std::end(honours) - 1;
    QString label = rankName;
    if (honour != std::end(honours)) {
        // The label is the letter at the honour's position, so jack, queen, king and ace take
        // letters 0 to 3 of honourLetters.
        label = design_.honourLetters.mid(static_cast<int>(honour - std::begin(honours)), 1);
    }
    if (isCourt) {
        // 1. The deck's court picture, cut to its frame and stretched into ours.
        const QRectF picture(at(kPictureMarginX, kPictureMarginY),
                             at(1 - kPictureMarginX, 1 - kPictureMarginY));
        const QRectF& crop = design_.courtCrop;
        const double fw = picture.width() / crop.width();
        // fw and fh are the size the whole deck card must have for its crop to fill the picture. A
        // card 200 wide has a picture 176 wide; with a crop 0.74 wide, fw is about 237.8, and a
        // crop left of 0.13 moves the deck card about 30.9 left of the picture.
        const double fh = picture.height() / crop.height();
        painter.save();
        painter.setClipRect(picture);
        deck_.drawCard(
            painter, rankName, suit,
            QRectF(picture.left() - crop.left() * fw, picture.top() - crop.top() * fh, fw, fh));
        painter.restore();
        painter.setPen(QPen(kFrame, w * kFrameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(picture);
        // 2. Paper boxes for the indices over the picture's corners.
        for (const bool bottom : {false, true}) {
            painter.save();
            if (bottom) {
                painter.translate(card.center());
                painter.rotate(180);
                painter.translate(-card.center());
            }
            QPainterPath box;
            // The box starts outside the card, and the clip to the card cuts it there, so only its
            // inner corner shows rounded.
            box.addRoundedRect(QRectF(at(-0.1, -0.1), at(kIndexBoxRight, kIndexBoxBottom)),
                               w * kIndexBoxRadius, w * kIndexBoxRadius);
            painter.setClipRect(card);
            painter.fillPath(box, design_.paper);
            painter.strokePath(box, QPen(kFrame, w * kFrameWidth));
            painter.restore();
        }
    } else if (honour != std::end(honours)) {
        // The ace: one large sign.
        drawPip(painter, suit, at(0.5, 0.5), h * kAceHeight, false);
    } else {
        // Sixes to tens (and the three): the pips, upside down in the lower half.
        for (const PipPlace& place : PipPlaces(rankName.toInt())) {
            // Rows from 0 to 1 map to heights 0.11 to 0.89. A nine's row 1/3 lands at 0.11 +
            // 0.78/3 = 0.37. Pips lower than the middle row are turned; those on the middle row
            // stay upright.
            const double y = kFirstRow + (kLastRow - kFirstRow) * place.row;
            drawPip(painter, suit, at(kColumns[static_cast<std::size_t>(place.column)], y),
                    h * kPipHeight, place.row > 0.5);
        }
    }
    // 3. The indices, top left and turned at the bottom right.
    drawIndex(painter, label, suit, card);
    painter.save();
    painter.translate(card.center());
    // Turning the whole painter about the card's centre reuses the top-left layout for the
    // bottom-right index.
    painter.rotate(180);
    painter.translate(-card.center());
    drawIndex(painter, label, suit, card);
    painter.restore();
}

}  // namespace falbrin::art
