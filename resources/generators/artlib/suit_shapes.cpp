/*
 * Defines the four suit outlines as paths in a unit box, maps them onto a caller's box, and
 * supplies the two inks. SuitPath picks a unit shape by suit, then scales and moves it. The spade
 * and club join their bodies to a shared flared stem by path union.
 */
#include "resources/generators/artlib/suit_shapes.h"

#include <QTransform>

namespace falbrin::art {
namespace {

// Red and near-black inks; SuitColour picks one by IsRedSuit.
const QColor kRedInk(200, 16, 24);
const QColor kBlackInk(20, 20, 24);

// Each shape is drawn in a unit box (0..1 both ways) and mapped onto the caller's box.

QPainterPath UnitHeart() {
    QPainterPath p;
    p.moveTo(0.5, 0.97);
    p.cubicTo(0.42, 0.84, 0.0, 0.62, 0.0, 0.32);
    p.cubicTo(0.0, 0.12, 0.14, 0.03, 0.28, 0.03);
    p.cubicTo(0.40, 0.03, 0.47, 0.10, 0.5, 0.21);
    p.cubicTo(0.53, 0.10, 0.60, 0.03, 0.72, 0.03);
    p.cubicTo(0.86, 0.03, 1.0, 0.12, 1.0, 0.32);
    p.cubicTo(1.0, 0.62, 0.58, 0.84, 0.5, 0.97);
    p.closeSubpath();
    return p;
}

QPainterPath UnitDiamond() {
    // Slightly hollow sides, as printed pips have.
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.62, 0.28, 0.91, 0.5);
    p.quadTo(0.62, 0.72, 0.5, 1.0);
    p.quadTo(0.38, 0.72, 0.09, 0.5);
    p.quadTo(0.38, 0.28, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

// A stem 0.07 wide at top, flaring to span 0.31 to 0.69 at the bottom. top sets where it starts,
// so that it overlaps the body it is united with.
QPainterPath UnitStem(double top) {
    QPainterPath p;
    p.moveTo(0.465, top);
    p.cubicTo(0.46, 0.82, 0.42, 0.92, 0.31, 0.99);
    p.lineTo(0.69, 0.99);
    p.cubicTo(0.58, 0.92, 0.54, 0.82, 0.535, top);
    p.closeSubpath();
    return p;
}

QPainterPath UnitSpade() {
    QPainterPath p;
    p.moveTo(0.5, 0.01);
    p.cubicTo(0.60, 0.18, 1.0, 0.36, 1.0, 0.61);
    p.cubicTo(1.0, 0.78, 0.87, 0.86, 0.74, 0.86);
    p.cubicTo(0.64, 0.86, 0.56, 0.81, 0.52, 0.74);
    p.lineTo(0.48, 0.74);
    p.cubicTo(0.44, 0.81, 0.36, 0.86, 0.26, 0.86);
    p.cubicTo(0.13, 0.86, 0.0, 0.78, 0.0, 0.61);
    p.cubicTo(0.0, 0.36, 0.40, 0.18, 0.5, 0.01);
    p.closeSubpath();
    // The stem starts at 0.70, above the lobes' inner join at 0.74, so the union leaves no gap.
    return p.united(UnitStem(0.70));
}

QPainterPath UnitClub() {
    constexpr double kLeafRadius = 0.225;
    QPainterPath p;
    p.addEllipse(QPointF(0.5, 0.245), kLeafRadius, kLeafRadius);
    QPainterPath left;
    left.addEllipse(QPointF(0.235, 0.585), kLeafRadius, kLeafRadius);
    QPainterPath right;
    right.addEllipse(QPointF(0.765, 0.585), kLeafRadius, kLeafRadius);
    QPainterPath middle;
    // The smaller middle circle fills the gap where the three leaves meet.
    middle.addEllipse(QPointF(0.5, 0.52), 0.13, 0.13);
    return p.united(left).united(right).united(middle).united(UnitStem(0.58));
}

}  // namespace

QPainterPath SuitPath(game::Suit suit, const QRectF& box) {
    QPainterPath unit;
    switch (suit) {
        case game::Suit::Hearts:
            unit = UnitHeart();
            break;
        case game::Suit::Diamonds:
            unit = UnitDiamond();
            break;
        case game::Suit::Clubs:
            unit = UnitClub();
            break;
        case game::Suit::Spades:
            unit = UnitSpade();
            break;
    }
    // In QTransform, translate followed by scale maps a point by scaling first. So unit (0.5,
    // 0.97) in a 40 x 40 box at (10, 20) lands at (30, 58.8). A suit outside the four cases leaves
    // the path empty.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(unit);
}

bool IsRedSuit(game::Suit suit) {
    return suit == game::Suit::Hearts || suit == game::Suit::Diamonds;
}

QColor SuitColour(game::Suit suit) {
    return IsRedSuit(suit) ? kRedInk : kBlackInk;
}

}  // namespace falbrin::art
