// A pointing hand (index finger out, the other fingers folded), the shape of the table's
// hand marks and of the hand cursor.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace falbrin::art {

/// The outline of a hand pointing right, filling the box (about 3 : 2 wide).
QPainterPath PointingHandRight(const QRectF& box);

/// Draws the hand: a white glove with a dark outline and soft shading. angle turns it
/// clockwise about the box's centre (0 points right, -90 up, 90 down).
void DrawPointingHand(QPainter& painter, const QRectF& box, double angle, double outlineWidth);

}  // namespace falbrin::art
