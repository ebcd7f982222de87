/*
 * Paints the calendar's built-in pictures with QPainter: the page base, zodiac medallions,
 * eastern-year discs, emoji pictures and several hand-drawn symbols. Each picture function opens a
 * Canvas kOversample times larger than the result and draws in the small picture's own units
 * through the painter's scale. It then calls Finish, which ends painting and shrinks the canvas
 * smoothly, and that shrinking is what softens the edges. Small helpers give the pictures a shared
 * lighting: a horizontal sheen, a disc lit from the top left, a soft disc shadow, and shapes that
 * are filled and outlined. AddFlagBadge is the one function that paints straight onto a finished
 * picture.
 */
#include "resources/generators/calendar_artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>

#include "common/calendar_pictures.h"
#include "resources/generators/artlib/emoji.h"

namespace falbrin::artwork {

namespace {

using art::DrawFitted;
using art::EmojiInk;
using art::FittedText;

// Everything is drawn this many times larger, then scaled down smoothly.
constexpr int kOversample = 4;
// The accent emoji fills a square this share of the picture's side in the top right corner. For
// size 48 that is 48 × 0.42 = 20.16 units.
constexpr double kAccentShare = 0.42;

// Premultiplied ARGB filled with transparency, so anything left unpainted stays clear after the
// smooth downscale.
QImage Transparent(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The aspect ratio can be ignored because every canvas is exactly kOversample times the target in
// both directions. Smooth transformation averages the oversampled pixels into the final ones.
QImage Downscaled(const QImage& big, int width, int height) {
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A painter on a large canvas whose coordinates are those of the small picture.
struct Canvas {
    // Declared before the painter, so it is built first in the initializer list and destroyed
    // last. The painter is therefore torn down while its image still exists, even when Finish is
    // never called.
    QImage image;
    QPainter painter;
    // The painter is default-constructed and only begins on the image in the body, after the image
    // has been filled.
    Canvas(int width, int height) : image(Transparent(width * kOversample, height * kOversample)) {
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // After this scale, every width and coordinate below is in final-picture units. A 0.8-unit
        // pen is 3.2 pixels on the canvas and about 0.8 pixels after the downscale.
        painter.scale(kOversample, kOversample);
    }
    // Call it once, after all drawing and with the size given to the constructor. It ends the
    // painter so the image can be read and scaled.
    QImage Finish(int width, int height) {
        painter.end();
        return Downscaled(image, width, height);
    }
};

// A horizontal gradient lit in the middle, for round things seen from the front (rings, poles,
// domes, beams).
QLinearGradient Sheen(double left, double right, const QColor& edge, const QColor& middle,
                      const QColor& otherEdge, double middleAt = 0.5) {
    // Only the x range matters, so the gradient is constant down each column. With the default pad
    // spread, points left of left or right of right take the edge colours. middleAt moves the
    // highlight: 0.45 sets it slightly left of centre.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, edge);
    g.setColorAt(middleAt, middle);
    g.setColorAt(1, otherEdge);
    return g;
}

// A shape filled and outlined.
void DrawOutlined(QPainter& p, const QPainterPath& shape, const QBrush& fill, const QColor& line) {
    // simplified() merges overlapping subpaths, such as the crossed bars added with addRect below.
    // Without it, the outline would also be drawn across the joints where the bars overlap.
    p.setPen(QPen(line, 0.8));
    p.setBrush(fill);
    p.drawPath(shape.simplified());
}

// A soft shadow cast by a disc onto the page.
void DiscShadow(QPainter& p, const QRectF& disc, const QPointF& offset, int alpha) {
    // Leaves the pen off and the brush set to the shadow colour, so each caller sets its own brush
    // and pen afterwards.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, alpha));
    p.drawEllipse(disc.translated(offset));
}

// The fill of a disc lit from the top left: light at the lit spot, dark towards the rim.
QRadialGradient LitDisc(const QRectF& disc, double size, double reach, const QColor& light,
                        const QColor& dark) {
    // Centre and focal point sit 12% and 14% of size above and left of the disc's centre, with
    // radius size × reach. For size 40 and reach 0.7 the light spot is shifted by (4.8, 5.6) and
    // the gradient reaches dark at 28 units.
    QRadialGradient fill(disc.center() - QPointF(size * 0.12, size * 0.14), size * reach);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    return fill;
}

QColor ZodiacElementColour(int sign) {
    // Fire, earth, air and water take turns from Aries on.
    static const std::array<QColor, 4> kElements{QColor(0xd9, 0x48, 0x2b), QColor(0x4f, 0x8a, 0x3c),
                                                 QColor(0x3f, 0x8f, 0xd2),
                                                 QColor(0x1f, 0x8a, 0x8a)};
    // Four colours repeat every four signs: sign 5 gives 5 % 4 = 1, the second colour, the same as
    // sign 1.
    return kElements[sign % kElements.size()];
}

}  // namespace

// Draws at the fixed page size in page units. Every coordinate below is absolute, not a share of
// the size.
QImage CalendarPageBase() {
    using calendar::kPageHeight;
    using calendar::kPageWidth;
    Canvas c(kPageWidth, kPageHeight);
    QPainter& p = c.painter;
    // The page starts 8 units down so the binding rings, which rise to y 1.2, fit above it. The
    // under-page sits 2.5 right and 2 down.
    const QRectF page(1, 8, 55, 89);
    const QRectF under = page.translated(2.5, 2);
    constexpr double kRadius = 2.5;
    // 1. A soft shadow and the edge of the pages underneath.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow goes first and is then mostly covered by the under-page itself, leaving only its
    // 0.8-unit offset strip visible.
    p.drawRoundedRect(under.translated(0.8, 0.8), kRadius, kRadius);
    p.setBrush(QColor(0xe6, 0xdf, 0xcc));
    p.setPen(QPen(QColor(0x9c, 0x92, 0x7c), 0.5));
    p.drawRoundedRect(under, kRadius, kRadius);
    // 2. The page itself: warm paper.
    QLinearGradient paper(page.topLeft(), page.bottomLeft());
    paper.setColorAt(0, QColor(0xff, 0xfe, 0xf8));
    paper.setColorAt(1, QColor(0xf5, 0xf0, 0xe1));
    p.setBrush(paper);
    p.drawRoundedRect(page, kRadius, kRadius);
    // 3. The red binding at the top.
    const QRectF band(page.left(), page.top(), page.width(), 11);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, kRadius, kRadius);
    // The added rectangle starts kRadius below the band's top, so it squares off the band's lower
    // corners. Only the top corners stay rounded, and the band meets the paper with a straight
    // edge.
    bandPath.addRect(band.adjusted(0, kRadius, 0, 0));
    QLinearGradient red(band.topLeft(), band.bottomLeft());
    red.setColorAt(0, QColor(0xe0, 0x4a, 0x36));
    red.setColorAt(1, QColor(0xa3, 0x24, 0x18));
    p.setPen(Qt::NoPen);
    p.fillPath(bandPath.simplified(), red);
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 90), 0.5));
    p.drawLine(QPointF(band.left() + 2, band.bottom() - 1.5),
               QPointF(band.right() - 2, band.bottom() - 1.5));
    // 4. The perforation where the page tears off.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb9, 0xae, 0x98));
    // Holes are spaced 3 units apart from 2.5 units in while x < right − 1. With the page from 1
    // to 56 this gives x = 3.5, 6.5 … 54.5, which is 18 holes.
    for (double x = page.left() + 2.5; x < page.right() - 1; x += 3) {
        p.drawEllipse(QPointF(x, band.bottom() + 1.6), 0.55, 0.55);
    }
    // 5. Two rings through holes in the binding.
    for (const double cx : {15.0, 42.0}) {
        // The hole is 4.5 units below the band's top. Each ring is a loop from its left side up to
        // y 1.2 and back down to its right side.
        const QPointF hole(cx, band.top() + 4.5);
        p.setBrush(QColor(0x3a, 0x12, 0x0c));
        p.drawEllipse(hole, 2.4, 1.4);
        const QLinearGradient metal =
            Sheen(cx - 3, cx + 3, QColor(0x6b, 0x6f, 0x76), QColor(0xf2, 0xf4, 0xf7),
                  QColor(0x55, 0x59, 0x60), 0.45);
        QPainterPath ring;
        ring.moveTo(cx - 1.6, hole.y());
        ring.cubicTo(cx - 3.2, hole.y() - 4, cx - 3.2, 1.2, cx, 1.2);
        ring.cubicTo(cx + 3.2, 1.2, cx + 3.2, hole.y() - 4, cx + 1.6, hole.y());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
        // A wider, translucent copy offset by half a unit goes under the metal stroke as its
        // shadow, so it must be drawn first.
        p.drawPath(ring.translated(0.5, 0.5));
        p.setPen(QPen(QBrush(metal), 1.7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(ring);
    }
    return c.Finish(kPageWidth, kPageHeight);
}

QImage ZodiacMedallion(int sign, int size) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    // Inset 0.8 on every side so the 1-unit outline, centred on the edge, stays inside the
    // picture.
    const QRectF disc(0.8, 0.8, size - 1.6, size - 1.6);
    const QColor base = ZodiacElementColour(sign);
    p.setBrush(LitDisc(disc, size, 0.7, base.lighter(150), base.darker(130)));
    p.setPen(QPen(base.darker(180), 1));
    p.drawEllipse(disc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.6));
    // A thin translucent white ring, 1.6 units inside the edge, gives the medallion a raised rim.
    p.drawEllipse(disc.adjusted(1.6, 1.6, -1.6, -1.6));
    // The sign in its text form (U+2648 on, with the text variation selector).
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    font.setBold(true);
    // Sign 0 gives U+2648 (Aries) and sign 11 gives U+2653 (Pisces).
    const QString glyph = QString(QChar(0x2648 + sign)) + QChar(0xFE0E);
    // The glyph box is inset 21% of size on each side: 8.4 units for size 40.
    const double inner = size * 0.21;
    const QPainterPath path = FittedText(glyph, font, disc.adjusted(inner, inner, -inner, -inner));
    p.setPen(QPen(base.darker(220), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The stroke comes first and the white fill second, so the fill hides the inner half of the
    // 1.2 pen. Only a 0.6-unit dark edge stays outside the glyph.
    p.drawPath(path);
    p.fillPath(path, Qt::white);
    return c.Finish(size, size);
}

QImage EasternYearDisc(const QString& emoji, int size) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    // Inset 1.5 leaves room for the shadow, which is shifted 0.8 units right and down.
    const QRectF disc(1.5, 1.5, size - 3, size - 3);
    DiscShadow(p, disc, QPointF(0.8, 0.8), 60);
    QLinearGradient gold(disc.topLeft(), disc.bottomRight());
    gold.setColorAt(0, QColor(0xff, 0xe0, 0x7a));
    gold.setColorAt(0.5, QColor(0xd8, 0xa2, 0x2b));
    gold.setColorAt(1, QColor(0x9c, 0x6b, 0x10));
    p.setBrush(LitDisc(disc, size, 0.62, QColor(0xf0, 0x55, 0x40), QColor(0x9a, 0x16, 0x10)));
    // The gold ring is 2.4 wide on a disc inset 1.2, so its outer edge falls exactly on the disc's
    // edge and the ring grows inward.
    p.setPen(QPen(QBrush(gold), 2.4));
    p.drawEllipse(disc.adjusted(1.2, 1.2, -1.2, -1.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xff, 0xd7, 0x6b, 150), 0.6, Qt::DotLine));
    // A dotted ring 4.2 units in separates the gold rim from the emoji area.
    p.drawEllipse(disc.adjusted(4.2, 4.2, -4.2, -4.2));
    // The emoji box is inset 17% of size on each side.
    const double margin = size * 0.17;
    DrawFitted(p, EmojiInk(emoji), disc.adjusted(margin, margin, -margin, -margin));
    return c.Finish(size, size);
}

QImage EmojiPicture(const QString& emoji, int size, const QString& accent) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    const QImage ink = EmojiInk(emoji);
    const QRectF box(2, 2, size - 4, size - 4);
    // A faint shadow lifts the picture from the paper.
    QImage shadow = ink;
    {
        // SourceIn keeps the ink's alpha and replaces its colour, so the copy becomes a brown
        // silhouette at most 70/255 opaque. The inner scope ends this painter before the shadow is
        // drawn.
        QPainter s(&shadow);
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(60, 40, 20, 70));
    }
    DrawFitted(p, shadow, box.translated(1, 1.2));
    DrawFitted(p, ink, box);
    // An empty accent adds nothing. Otherwise the accent's top right corner sits 0.5 units from
    // the picture's corner: for size 48 the square starts at x 27.34.
    if (!accent.isEmpty()) {
        const double a = size * kAccentShare;
        DrawFitted(p, EmojiInk(accent), QRectF(size - a - 0.5, 0.5, a, a));
    }
    return c.Finish(size, size);
}

// Works in the final picture's pixels, not on an oversampled canvas, so the flag is drawn at its
// own size. A null flag leaves the picture untouched.
void AddFlagBadge(QImage& picture, const QImage& flag) {
    if (flag.isNull()) {
        return;
    }
    QPainter p(&picture);
    // The flag sits 2 pixels from the right and bottom edges, and a 1-pixel dark frame is drawn
    // around it first.
    const QRect place(picture.width() - flag.width() - 2, picture.height() - flag.height() - 2,
                      flag.width(), flag.height());
    p.fillRect(place.adjusted(-1, -1, 1, 1), QColor(0x33, 0x33, 0x33));
    p.drawImage(place.topLeft(), flag);
}

QImage RedEasterEgg(int size) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    const double w = size * 0.66, h = size * 0.86;
    // The egg is placed one unit above centre to leave room for the shadow below it. For size 40:
    // h = 34.4, top = 1.8 and bottom = 36.2.
    const double cx = size / 2.0, top = (size - h) / 2.0 - 1, bottom = top + h;
    // 1. A shadow on the table.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 20, 70));
    p.drawEllipse(QPointF(cx + 1, bottom - 0.5), w * 0.45, 2.2);
    // 2. The egg: narrower at the top.
    QPainterPath egg;
    egg.moveTo(cx, top);
    // Four cubic curves go round the egg. The widest point is at 0.3 h above the bottom, which
    // makes the lower part fuller than the top.
    egg.cubicTo(cx + w * 0.38, top, cx + w / 2, bottom - h * 0.42, cx + w / 2, bottom - h * 0.3);
    egg.cubicTo(cx + w / 2, bottom - h * 0.08, cx + w * 0.28, bottom, cx, bottom);
    egg.cubicTo(cx - w * 0.28, bottom, cx - w / 2, bottom - h * 0.08, cx - w / 2, bottom - h * 0.3);
    egg.cubicTo(cx - w / 2, bottom - h * 0.42, cx - w * 0.38, top, cx, top);
    QRadialGradient red(QPointF(cx - w * 0.18, top + h * 0.35), h * 0.75);
    red.setColorAt(0, QColor(0xf2, 0x4a, 0x3a));
    red.setColorAt(0.6, QColor(0xc4, 0x1e, 0x16));
    red.setColorAt(1, QColor(0x7a, 0x0c, 0x08));
    p.fillPath(egg, red);
    // 3. A golden band with dots and the letters of the Easter greeting.
    QPen gold(QColor(0xf6, 0xc9, 0x4a), 1.1);
    p.save();
    // The clip lets the band lines run from cx − w to cx + w and be cut to the egg's outline.
    // restore() then removes the clip before the letters are drawn.
    p.setClipPath(egg);
    p.setPen(gold);
    p.drawLine(QPointF(cx - w, top + h * 0.27), QPointF(cx + w, top + h * 0.27));
    p.drawLine(QPointF(cx - w, top + h * 0.75), QPointF(cx + w, top + h * 0.75));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xc9, 0x4a));
    // Seven dots spaced 0.14 w apart, centred on cx, sit just below the lower band line.
    for (int i = -3; i <= 3; ++i) {
        p.drawEllipse(QPointF(cx + i * w * 0.14, top + h * 0.82), 0.8, 0.8);
    }
    p.restore();
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(100);
    serif.setBold(true);
    const QPainterPath letters = FittedText(QString::fromUtf8("ХВ"), serif,
                                            QRectF(cx - w * 0.3, top + h * 0.36, w * 0.6, h * 0.3));
    p.setPen(QPen(QColor(0x6b, 0x3d, 0x00), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
    // As on the medallion, the stroke goes first and the fill second, so the dark edge shows only
    // outside the letters.
    p.fillPath(letters, QColor(0xfb, 0xd8, 0x5d));
    // 4. A gloss.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(cx - w * 0.22, top + h * 0.2), w * 0.08, h * 0.07);
    return c.Finish(size, size);
}

QImage RedStar(int size) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    const QPointF centre(size / 2.0, size / 2.0 + 1.5);
    // The inner points lie at 40% of the outer radius. The centre is shifted 1.5 units down
    // because the tip pointing up reaches further from centre than the lower tips do.
    const double outer = size * 0.47, inner = outer * 0.4;
    std::array<QPointF, 10> points;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Points alternate between tip and notch every 36°, starting at −90°, which points
        // straight up on screen.
        const double angle = qDegreesToRadians(-90.0 + i * 36.0);
        points[i] = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    // 1. The outline in gold, then each ray in a light and a dark half for relief.
    QPolygonF star(QList<QPointF>(points.begin(), points.end()));
    p.setPen(QPen(QColor(0xd8, 0xa2, 0x2b), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xb0, 0x1a, 0x12));
    p.drawPolygon(star);
    p.setPen(Qt::NoPen);
    // Ten triangles from the centre cover the fill, alternating light and dark, so each ray shows
    // a light side and a dark side. They also cover the inner half of the 1.6 gold pen, leaving
    // 0.8 of gold outside.
    for (int i = 0; i < 10; ++i) {
        const QPointF a = points[i], b = points[(i + 1) % 10];
        p.setBrush(i % 2 == 0 ? QColor(0xe8, 0x3b, 0x2c) : QColor(0x9c, 0x12, 0x0c));
        p.drawPolygon(QPolygonF({centre, a, b}));
    }
    return c.Finish(size, size);
}

QImage WavingTricolour(int size) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    const double poleX = size * 0.12, left = poleX + 1.2, right = size - 2.0;
    const double top = size * 0.16, height = size * 0.52, wave = size * 0.05;
    // 1. The pole with its knob.
    const QLinearGradient pole = Sheen(poleX - 1, poleX + 1, QColor(0x7a, 0x5a, 0x36),
                                       QColor(0xc9, 0xa2, 0x6b), QColor(0x6a, 0x4a, 0x28));
    p.setPen(Qt::NoPen);
    p.setBrush(pole);
    p.drawRect(QRectF(poleX - 1, top - 2, 2, size - top));
    p.setBrush(QColor(0xe0, 0xb0, 0x40));
    p.drawEllipse(QPointF(poleX, top - 3), 2, 2);
    // 2. Three stripes along a sine wave, white, blue and red.
    const auto y = [&](double x, double level) {
        const double t = (x - left) / (right - left);
        // t runs from 0 at the pole to 1 at the free edge. The wave takes one full sine period and
        // is multiplied by t, so the flag stays straight at the pole and ripples most at its end.
        // The level gives the position down the flag, from 0 at the top to 1 at the bottom.
        return top + level * height + wave * std::sin(t * 2 * M_PI) * t;
    };
    const std::array<QColor, 3> stripes{QColor(0xf8, 0xf8, 0xf8), QColor(0x1c, 0x4f, 0xb0),
                                        QColor(0xd5, 0x2b, 0x1e)};
    constexpr int kSteps = 40;
    for (int s = 0; s < 3; ++s) {
        QPainterPath stripe;
        // Each stripe walks its top edge left to right in 40 steps, then its bottom edge back.
        // Stripe s spans levels s/3 to (s + 1)/3.
        stripe.moveTo(left, y(left, s / 3.0));
        for (int i = 1; i <= kSteps; ++i) {
            const double x = left + (right - left) * i / kSteps;
            stripe.lineTo(x, y(x, s / 3.0));
        }
        for (int i = kSteps; i >= 0; --i) {
            const double x = left + (right - left) * i / kSteps;
            stripe.lineTo(x, y(x, (s + 1) / 3.0));
        }
        stripe.closeSubpath();
        p.fillPath(stripe, stripes[s]);
    }
    // 3. Light and shade across the folds, and a thin outline.
    QLinearGradient shade(left, 0, right, 0);
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        // The darkening follows one cosine period across the flag. At t = 0: 45 × (0.5 + 0.5 × cos
        // 0.6) ≈ 41.
        const int alpha = static_cast<int>(45 * (0.5 + 0.5 * std::cos(t * 2 * M_PI + 0.6)));
        shade.setColorAt(t, QColor(0, 0, 0, alpha));
    }
    // The same walk from level 0 to level 1 outlines the whole flag, so the shading and the grey
    // outline cover all three stripes at once.
    QPainterPath whole;
    whole.moveTo(left, y(left, 0));
    for (int i = 1; i <= kSteps; ++i) {
        const double x = left + (right - left) * i / kSteps;
        whole.lineTo(x, y(x, 0));
    }
    for (int i = kSteps; i >= 0; --i) {
        const double x = left + (right - left) * i / kSteps;
        whole.lineTo(x, y(x, 1));
    }
    whole.closeSubpath();
    p.fillPath(whole, shade);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(whole);
    return c.Finish(size, size);
}

QImage OnionDomeChurch(int size, const QColor& domes) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    // All coordinates below are in a 54-unit layout, scaled on top of the canvas's oversampling.
    // For size 54, s is 1.
    const double s = size / 54.0;
    p.scale(s, s);
    const QColor wall(0xfa, 0xf6, 0xec), wallShade(0xd9, 0xd0, 0xbd), roof(0x2f, 0x7d, 0x4e);
    const QPen outline(QColor(0x6b, 0x5e, 0x48), 0.6);
    // An onion dome over a drum: centre x, bottom y, half width, height.
    const auto dome = [&](double x, double bottom, double half, double height) {
        QPainterPath bulb;
        // The bulb starts 0.8 × half either side of x and bulges out to about 1.25 × half before
        // narrowing to the tip. Its highlight sits at 0.35 of its width.
        bulb.moveTo(x - half * 0.8, bottom);
        bulb.cubicTo(x - half * 1.25, bottom - height * 0.45, x - half * 0.2, bottom - height * 0.7,
                     x, bottom - height);
        bulb.cubicTo(x + half * 0.2, bottom - height * 0.7, x + half * 1.25, bottom - height * 0.45,
                     x + half * 0.8, bottom);
        bulb.closeSubpath();
        p.setPen(outline);
        p.setBrush(Sheen(x - half, x + half, domes.darker(140), domes.lighter(140),
                         domes.darker(160), 0.35));
        p.drawPath(bulb);
        // The cross on top.
        p.setPen(QPen(QColor(0xc8, 0x96, 0x1e), 0.9));
        const double tip = bottom - height;
        // A cross 5 units tall with a 3.2-unit bar 3.6 units above the tip. This changes the pen,
        // which is why each dome resets it to the outline first.
        p.drawLine(QPointF(x, tip), QPointF(x, tip - 5));
        p.drawLine(QPointF(x - 1.6, tip - 3.6), QPointF(x + 1.6, tip - 3.6));
    };
    // 1. The ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7d, 0xb3, 0x5a));
    p.drawEllipse(QRectF(4, 47, 46, 6));
    // 2. Side naves, main body and the central drum.
    p.setPen(outline);
    p.setBrush(wallShade);
    p.drawRect(QRectF(9, 32, 36, 17));
    p.setBrush(wall);
    p.drawRect(QRectF(17, 26, 20, 23));
    // The drum's top at y 19 is where the large dome stands. The side naves' top at y 32 carries
    // the small domes.
    p.drawRect(QRectF(22, 19, 10, 8));
    p.setBrush(roof);
    p.drawPolygon(QPolygonF({QPointF(7, 32), QPointF(17, 28), QPointF(17, 32)}));
    p.drawPolygon(QPolygonF({QPointF(37, 32), QPointF(37, 28), QPointF(47, 32)}));
    // 3. Door and windows.
    p.setBrush(QColor(0x6b, 0x3f, 0x1f));
    QPainterPath door;
    door.addRoundedRect(QRectF(24.5, 39, 5, 10), 2.4, 2.4);
    // As in the calendar binding, the added rectangle squares off the door's lower corners so only
    // the top is arched.
    door.addRect(QRectF(24.5, 44, 5, 5));
    p.drawPath(door.simplified());
    p.setBrush(QColor(0x4a, 0x6f, 0x9c));
    for (const double x : {19.5, 32.5}) {
        p.drawRoundedRect(QRectF(x, 30, 2.5, 5), 1.2, 1.2);
    }
    for (const double x : {12.0, 40.0}) {
        p.drawRoundedRect(QRectF(x, 36, 2.5, 5), 1.2, 1.2);
    }
    p.drawRoundedRect(QRectF(25.8, 21, 2.4, 4.5), 1.2, 1.2);
    // 4. The domes: a large one in the middle, two small ones on the naves.
    dome(27, 19, 6.5, 13);
    dome(13, 32, 3.6, 8);
    dome(41, 32, 3.6, 8);
    return c.Finish(size, size);
}

QImage Terminal256(int size) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    // The window is inset 2 units on the sides, 6 at the top and 8 at the bottom.
    const QRectF screen(2, 6, size - 4, size - 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(screen.translated(1, 1.2), 3, 3);
    p.setBrush(QColor(0x1d, 0x22, 0x2e));
    p.setPen(QPen(QColor(0x4a, 0x52, 0x63), 0.8));
    p.drawRoundedRect(screen, 3, 3);
    // 1. The title bar with its three buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x39, 0x40, 0x50));
    QPainterPath bar;
    bar.addRoundedRect(QRectF(screen.left(), screen.top(), screen.width(), 6), 3, 3);
    // The same trick as the calendar binding: only the title bar's upper corners stay rounded.
    bar.addRect(QRectF(screen.left(), screen.top() + 3, screen.width(), 3));
    p.drawPath(bar.simplified());
    const std::array<QColor, 3> lights{QColor(0xff, 0x5f, 0x56), QColor(0xff, 0xbd, 0x2e),
                                       QColor(0x27, 0xc9, 0x3f)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        // Three lights 4 units apart, starting 4 units from the window's left edge, centred in the
        // 6-unit bar.
        p.drawEllipse(QPointF(screen.left() + 4 + i * 4, screen.top() + 3), 1.3, 1.3);
    }
    // 2. The 256th day in green, and a prompt.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(100);
    mono.setBold(true);
    const QColor green(0x4a, 0xf6, 0x26);
    // The number fills a 16-unit-high box 10 units below the window's top. The prompt fills a 10 ×
    // 7 box near the bottom left.
    p.fillPath(FittedText(QStringLiteral("256"), mono,
                          QRectF(screen.left() + 5, screen.top() + 10, screen.width() - 10, 16)),
               green);
    p.fillPath(FittedText(QStringLiteral(">_"), mono,
                          QRectF(screen.left() + 4, screen.bottom() - 11, 10, 7)),
               green.darker(130));
    return c.Finish(size, size);
}

QImage PiDisc(int size) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    const QRectF disc(3, 3, size - 6, size - 6);
    DiscShadow(p, disc, QPointF(1, 1.2), 55);
    p.setBrush(LitDisc(disc, size, 0.55, QColor(0xfb, 0xd8, 0x8a), QColor(0xe0, 0x9a, 0x3c)));
    // The 2.4 pen is centred on the disc's edge, so half of it lies inside the disc's 3-unit
    // margin.
    p.setPen(QPen(QColor(0xa8, 0x62, 0x1c), 2.4));
    p.drawEllipse(disc);
    // The letter pi over its first digits.
    const QColor ink(0x5a, 0x2a, 0x0a);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(100);
    serif.setItalic(true);
    // Pi fills a box inset 24% of size on each side, starting 12% of size down, 48% of the disc
    // high. The digits take the band from 64% to 80% of the disc's height.
    p.fillPath(FittedText(QString(QChar(0x03C0)), serif,
                          QRectF(disc.left() + size * 0.24, disc.top() + size * 0.12,
                                 disc.width() - size * 0.48, disc.height() * 0.48)),
               ink);
    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setPixelSize(100);
    sans.setBold(true);
    p.fillPath(FittedText(QStringLiteral("3.14"), sans,
                          QRectF(disc.left() + size * 0.2, disc.top() + disc.height() * 0.64,
                                 disc.width() - size * 0.4, disc.height() * 0.16)),
               ink);
    return c.Finish(size, size);
}

QImage WoodenCross(int size) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    const double cx = size / 2.0;
    // 1. A green hill with the cross standing on it.
    QLinearGradient hill(0, size * 0.75, 0, size);
    hill.setColorAt(0, QColor(0x8c, 0xc0, 0x5e));
    hill.setColorAt(1, QColor(0x4f, 0x86, 0x34));
    p.setPen(Qt::NoPen);
    p.setBrush(hill);
    // The hill ellipse reaches 1.1 × size, below the picture's bottom, so only its rounded top
    // shows.
    p.drawEllipse(QRectF(cx - size * 0.42, size * 0.8, size * 0.84, size * 0.3));
    // 2. Rays of light behind it.
    p.setPen(QPen(QColor(0xf6, 0xd3, 0x65, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF heart(cx, size * 0.33);
    // Twelve rays at 30° steps run from 0.2 to 0.32 size around a point level with the crossbar's
    // middle, at 0.27 + 0.055 ≈ 0.33 size.
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(i * 30.0);
        p.drawLine(heart + QPointF(std::cos(a), std::sin(a)) * size * 0.2,
                   heart + QPointF(std::cos(a), std::sin(a)) * size * 0.32);
    }
    // 3. The cross in wood.
    const double beam = size * 0.11;
    QPainterPath cross;
    cross.addRect(QRectF(cx - beam / 2, size * 0.08, beam, size * 0.76));
    cross.addRect(QRectF(cx - size * 0.25, size * 0.27, size * 0.5, beam));
    // The upright and the crossbar overlap, and DrawOutlined's simplify merges them so no line is
    // drawn across the joint.
    DrawOutlined(p, cross,
                 Sheen(cx - size * 0.25, cx + size * 0.25, QColor(0x8a, 0x5a, 0x2b),
                       QColor(0xb9, 0x82, 0x45), QColor(0x74, 0x47, 0x1f)),
                 QColor(0x4a, 0x2c, 0x10));
    return c.Finish(size, size);
}

QImage OrthodoxCross(int size) {
    Canvas c(size, size);
    QPainter& p = c.painter;
    const double cx = size / 2.0;
    // 1. A halo of light.
    QRadialGradient glow(QPointF(cx, size * 0.42), size * 0.45);
    glow.setColorAt(0, QColor(0xff, 0xe7, 0x9a, 200));
    glow.setColorAt(1, QColor(0xff, 0xe7, 0x9a, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The glow fades to fully transparent at exactly the ellipse's radius, so the disc shows no
    // hard edge.
    p.drawEllipse(QPointF(cx, size * 0.42), size * 0.45, size * 0.45);
    // 2. The eight-pointed cross: a short top bar, the main bar and the slanted foot bar.
    const double beam = size * 0.09;
    QPainterPath cross;
    cross.addRect(QRectF(cx - beam / 2, size * 0.06, beam, size * 0.88));
    cross.addRect(QRectF(cx - size * 0.14, size * 0.18, size * 0.28, beam * 0.85));
    cross.addRect(QRectF(cx - size * 0.3, size * 0.33, size * 0.6, beam));
    QPainterPath foot;
    // The foot bar is built around the origin so the rotation below turns it about its own centre.
    foot.addRect(QRectF(-size * 0.19, -beam * 0.45, size * 0.38, beam * 0.9));
    QTransform slant;
    slant.translate(cx, size * 0.7);
    // The rotation is applied before the translation, so the bar turns 22° clockwise on screen,
    // right end lower, and is then moved to cx at 70% of the height.
    slant.rotate(22);
    cross.addPath(slant.map(foot));
    DrawOutlined(p, cross,
                 Sheen(cx - size * 0.3, cx + size * 0.3, QColor(0xb8, 0x82, 0x12),
                       QColor(0xff, 0xdc, 0x6a), QColor(0xa6, 0x72, 0x0c)),
                 QColor(0x6b, 0x45, 0x00));
    return c.Finish(size, size);
}

}  // namespace falbrin::artwork
