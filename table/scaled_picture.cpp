#include "table/scaled_picture.h"

#include "common/qt_colour.h"

namespace falbrin::table {

QImage ScaledPicture(const QImage& picture, bool rounded, int h, int w, int corner) {
    // 1. A picture of the wanted size is used as it is.
    if (picture.width() == w && picture.height() == h) {
        return picture;
    }
    // 2. Laid on a black picture of its own size and resampled with a smooth filter.
    QImage laid(picture.size(), QImage::Format_RGB32);
    laid.fill(Qt::black);
    {
        QPainter p(&laid);
        p.drawImage(0, 0, picture);
    }
    QImage card = laid.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32);
    // 3. Not rounded: drawn as it is.
    if (!rounded) {
        return card;
    }
    // 4. Rounded: a mask of the corner colour with a black rounded rectangle on it; the mask's
    //    corners are laid over the card, and the colour of the card's top-left pixel becomes
    //    transparent.
    QImage mask(w, h, QImage::Format_RGB32);
    mask.fill(ToQColor(kCornerColourValue));
    {
        QPainter p(&mask);
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRect(0, 0, w - 1, h - 1), corner / 2.0, corner / 2.0);
    }
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < h; ++y) {
        const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* c = reinterpret_cast<QRgb*>(card.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if ((m[x] & RGB_MASK) != (black & RGB_MASK)) {
                c[x] = m[x] | 0xFF000000u;
            }
        }
    }
    const QRgb transparent = card.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < h; ++y) {
        QRgb* c = reinterpret_cast<QRgb*>(card.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if ((c[x] & RGB_MASK) == transparent) {
                c[x] = 0;
            }
        }
    }
    return card;
}

void DrawScaledPicture(QPainter& canvas, int x, int y, const QImage& picture, bool rounded, int h,
                       int w, int corner) {
    canvas.drawImage(x, y, ScaledPicture(picture, rounded, h, w, corner));
}

}  // namespace falbrin::table
