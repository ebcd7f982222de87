// Fitting pictures and texts into boxes: a transparent canvas, drawing oversampled, the bounds of a
// picture's ink, an emoji of the Noto Color Emoji font drawn large and cut to its ink, a picture
// scaled into a box keeping its shape, and a text turned into an outline that fills a box.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <functional>

namespace falbrin::art {

/// A fully transparent picture of width x height.
QImage TransparentImage(int width, int height);

/// A transparent picture of width x height drawn `factor` times larger (in the coordinates of
/// the small picture, antialiased) and scaled down smoothly.
QImage DrawOversampled(int width, int height, int factor,
                       const std::function<void(QPainter&)>& draw);

/// The rectangle that holds every pixel with some alpha; empty for a blank picture.
QRect InkBounds(const QImage& image);

/// The emoji drawn at the font's own bitmap size and cut to its ink.
QImage EmojiInk(const QString& emoji);

/// The picture scaled to fit the box, keeping its shape, centred in it.
void DrawFitted(QPainter& painter, const QImage& image, const QRectF& box);

/// A text as an outline, scaled to fit the box (keeping its shape) and centred in it.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box);

}  // namespace falbrin::art
