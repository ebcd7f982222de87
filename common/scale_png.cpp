#include "common/scale_png.h"

#include <QPixelFormat>
#include <algorithm>
#include <cmath>

#include "common/picture_loading.h"
#include "common/rounding.h"

namespace falbrin {

namespace {

// The blank picture the result is made from.
constexpr char kBlankPicture[] = "GFree";

bool IsRgb(const QImage& picture) {
    const QPixelFormat f = picture.pixelFormat();
    return f.colorModel() == QPixelFormat::RGB && f.bitsPerPixel() >= 24;
}

constexpr int kMaxChannel = 255;

// A weighted sum of channel values, rounded back into a channel.
int ChannelByte(float total) {
    return std::clamp(Nearest(total), 0, kMaxChannel);
}

// The program's blank picture "GFree" at the new size, in the result's format.
QImage BlankPicture(int width, int height, QImage::Format format) {
    QImage blank;
    if (!LoadPngResource(QString::fromLatin1(kBlankPicture), QString(), blank)) {
        blank = QImage(1, 1, format);
        blank.fill(Qt::transparent);
    }
    return blank.convertToFormat(format).scaled(width, height);
}

}  // namespace

bool ScalePng(QImage& picture, int newWidth, int newHeight, QString* error) {
    // 1. Only RGB pictures, with or without alpha.
    if (!picture.isNull() && !IsRgb(picture)) {
        if (error != nullptr) {
            *error = QString::fromLatin1(kScalePngFormatError);
        }
        return false;
    }
    if (picture.width() <= 1 || picture.height() <= 1 || newWidth <= 1 || newHeight <= 1) {
        return true;
    }
    const bool alpha = picture.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage source = picture.convertToFormat(format);
    const int source_width = source.width();
    const int source_height = source.height();
    // 2. The scale divides by one less than the source size, so the last source row and column
    //    are approached but never reached.
    const float sx = static_cast<float>(newWidth) / static_cast<float>(source_width - 1);
    const float sy = static_cast<float>(newHeight) / static_cast<float>(source_height - 1);
    QImage target = BlankPicture(newWidth, newHeight, format);
    for (int y = 0; y < newHeight; ++y) {
        // 3. Source row and the weights of it and the next one.
        const float from_y = static_cast<float>(y) / sy;
        const int row = static_cast<int>(std::trunc(from_y));
        const float wy[2] = {1.0f - (from_y - static_cast<float>(row)),
                             from_y - static_cast<float>(row)};
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < newWidth; ++x) {
            const float from_x = static_cast<float>(x) / sx;
            const int column = static_cast<int>(std::trunc(from_x));
            const float wx[2] = {1.0f - (from_x - static_cast<float>(column)),
                                 from_x - static_cast<float>(column)};
            // 4. The four neighbours weighted by the fractional parts. A neighbour past the
            //    last row or column (its weight is then nil) is read at the edge.
            float red = 0, green = 0, blue = 0, opacity = 0;
            for (int ix = 0; ix < 2; ++ix) {
                for (int iy = 0; iy < 2; ++iy) {
                    const int sxi = std::min(column + ix, source_width - 1);
                    const int syi = std::min(row + iy, source_height - 1);
                    const QRgb p = reinterpret_cast<const QRgb*>(source.constScanLine(syi))[sxi];
                    const float weight = wx[ix] * wy[iy];
                    red += static_cast<float>(qRed(p)) * weight;
                    green += static_cast<float>(qGreen(p)) * weight;
                    blue += static_cast<float>(qBlue(p)) * weight;
                    opacity += static_cast<float>(qAlpha(p)) * weight;
                }
            }
            out[x] = qRgba(ChannelByte(red), ChannelByte(green), ChannelByte(blue),
                           alpha ? ChannelByte(opacity) : kMaxChannel);
        }
    }
    // 5. The result replaces the source picture.
    picture = std::move(target);
    return true;
}

}  // namespace falbrin
