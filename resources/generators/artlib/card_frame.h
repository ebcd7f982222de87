// The frames card pictures are made in, so that faces and backs fit the way the table draws them.
// A small picture is the 69 x 94 inside of the 71 x 96 cell that the table outlines in black
// with cut corners: the drawing is made on the whole cell and its one-pixel rim is cut away; the
// four corner pixels are darkened so that they close the outline's cut corners. A large picture
// is the whole card, with transparent rounded corners that lie inside the rounded mask the table
// puts over resampled cards, and a thin dark edge of its own.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include <functional>

namespace falbrin::art {

/// The outlined cell of a small card, and the picture inside it.
inline constexpr QSize kSmallCell{71, 96};
inline constexpr QSize kSmallCard{69, 94};
/// The largest card size the table draws wide faces at; large pictures are made at this size
/// so that the largest table shows them pixel for pixel.
inline constexpr QSize kLargeCard{146, 198};

/// Draws an upright card into the given rectangle.
using CardDrawing = std::function<void(QPainter& painter, const QRectF& card)>;

/// A small card picture: 69 x 94 upright, or 94 x 69 turned a quarter clockwise.
QImage MakeSmallCard(const CardDrawing& draw, bool turned = false);

/// A large card picture of the given upright size (turned: width and height swapped).
QImage MakeLargeCard(const CardDrawing& draw, QSize upright, bool turned = false);

/// The rounded outline of a large card of the given size.
QPainterPath LargeCardOutline(const QRectF& card);

}  // namespace falbrin::art
