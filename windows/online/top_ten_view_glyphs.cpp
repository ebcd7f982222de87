/*
 * Builds the pictures for the top ten's view buttons. ViewPicture loads a view's stored PNG by its
 * 1-based number. ViewGlyph paints that picture centred on a transparent square, and for animated
 * frames adds a turning golden ring and a size that shrinks and swells with the frame number.
 */
#include "windows/online/top_ten_view_glyphs.h"

#include <QConicalGradient>
#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

#include "widgets/png_resource.h"

namespace falbrin::net {

namespace {

constexpr std::array<const char*, 7> kViewPictures{
    "Account48", "GKindAccount", "Windows", "Android", "GTourney48", "GTopClubPC", "GTopClubNet"};
/// How much the picture grows and shrinks while it breathes (of its side).
constexpr double kBreath = 0.08;
constexpr double kHaloWidth = 3.0;
const QColor kHaloGold(255, 205, 60);

}  // namespace

QImage ViewPicture(int view) {
    // Out-of-range views fall back to the nearest end: 0 gives the first picture, 9 the seventh.
    const int index = std::clamp(view, 1, static_cast<int>(kViewPictures.size())) - 1;
    return widgets::ReadPngResource(
        QString::fromLatin1(kViewPictures[static_cast<std::size_t>(index)]));
}

QPixmap ViewGlyph(int view, int frame) {
    QImage glyph(kViewGlyphSide, kViewGlyphSide, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage picture = ViewPicture(view);
    const QPointF centre(kViewGlyphSide / 2.0, kViewGlyphSide / 2.0);
    double side = kViewGlyphSide - 2 * (kHaloWidth + 1);
    if (frame >= 0) {
        const double turn = static_cast<double>(frame % kViewGlyphFrames) / kViewGlyphFrames;
        // The full side is 28 - 2 * (3 + 1) = 20 px. The scale runs from 1 at frame 0 down to 0.84
        // at frame 10 and back, so the side goes between 20 and 16.8 px; frame 25 acts as frame 5.
        side *= 1 - kBreath + kBreath * std::cos(2 * std::numbers::pi * turn);
        // A ring of gold fading round it; its bright end goes once round per cycle.
        QConicalGradient halo(centre, -360.0 * turn);
        halo.setColorAt(0, kHaloGold);
        halo.setColorAt(0.5, QColor(kHaloGold.red(), kHaloGold.green(), kHaloGold.blue(), 60));
        halo.setColorAt(1, kHaloGold);
        p.setPen(QPen(QBrush(halo), kHaloWidth));
        p.setBrush(Qt::NoBrush);
        const double r = kViewGlyphSide / 2.0 - kHaloWidth / 2;
        p.drawEllipse(centre, r, r);
    }
    // A missing resource still yields a glyph, with only the ring or nothing on it.
    if (!picture.isNull()) {
        p.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), picture);
    }
    p.end();
    return QPixmap::fromImage(glyph);
}

}  // namespace falbrin::net
