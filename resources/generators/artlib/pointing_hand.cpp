/*
 * Builds the hand as a union of rounded rectangles laid out in a unit box, then scales it to the
 * target box. DrawPointingHand draws it rotated about the box centre, with a vertical gradient, a
 * dark outline and three crease lines. The creases use the same unit coordinates as the parts, so
 * moving a part means moving its crease too.
 */
#include "resources/generators/artlib/pointing_hand.h"

#include <QLinearGradient>
#include <QTransform>

#include <cmath>

namespace falbrin::art {
namespace {

const QColor kGlove(255, 255, 255);
const QColor kGloveShade(214, 214, 226);
const QColor kOutline(34, 30, 40);

// Rounded rectangle in the unit box, the hand's building block.
QPainterPath Part(double x, double y, double w, double h, double r) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

}  // namespace

QPainterPath PointingHandRight(const QRectF& box) {
    // 1. The fist, the index finger and the three folded fingers below it.
    QPainterPath hand = Part(0.16, 0.14, 0.46, 0.80, 0.16);
    hand = hand.united(Part(0.40, 0.14, 0.58, 0.24, 0.12));
    hand = hand.united(Part(0.44, 0.38, 0.28, 0.19, 0.09));
    hand = hand.united(Part(0.44, 0.56, 0.25, 0.19, 0.09));
    hand = hand.united(Part(0.42, 0.74, 0.21, 0.19, 0.09));
    // 2. The thumb along the top of the fist.
    hand = hand.united(Part(0.28, 0.04, 0.26, 0.18, 0.09));
    // 3. The cuff.
    hand = hand.united(Part(0.0, 0.18, 0.18, 0.72, 0.05));
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    // simplified() merges intersecting subpaths, so the outline pen traces only the hand's outer
    // edge.
    return t.map(hand.simplified());
}

void DrawPointingHand(QPainter& painter, const QRectF& box, double angle, double outlineWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.rotate(angle);
    // At right angles (90, -90 or 270), width and height swap so that the turned hand still fills
    // the box. For a 30 x 45 box at -90, the hand is built 45 x 30 and ends up upright at 30 x 45.
    const bool sideways = static_cast<int>(std::abs(angle)) % 180 == 90;
    const QSizeF size = sideways ? QSizeF(box.height(), box.width()) : box.size();
    const QRectF local(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    const QPainterPath hand = PointingHandRight(local);
    // The gradient follows the local box, so after rotation the shading turns with the hand rather
    // than staying vertical on screen.
    QLinearGradient shade(local.topLeft(), local.bottomLeft());
    shade.setColorAt(0, kGlove);
    shade.setColorAt(1, kGloveShade);
    painter.setPen(QPen(kOutline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPath(hand);
    // Creases between the folded fingers and at the cuff.
    painter.setPen(QPen(kOutline, outlineWidth * 0.6, Qt::SolidLine, Qt::RoundCap));
    // This maps unit coordinates into the rotated local box, the same way PointingHandRight places
    // its parts.
    const auto at = [&](double x, double y) {
        return QPointF(local.left() + x * local.width(), local.top() + y * local.height());
    };
    painter.drawLine(at(0.46, 0.565), at(0.60, 0.565));
    painter.drawLine(at(0.46, 0.745), at(0.58, 0.745));
    painter.drawLine(at(0.18, 0.22), at(0.18, 0.86));
    painter.restore();
}

}  // namespace falbrin::art
