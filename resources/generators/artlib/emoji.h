// Emoji of the Noto Color Emoji font as pictures, cut to their ink, and pictures fitted into a
// box, for the generators that put emoji on their artwork (calendar pictures, card backs).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>

namespace falbrin::art {

/// The rectangle that holds every pixel of some alpha; empty for a blank image.
QRect InkBounds(const QImage& image);

/// The emoji (a grapheme of Noto Color Emoji) drawn large and cut to its ink.
QImage EmojiInk(const QString& emoji);

/// The image scaled to fit a box, keeping its shape, centred in it.
void DrawFitted(QPainter& p, const QImage& image, const QRectF& box);

}  // namespace falbrin::art
