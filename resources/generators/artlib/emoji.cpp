/*
 * Draws emoji and text so that they fill given boxes. EmojiInk paints an emoji on a transparent
 * square canvas and cuts it down to the rectangle InkBounds finds. DrawFitted then scales such a
 * picture into a box without changing its shape, and FittedText does the same for text turned into
 * an outline.
 */
#include "resources/generators/artlib/emoji.h"

#include <QFont>
#include <QTransform>

#include <algorithm>

namespace falbrin::art {

namespace {

// Noto Color Emoji keeps its bitmaps at this pixel size.
constexpr int kEmojiPixelSize = 109;
// The canvas is larger than the emoji's pixel size, so the glyph is centred with room to spare and
// is not clipped before it is cut.
constexpr int kEmojiCanvas = 160;
// Pixels with less alpha than this do not count as ink when an emoji is cut.
constexpr int kInkAlpha = 8;

}  // namespace

// Reads each scan line as QRgb values, so the image must use 32 bits per pixel.
QRect InkBounds(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= kInkAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // If no pixel reaches kInkAlpha, right is still -1 and the result is a null QRect.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage EmojiInk(const QString& emoji) {
    QImage canvas(kEmojiCanvas, kEmojiCanvas, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(kEmojiPixelSize);
    p.setFont(font);
    p.drawText(canvas.rect(), Qt::AlignCenter, emoji);
    p.end();
    // QImage::copy of a null rectangle copies the whole image, so an emoji with no ink comes back
    // as the full transparent canvas.
    return canvas.copy(InkBounds(canvas));
}

void DrawFitted(QPainter& p, const QImage& image, const QRectF& box) {
    if (image.isNull()) {
        return;
    }
    // A 100x50 picture in an 80x80 box scales to 80x40 and is placed 20 pixels below the box's
    // top.
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                        size.width(), size.height());
    p.drawImage(target, image);
}

QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // The smaller of the two ratios is used, so the text fits both ways and keeps its shape.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // QTransform applies the later calls to points first: the text's centre moves to the origin,
    // is scaled, and then moves to the box's centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

}  // namespace falbrin::art
