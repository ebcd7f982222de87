// The owner-drawn button's pictures in a colour style: the red artwork of one picture group and
// look, recoloured and lightened, kept in a cache so that painting a button stays cheap; and the
// smooth resampling of a cap to a free height.
#pragma once

#include <QImage>

#include "widgets/button_colours.h"

namespace falbrin::widgets {

/// Every pixel of a picture through Recolour (alpha kept); the picture itself when unchanged.
QImage RecolourPicture(const QImage& picture, TColorSB style, bool nata, int percent);

/// A picture resampled smoothly (bilinear) to w x h.
QImage ScaleSmooth(const QImage& picture, int w, int h);

/// Left cap, right cap and middle; null images for pictures that are missing.
struct ButtonPictures {
    QImage left;
    QImage right;
    QImage middle;
};

/// The pictures of a style, look, lightening percent and picture group 1..3, recoloured once.
const ButtonPictures& ButtonPicturesFor(TColorSB style, bool nata, int percent, int group);

}  // namespace falbrin::widgets
