// The small panels of the table share a few looks, drawn here at any size so that each picture
// can be made at its own pixel size: glossy coloured plates (name plates, move clocks), wooden
// frames with recessed cream fields (score board, deal counter, chat strip) and ivory plates with
// a gold rim (stock plates, notice bar). Lengths passed in are pixels of the picture.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace falbrin::art {

/// A glossy plate of one colour: a vertical gradient, a dark rim and a light sheen on top.
void DrawGlossPlate(QPainter& painter, const QRectF& box, double radius, const QColor& colour);

/// A polished walnut frame filling the box, with a thin gold line inside its edge.
void DrawWoodFrame(QPainter& painter, const QRectF& box, double radius);

/// A cream field pressed into a frame: shadow along the top and left, light along the bottom
/// and right. The field fills exactly the given rectangle.
void DrawRecessedField(QPainter& painter, const QRectF& field, double unit);

/// An ivory plate with a gold double rim.
void DrawIvoryPlate(QPainter& painter, const QRectF& box, double radius, double unit);

/// The cream of recessed fields, on which the table writes its numbers.
QColor FieldCream();

}  // namespace falbrin::art
