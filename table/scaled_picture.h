// DrawScaledPicture: a card face or back drawn at another size than it is stored at, smoothly
// resampled, with its corners cut round so the table shows through them.
#pragma once

#include <QImage>
#include <QPainter>

namespace falbrin::table {

/// The colour the rounded corners take before they are made transparent.
inline constexpr unsigned kCornerColourValue = 197121;

/// Draws picture at (x, y) sized w x h: unchanged when it already has that size; otherwise laid
/// on black, resampled with a smooth filter and, when rounded, cut to a rounded rectangle whose
/// corner ellipse is corner x corner pixels.
void DrawScaledPicture(QPainter& canvas, int x, int y, const QImage& picture, bool rounded, int h,
                       int w, int corner);

/// The picture as DrawScaledPicture draws it at w x h (transparent where nothing is drawn).
QImage ScaledPicture(const QImage& picture, bool rounded, int h, int w, int corner);

}  // namespace falbrin::table
