// Emoji of the Noto Color Emoji font as pictures, cut to their ink, and pictures and texts
// fitted into a box, for the generators that put emoji and glyphs on their artwork (calendar
// pictures, card backs).
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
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

/// A text as an outline, scaled to fit a box and centred in it.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box);

}  // namespace falbrin::art
