/*
 * Turns the red artwork of a picture group and look into the pictures of a colour style, and keeps
 * them. ButtonPicturesFor keys a static map on style, look, clamped percent and group. On a miss
 * it either reads the three pictures from resources, when the style and percent leave the artwork
 * unchanged, or recolours the cached red pictures pixel by pixel through RecolourPicture. The
 * returned references stay valid, since std::map never moves its elements on insertion.
 */
#include "widgets/button_pictures.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "widgets/button_geometry.h"
#include "widgets/png_resource.h"

namespace falbrin::widgets {

namespace {

Colour ToColour(QRgb p) {
    return Rgb(qRed(p), qGreen(p), qBlue(p));
}

QImage LoadPart(int group, bool nata, ButtonPart part) {
    return ReadPngResource(QString::fromStdString(ButtonPictureName(group, nata, part)));
}

}  // namespace

QImage RecolourPicture(const QImage& picture, TColorSB style, bool nata, int percent) {
    // A null picture, or a style and percent that change nothing, comes back as the same image
    // without a pixel pass.
    if (picture.isNull() || !PictureNeedsRecolour(style, percent)) {
        return picture;
    }
    // After conversion each scan line is an array of QRgb, one per pixel, so the loop rewrites
    // pixels in place and keeps each pixel's alpha.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const Colour c =
                Recolour(ToColour(line[x]), style, nata, percent, RecolourTarget::Picture);
            line[x] = qRgba(RedOf(c), GreenOf(c), BlueOf(c), qAlpha(line[x]));
        }
    }
    return out;
}

QImage ScaleSmooth(const QImage& picture, int w, int h) {
    return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const ButtonPictures& ButtonPicturesFor(TColorSB style, bool nata, int percent, int group) {
    using Key = std::tuple<TColorSB, bool, int, int>;
    static std::map<Key, ButtonPictures> cache;
    // Clamping before building the key lets percents such as 100 and 150 share one entry, as
    // Recolour treats them alike.
    const int p = std::clamp(percent, 0, kFullLightening);
    const Key key{style, nata, p, group};
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    ButtonPictures pictures;
    if (!PictureNeedsRecolour(style, p)) {
        pictures = ButtonPictures{LoadPart(group, nata, ButtonPart::LeftCap),
                                  LoadPart(group, nata, ButtonPart::RightCap),
                                  LoadPart(group, nata, ButtonPart::Middle)};
    } else {
        // Every style starts from the red artwork, read once per group and look.
        const ButtonPictures& red = ButtonPicturesFor(TColorSB::DRed, nata, 0, group);
        pictures = ButtonPictures{RecolourPicture(red.left, style, nata, p),
                                  RecolourPicture(red.right, style, nata, p),
                                  RecolourPicture(red.middle, style, nata, p)};
    }
    return cache.emplace(key, std::move(pictures)).first->second;
}

}  // namespace falbrin::widgets
