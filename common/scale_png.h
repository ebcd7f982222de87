// Resizing a PNG picture by bilinear interpolation, for pictures drawn at other sizes than they
// are stored at (card faces at the smaller window sizes, for example).
#pragma once

#include <QImage>
#include <QString>

namespace falbrin {

/// The error for a picture that is not plain RGB or RGB with alpha (a palette or grey picture).
inline constexpr char kScalePngFormatError[] =
    "Only COLOR_RGBALPHA and COLOR_RGB formats are supported";

/// Resizes picture to newWidth x newHeight. Only RGB pictures, with or without alpha, are
/// accepted: any other returns false with kScalePngFormatError in error and leaves the picture
/// unchanged. Nothing happens when the picture or the new size is 1 pixel or less either way.
bool ScalePng(QImage& picture, int newWidth, int newHeight, QString* error = nullptr);

}  // namespace falbrin
