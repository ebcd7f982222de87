/*
 * Draws the table's panel looks with a QPainter at any pixel size. Each function saves the
 * painter, fills gradients over rounded paths from one helper and restores the painter, so calls
 * can come in any order without settings carrying over. Line widths follow the box height or a
 * unit the caller gives. Lower bounds keep lines from vanishing at small sizes.
 */
#include "resources/generators/artlib/plates.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace falbrin::art {
namespace {

const QColor kCream(252, 245, 224);
const QColor kWoodLight(140, 86, 44);
const QColor kWoodDark(78, 44, 20);
const QColor kGoldLine(222, 184, 96);
const QColor kIvoryTop(255, 251, 236);
const QColor kIvoryBottom(236, 224, 190);
const QColor kGoldDark(168, 124, 40);

QPainterPath Rounded(const QRectF& box, double radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

}  // namespace

// This is the same colour DrawRecessedField fills with, so numbers written on it sit on matching
// ground.
QColor FieldCream() {
    return kCream;
}

void DrawGlossPlate(QPainter& painter, const QRectF& box, double radius, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The rim is a twentieth of the height and at least one pixel: a 40-pixel plate gets a 2-pixel
    // rim.
    const double rim = std::max(1.0, box.height() / 20.0);
    // 1. Body: lighter at the top, deeper at the bottom.
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, colour.lighter(130));
    body.setColorAt(0.5, colour);
    body.setColorAt(1, colour.darker(150));
    painter.setPen(QPen(colour.darker(220), rim));
    painter.setBrush(body);
    // The pen is centred on the path, so insetting by half the rim keeps the whole stroke inside
    // the box.
    painter.drawPath(Rounded(box.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), radius));
    // 2. Sheen over the upper half.
    const QRectF sheen = box.adjusted(rim * 1.5, rim * 1.2, -rim * 1.5, -box.height() * 0.52);
    QLinearGradient light(sheen.topLeft(), sheen.bottomLeft());
    light.setColorAt(0, QColor(255, 255, 255, 110));
    light.setColorAt(1, QColor(255, 255, 255, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    // Shrinking the radius by the side inset lets the sheen's corners follow the rim; it never
    // goes below zero.
    painter.drawPath(Rounded(sheen, std::max(0.0, radius - rim * 1.5)));
    painter.restore();
}

void DrawWoodFrame(QPainter& painter, const QRectF& box, double radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The unit grows with height: a 95-pixel frame gets a unit of 1.6, and so a 1.6-pixel outline.
    const double unit = box.height() / 95.0 * 1.6;
    // 1. The wood, with a light edge on top and a dark one below.
    QLinearGradient wood(box.topLeft(), box.bottomRight());
    wood.setColorAt(0, kWoodLight);
    wood.setColorAt(0.45, kWoodDark.lighter(130));
    wood.setColorAt(0.55, kWoodLight.darker(115));
    wood.setColorAt(1, kWoodDark);
    painter.setPen(QPen(kWoodDark.darker(160), std::max(1.0, unit)));
    painter.setBrush(wood);
    // The half-pixel inset keeps the outline's antialiased edge inside the box.
    painter.drawPath(Rounded(box.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    // 2. A fine gold line inside the edge.
    const double inset = 3.0 * unit;
    painter.setPen(QPen(kGoldLine, std::max(0.8, unit * 0.7)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        Rounded(box.adjusted(inset, inset, -inset, -inset), std::max(1.0, radius - inset)));
    painter.restore();
}

void DrawRecessedField(QPainter& painter, const QRectF& field, double unit) {
    painter.save();
    // Antialiasing is off and the band width is rounded, so the shadow and light bands fall on
    // whole pixels and stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(field, kCream);
    const double line = std::max(1.0, std::round(unit));
    // Shadow along the top and left, light along the bottom and right.
    painter.fillRect(QRectF(field.left(), field.top(), field.width(), line), QColor(0, 0, 0, 110));
    painter.fillRect(QRectF(field.left(), field.top() + line, line, field.height() - line),
                     QColor(0, 0, 0, 80));
    painter.fillRect(QRectF(field.left() + line, field.top() + line, field.width() - line, line),
                     QColor(0, 0, 0, 30));
    // The light bands are drawn last, so they lie over the shadow where they meet at the
    // bottom-left and top-right corners.
    painter.fillRect(QRectF(field.left(), field.bottom() - line, field.width(), line),
                     QColor(255, 255, 255, 120));
    painter.fillRect(QRectF(field.right() - line, field.top(), line, field.height()),
                     QColor(255, 255, 255, 90));
    painter.restore();
}

void DrawIvoryPlate(QPainter& painter, const QRectF& box, double radius, double unit) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ivory(box.topLeft(), box.bottomLeft());
    ivory.setColorAt(0, kIvoryTop);
    ivory.setColorAt(1, kIvoryBottom);
    // The rim is 1.2 units, at least one pixel. The inner gold line sits 2.6 units in, with its
    // radius reduced by the same inset.
    const double rim = std::max(1.0, 1.2 * unit);
    painter.setPen(QPen(kGoldDark, rim));
    painter.setBrush(ivory);
    painter.drawPath(Rounded(box.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), radius));
    const double inset = 2.6 * unit;
    painter.setPen(QPen(kGoldLine, std::max(0.7, 0.7 * unit)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        Rounded(box.adjusted(inset, inset, -inset, -inset), std::max(0.5, radius - inset)));
    painter.restore();
}

}  // namespace falbrin::art
