// Generator of the menu screen's pictures (the program's own, type 10 unless said):
// - "Cap" + language suffix (800 x 140): the game's name in gold between two pairs of suit
//   medallions; "Elite" + suffix and "Net__" + suffix (700 x 80): the club's name (local games,
//   network games) in gold on a burgundy ribbon. Drawn at twice the design size, for the
//   largest window; the menu scales them down.
// - "GTitle" (600 x 180): the game's own pair, the queen of spades and the jack of diamonds,
//   fanned between two gold laurel branches.
// - "GifMenu1", "GifMenu2" (type GIF, 160 x 200, 24 frames of 100 ms, closing on themselves) in
//   gilded frames on the felt: the four aces fanning out and closing, and a suit medallion
//   turning through the four suits; "PngMenu1", "PngMenu2", their first frames as still PNGs.
// - "ImageSvLeft", "ImageSvRight" (100 x 200): brass candelabra of three candles, whose wicks
//   stand under the flame places of the menu (the flames are drawn over them by the window);
//   "Flame20x30_0" .. "Flame20x30_5" (20 x 30): six shapes of a flickering candle flame.
// - the side icons (48 x 48): "AdvGiftR" and "AdvGiftG" (gift boxes), "Earth48" (the globe),
//   "Stats" (a bar chart), "GooglePlay" (a shopping bag with a play sign), "GHelp48" (a question
//   mark on a blue disc), "GTourney48" (a trophy).
// - "GMEDAL01" .. "GMEDAL03" (type BITMAP, 32 x 32): gold, silver and bronze medals, the glyphs of
//   the top-three panels.
// Usage: falbrin-gen-menu-pictures DECK.svgz FONT_FILE... OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "common/word_table.h"
#include "resources/generators/artlib/card_frame.h"
#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/gif_writer.h"
#include "resources/generators/artlib/lettering.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/sparkle.h"
#include "resources/generators/artlib/suit_shapes.h"
#include "resources/generators/artlib/svg_deck.h"
#include "table/menu_layout.h"

using namespace falbrin;
using namespace falbrin::art;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kOversample = 3;
constexpr int kSuffixLanguages = 8;  // languages with pictures of their own
// The caption pictures, twice their design size.
constexpr int kCaptionWidth = 800, kCaptionHeight = 140;
constexpr int kSubtitleWidth = 700, kSubtitleHeight = 80;
constexpr int kTitleWidth = 600, kTitleHeight = 180;
// The animations.
constexpr int kAnimationFrames = 24;
constexpr int kAnimationDelayMs = 100;
constexpr int kFrameRim = 9;
// The icons.
constexpr int kIcon = table::kSideIconSize;
constexpr int kMedal = 32;
constexpr int kMedalCount = 3;

const QColor kGoldLight(255, 236, 160);
const QColor kGold(214, 166, 60);
const QColor kGoldDark(140, 96, 24);

QString Suffixed(const char* name, int language) {
    const std::string_view suffix = LanguageSuffix(language);
    return QString::fromLatin1(name) +
           QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size()));
}

QString Word(const char* key, int language) {
    return QString::fromStdString(Words().text(key, language));
}

QImage Oversampled(int width, int height, const std::function<void(QPainter&)>& draw) {
    return DrawOversampled(width, height, kOversample, draw);
}

QRadialGradient GoldGradient(const QPointF& centre, double radius) {
    QRadialGradient gold(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.4);
    gold.setColorAt(0, kGoldLight);
    gold.setColorAt(0.6, kGold);
    gold.setColorAt(1, kGoldDark);
    return gold;
}

// A suit on an ivory disc in a gold ring, as the intro's medallions.
void DrawSuitMedallion(QPainter& p, game::Suit suit, const QPointF& c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(r * 0.05, r * 0.08), r, r);
    p.setBrush(GoldGradient(c, r));
    p.setPen(QPen(kGoldDark.darker(120), r * 0.035));
    p.drawEllipse(c, r, r);
    QRadialGradient ivory(c - QPointF(r * 0.2, r * 0.3), r);
    ivory.setColorAt(0, QColor(255, 253, 244));
    ivory.setColorAt(1, QColor(226, 214, 180));
    p.setBrush(ivory);
    p.setPen(QPen(QColor(150, 110, 36), r * 0.03));
    p.drawEllipse(c, r * 0.8, r * 0.8);
    const double s = r * 0.95;
    const QRectF box(c.x() - s / 2, c.y() - s / 2, s, s);
    QLinearGradient ink(box.topLeft(), box.bottomLeft());
    ink.setColorAt(0, SuitColour(suit).lighter(IsRedSuit(suit) ? 140 : 300));
    ink.setColorAt(1, SuitColour(suit));
    p.fillPath(SuitPath(suit, box), ink);
}

// 1. The caption: the game's name between the suits.
QImage Caption(int language) {
    return Oversampled(kCaptionWidth, kCaptionHeight, [language](QPainter& p) {
        const double r = 30;
        const double y = kCaptionHeight / 2.0;
        const std::array<double, 4> xs{42, 108, kCaptionWidth - 108.0, kCaptionWidth - 42.0};
        for (std::size_t i = 0; i < game::kSuitOrder.size(); ++i) {
            DrawSuitMedallion(p, game::kSuitOrder[i], QPointF(xs[i], y), r);
        }
        // A thin gold rule under the name, fading at its ends.
        QLinearGradient rule(150, 0, kCaptionWidth - 150, 0);
        rule.setColorAt(0, QColor(214, 166, 60, 0));
        rule.setColorAt(0.5, kGold);
        rule.setColorAt(1, QColor(214, 166, 60, 0));
        p.fillRect(QRectF(150, kCaptionHeight - 14, kCaptionWidth - 300, 3), rule);
        DrawGoldLettering(p, Word("FALBRIN", language), QRectF(160, 6, kCaptionWidth - 320, 112),
                          language);
    });
}

// 2. The club's name on a burgundy ribbon with notched tails.
QImage Subtitle(const char* key, int language) {
    return Oversampled(kSubtitleWidth, kSubtitleHeight, [key, language](QPainter& p) {
        const double top = 12, bottom = kSubtitleHeight - 12.0, tail = 46;
        // The tails, darker, behind the band.
        for (int side = 0; side < 2; ++side) {
            const double x0 = side == 0 ? 4 : kSubtitleWidth - 4.0;
            const double dir = side == 0 ? 1 : -1;
            QPainterPath t;
            t.moveTo(x0, top + 8);
            t.lineTo(x0 + dir * (tail + 20), top + 8);
            t.lineTo(x0 + dir * (tail + 20), bottom + 8);
            t.lineTo(x0, bottom + 8);
            t.lineTo(x0 + dir * 18, (top + bottom) / 2 + 8);
            t.closeSubpath();
            p.fillPath(t, QColor(96, 12, 24));
            p.strokePath(t, QPen(kGoldDark, 2));
        }
        QPainterPath band;
        band.addRoundedRect(QRectF(tail, top, kSubtitleWidth - 2 * tail, bottom - top), 6, 6);
        QLinearGradient velvet(0, top, 0, bottom);
        velvet.setColorAt(0, QColor(170, 30, 48));
        velvet.setColorAt(0.5, QColor(128, 18, 36));
        velvet.setColorAt(1, QColor(84, 8, 20));
        p.fillPath(band, velvet);
        p.strokePath(band, QPen(kGold, 3));
        p.strokePath(QPainterPath(band).translated(0, 0), QPen(QColor(255, 236, 160, 90), 1));
        DrawGoldLettering(
            p, Word(key, language),
            QRectF(tail + 20, top + 6, kSubtitleWidth - 2 * tail - 40, bottom - top - 12),
            language);
    });
}

// A card of a fan, turned about its centre, with a soft shadow and its own edge.
void DrawCard(QPainter& p, const SvgDeck& deck, const QString& rank, game::Suit suit,
              const QPointF& centre, const QSizeF& size, double angle, const QPointF& pivot = {}) {
    p.save();
    p.translate(centre + pivot);
    p.rotate(angle);
    p.translate(-pivot);
    const QRectF card(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    const QPainterPath outline = LargeCardOutline(card);
    p.fillPath(outline.translated(size.width() * 0.04, size.width() * 0.05), QColor(0, 0, 0, 80));
    p.fillPath(outline, Qt::white);
    p.save();
    p.setClipPath(outline);
    deck.drawCard(p, rank, suit, card);
    p.restore();
    p.strokePath(outline, QPen(QColor(40, 40, 46), size.width() * 0.012));
    p.restore();
}

// A laurel branch: a gold stem curving up from `root`, leaves in pairs along it.
void DrawLaurel(QPainter& p, const QPointF& root, double length, bool leftSide) {
    const double dir = leftSide ? -1 : 1;
    QPainterPath stem;
    stem.moveTo(root);
    const QPointF tip = root + QPointF(dir * length * 0.55, -length * 0.8);
    stem.quadTo(root + QPointF(dir * length * 0.62, -length * 0.05), tip);
    p.strokePath(stem, QPen(kGoldDark, 3.5, Qt::SolidLine, Qt::RoundCap));
    constexpr int kPairs = 7;
    for (int i = 1; i <= kPairs; ++i) {
        const double t = static_cast<double>(i) / (kPairs + 1);
        const QPointF at = stem.pointAtPercent(t);
        const double angle = stem.angleAtPercent(t);
        for (const double side : {-1.0, 1.0}) {
            p.save();
            p.translate(at);
            p.rotate(-angle + side * 48);
            const double leaf = 26 * (1.0 - 0.35 * t);
            QPainterPath l;
            l.moveTo(0, 0);
            l.quadTo(leaf * 0.5, -leaf * 0.3, leaf, 0);
            l.quadTo(leaf * 0.5, leaf * 0.3, 0, 0);
            QLinearGradient g(0, -leaf * 0.3, 0, leaf * 0.3);
            g.setColorAt(0, kGoldLight);
            g.setColorAt(1, kGold.darker(115));
            p.fillPath(l, g);
            p.strokePath(l, QPen(kGoldDark, 1));
            p.restore();
        }
    }
}

// 3. The title: the game's pair fanned between laurels, over a soft gold glow.
QImage Title(const SvgDeck& deck) {
    return Oversampled(kTitleWidth, kTitleHeight, [&deck](QPainter& p) {
        const QPointF c(kTitleWidth / 2.0, kTitleHeight / 2.0 + 4);
        QRadialGradient glow(c, 150);
        glow.setColorAt(0, QColor(255, 230, 140, 120));
        glow.setColorAt(1, QColor(255, 230, 140, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 200, 88);
        DrawLaurel(p, QPointF(c.x() - 92, kTitleHeight - 12), 150, true);
        DrawLaurel(p, QPointF(c.x() + 92, kTitleHeight - 12), 150, false);
        const QSizeF card(104, 148);
        DrawCard(p, deck, QStringLiteral("queen"), game::Suit::Spades, c + QPointF(-34, 0), card,
                 -12);
        DrawCard(p, deck, QStringLiteral("jack"), game::Suit::Diamonds, c + QPointF(34, 0), card,
                 12);
    });
}

// A gilded frame round felt: the animations' ground.
void DrawFramedFelt(QPainter& p, int width, int height) {
    const QRectF outer(0, 0, width, height);
    QLinearGradient gilt(0, 0, width, height);
    gilt.setColorAt(0, kGoldLight);
    gilt.setColorAt(0.3, kGold);
    gilt.setColorAt(0.55, kGoldDark);
    gilt.setColorAt(0.8, kGold);
    gilt.setColorAt(1, kGoldDark.darker(130));
    p.fillRect(outer, gilt);
    const QRectF inner = outer.adjusted(kFrameRim, kFrameRim, -kFrameRim, -kFrameRim);
    p.setPen(QPen(kGoldDark.darker(160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(0.75, 0.75, -0.75, -0.75));
    p.drawRect(outer.adjusted(4.5, 4.5, -4.5, -4.5));
    QRadialGradient felt(inner.center() - QPointF(0, inner.height() * 0.15), inner.height() * 0.75);
    felt.setColorAt(0, QColor(40, 128, 64));
    felt.setColorAt(1, QColor(10, 58, 28));
    p.setPen(QPen(QColor(20, 20, 10), 1.5));
    p.setBrush(felt);
    p.drawRect(inner);
}

// Sparkles that come and go with the frame.
void DrawSparkles(QPainter& p, int frame, const std::array<QPointF, 5>& places) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double phase = 2 * kPi *
                             (static_cast<double>(frame) / kAnimationFrames +
                              static_cast<double>(i) / places.size());
        const double size = 7 * std::max(0.0, std::sin(phase));
        if (size > 0.5) {
            p.fillPath(SparklePath(places[i], size), QColor(255, 250, 215, 230));
        }
    }
}

constexpr int kAnimationWidth = table::kMenuAnimationWidth;
constexpr int kAnimationHeight = table::kMenuAnimationHeight;

// 4. The four aces fanning out from a closed pile and closing again.
QImage AcesFrame(const SvgDeck& deck, int frame) {
    QImage picture(kAnimationWidth, kAnimationHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    DrawFramedFelt(p, kAnimationWidth, kAnimationHeight);
    p.setClipRect(QRectF(kFrameRim, kFrameRim, kAnimationWidth - 2 * kFrameRim,
                         kAnimationHeight - 2 * kFrameRim));
    const double open = 0.5 - 0.5 * std::cos(2 * kPi * frame / kAnimationFrames);
    const QSizeF card(62, 88);
    const QPointF centre(kAnimationWidth / 2.0, 104);
    const QPointF pivot(0, 44);  // the cards turn about the middle of their bottom edge
    for (std::size_t i = 0; i < game::kSuitOrder.size(); ++i) {
        const double angle = (static_cast<double>(i) - 1.5) * 22 * open;
        DrawCard(p, deck, QStringLiteral("1"), game::kSuitOrder[i], centre, card, angle, pivot);
    }
    DrawSparkles(
        p, frame,
        {QPointF(36, 40), QPointF(128, 36), QPointF(30, 160), QPointF(132, 150), QPointF(80, 176)});
    return picture;
}

// 5. A suit medallion turning about its upright axis, a new suit at every half turn.
QImage MedallionFrame(int frame) {
    QImage picture(kAnimationWidth, kAnimationHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing);
    DrawFramedFelt(p, kAnimationWidth, kAnimationHeight);
    // Two whole turns in the animation: four half turns, one per suit.
    const double turn = 4 * kPi * frame / kAnimationFrames;
    const int suit = static_cast<int>(std::floor((turn + kPi / 2) / kPi)) % 4;
    const double width = std::max(0.06, std::abs(std::cos(turn)));
    const QPointF c(kAnimationWidth / 2.0, kAnimationHeight / 2.0);
    p.save();
    p.translate(c);
    p.scale(width, 1);
    DrawSuitMedallion(p, game::kSuitOrder[static_cast<std::size_t>(suit)], QPointF(0, 0), 54);
    p.restore();
    DrawSparkles(
        p, frame,
        {QPointF(30, 36), QPointF(130, 44), QPointF(34, 168), QPointF(126, 160), QPointF(80, 26)});
    return picture;
}

// 6. A brass candelabrum of three candles; the wicks stand where the menu draws its flames.
QImage Candelabrum(game::Suit emblem) {
    return Oversampled(table::kOrnamentWidth, table::kOrnamentHeight, [emblem](QPainter& p) {
        const QColor brass(196, 150, 58);
        auto metal = [&](double x0, double x1) {
            QLinearGradient g(x0, 0, x1, 0);
            g.setColorAt(0, brass.darker(160));
            g.setColorAt(0.35, kGoldLight);
            g.setColorAt(0.7, brass);
            g.setColorAt(1, brass.darker(170));
            return g;
        };
        const QPen rim(kGoldDark.darker(150), 0.8);
        // The foot and the stem.
        p.setPen(rim);
        p.setBrush(metal(24, 76));
        p.drawEllipse(QRectF(22, 183, 56, 13));
        QPainterPath foot;
        foot.moveTo(30, 188);
        foot.cubicTo(40, 182, 45, 170, 46, 150);
        foot.lineTo(54, 150);
        foot.cubicTo(55, 170, 60, 182, 70, 188);
        foot.closeSubpath();
        p.setBrush(metal(30, 70));
        p.drawPath(foot);
        p.setBrush(metal(46, 54));
        p.drawRect(QRectF(46.5, 100, 7, 52));
        for (const double y : {150.0, 128.0, 104.0}) {
            p.setBrush(metal(42, 58));
            p.drawEllipse(QRectF(42, y - 4, 16, 8));
        }
        // The emblem on the stem.
        const QRectF badge(43, 131, 14, 14);
        p.setBrush(GoldGradient(badge.center(), 7));
        p.drawEllipse(badge);
        p.fillPath(SuitPath(emblem, badge.adjusted(3, 3, -3, -3)), SuitColour(emblem));
        // The arms, curving out and up to the outer cups.
        for (const double side : {-1.0, 1.0}) {
            QPainterPath arm;
            arm.moveTo(50, 122);
            arm.cubicTo(50 + side * 10, 134, 50 + side * 26, 130, 50 + side * 25, 98);
            p.strokePath(arm, QPen(brass.darker(150), 6, Qt::SolidLine, Qt::RoundCap));
            p.strokePath(arm, QPen(kGoldLight, 3.5, Qt::SolidLine, Qt::RoundCap));
        }
        // Three cups and their candles: the outer wicks at x 26 and 76 (tops at 45), the
        // middle one at x 51 (top at 31).
        struct Candle {
            double x;
            double top;
        };
        for (const Candle c : {Candle{26, 45}, Candle{76, 45}, Candle{51, 31}}) {
            const double cupTop = 94;
            QLinearGradient wax(c.x - 5, 0, c.x + 5, 0);
            wax.setColorAt(0, QColor(226, 210, 176));
            wax.setColorAt(0.4, QColor(255, 250, 236));
            wax.setColorAt(1, QColor(200, 182, 146));
            QPainterPath body;
            body.moveTo(c.x - 5, cupTop);
            body.lineTo(c.x - 5, c.top + 2);
            body.quadTo(c.x, c.top - 1, c.x + 5, c.top + 2);
            body.lineTo(c.x + 5, cupTop);
            body.closeSubpath();
            p.setPen(QPen(QColor(150, 130, 96), 0.6));
            p.setBrush(wax);
            p.drawPath(body);
            // A drip of wax down one side.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 248, 230));
            p.drawRoundedRect(QRectF(c.x + 1.5, c.top + 2, 2.6, 12), 1.3, 1.3);
            // The cup.
            QPainterPath cup;
            cup.moveTo(c.x - 9, cupTop);
            cup.lineTo(c.x + 9, cupTop);
            cup.quadTo(c.x + 7, cupTop + 8, c.x, cupTop + 9);
            cup.quadTo(c.x - 7, cupTop + 8, c.x - 9, cupTop);
            p.setPen(rim);
            p.setBrush(metal(c.x - 9, c.x + 9));
            p.drawPath(cup);
        }
    });
}

// 7. A candle flame of six shapes: height, width and lean flicker.
QImage Flame(int shape) {
    constexpr std::array<double, 6> kHeight{22, 24, 21, 25, 23, 20};
    constexpr std::array<double, 6> kLean{0, 1.4, -1.2, 0.6, -0.5, 1.0};
    constexpr std::array<double, 6> kWidth{4.6, 4.2, 5.0, 4.0, 4.8, 5.2};
    const auto s = static_cast<std::size_t>(shape);
    return Oversampled(table::kFlameWidth, table::kFlameHeight, [&](QPainter& p) {
        const double base = table::kFlameHeight - 3.5;
        const double x = table::kFlameWidth / 2.0;
        const QPointF tip(x + kLean[s] * 1.6, base - kHeight[s]);
        // The glow round the flame.
        QRadialGradient halo(QPointF(x, base - kHeight[s] * 0.4), kHeight[s] * 0.6);
        halo.setColorAt(0, QColor(255, 200, 80, 110));
        halo.setColorAt(1, QColor(255, 160, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(x, base - kHeight[s] * 0.4), table::kFlameWidth / 2.0,
                      kHeight[s] * 0.6);
        auto drop = [&](double w, double shrink) {
            QPainterPath path;
            const QPointF t(x + (tip.x() - x) * shrink, base - kHeight[s] * shrink);
            path.moveTo(t);
            path.cubicTo(x + w * 0.9 + kLean[s], base - kHeight[s] * shrink * 0.45, x + w, base, x,
                         base + 1);
            path.cubicTo(x - w, base, x - w * 0.9 + kLean[s], base - kHeight[s] * shrink * 0.45,
                         t.x(), t.y());
            return path;
        };
        QLinearGradient outer(0, tip.y(), 0, base);
        outer.setColorAt(0, QColor(255, 120, 20, 230));
        outer.setColorAt(0.6, QColor(255, 170, 40));
        outer.setColorAt(1, QColor(255, 210, 90));
        p.fillPath(drop(kWidth[s], 1.0), outer);
        QLinearGradient inner(0, tip.y(), 0, base);
        inner.setColorAt(0, QColor(255, 250, 200));
        inner.setColorAt(1, QColor(255, 255, 240));
        p.fillPath(drop(kWidth[s] * 0.5, 0.62), inner);
        p.setBrush(QColor(90, 120, 255, 150));
        p.drawEllipse(QPointF(x, base - 0.5), kWidth[s] * 0.35, 1.4);
        // The wick.
        p.setPen(QPen(QColor(40, 30, 24), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, base - 2.5), QPointF(x + kLean[s] * 0.3, table::kFlameHeight));
    });
}

// 8. A gift box with a gold ribbon and bow.
QImage GiftBox(const QColor& colour) {
    return Oversampled(kIcon, kIcon, [colour](QPainter& p) {
        const QRectF box(8, 20, 32, 24), lid(6, 14, 36, 8);
        auto paper = [&](const QRectF& r) {
            QLinearGradient g(r.topLeft(), r.topRight());
            g.setColorAt(0, colour.lighter(125));
            g.setColorAt(1, colour.darker(140));
            return g;
        };
        p.setPen(QPen(colour.darker(220), 1));
        p.setBrush(paper(box));
        p.drawRect(box);
        p.setBrush(paper(lid));
        p.drawRoundedRect(lid, 1.5, 1.5);
        p.setPen(Qt::NoPen);
        QLinearGradient ribbon(21, 0, 27, 0);
        ribbon.setColorAt(0, kGold);
        ribbon.setColorAt(0.5, kGoldLight);
        ribbon.setColorAt(1, kGoldDark);
        p.setBrush(ribbon);
        p.drawRect(QRectF(21, 14, 6, 30));
        p.drawRect(QRectF(8, 29, 32, 5));
        // The bow: two loops and a knot.
        p.setPen(QPen(kGoldDark, 1));
        for (const double side : {-1.0, 1.0}) {
            QPainterPath loop;
            loop.moveTo(24, 13);
            loop.cubicTo(24 + side * 4, 2, 24 + side * 15, 3, 24 + side * 10, 12);
            loop.closeSubpath();
            p.setBrush(kGoldLight);
            p.drawPath(loop);
        }
        p.setBrush(kGold);
        p.drawEllipse(QPointF(24, 13), 3, 2.5);
    });
}

// 9. A bar chart on a card.
QImage StatsIcon() {
    return Oversampled(kIcon, kIcon, [](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 100), 1.2));
        QLinearGradient sheet(0, 4, 0, 44);
        sheet.setColorAt(0, Qt::white);
        sheet.setColorAt(1, QColor(220, 226, 236));
        p.setBrush(sheet);
        p.drawRoundedRect(QRectF(4, 4, 40, 40), 4, 4);
        const std::array<std::pair<double, QColor>, 4> bars{{{14, QColor(230, 70, 60)},
                                                             {24, QColor(250, 190, 40)},
                                                             {19, QColor(80, 180, 80)},
                                                             {30, QColor(60, 130, 230)}}};
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const QRectF bar(10 + 7.5 * static_cast<double>(i), 39 - bars[i].first, 6,
                             bars[i].first);
            QLinearGradient g(bar.topLeft(), bar.topRight());
            g.setColorAt(0, bars[i].second.lighter(130));
            g.setColorAt(1, bars[i].second.darker(130));
            p.setPen(QPen(bars[i].second.darker(180), 0.8));
            p.setBrush(g);
            p.drawRect(bar);
        }
        p.setPen(QPen(QColor(60, 60, 70), 1.5));
        p.drawLine(QPointF(8, 39.5), QPointF(40, 39.5));
    });
}

// 10. A shopping bag with a play sign: the store of the mobile edition.
QImage StoreIcon() {
    return Oversampled(kIcon, kIcon, [](QPainter& p) {
        p.setPen(QPen(QColor(40, 70, 120), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(16, 4, 16, 16), 0, 180 * 16);
        QLinearGradient bag(0, 12, 0, 44);
        bag.setColorAt(0, QColor(250, 250, 252));
        bag.setColorAt(1, QColor(206, 214, 228));
        p.setPen(QPen(QColor(60, 80, 120), 1.2));
        p.setBrush(bag);
        p.drawRoundedRect(QRectF(7, 12, 34, 32), 4, 4);
        QPainterPath play;
        play.moveTo(19, 19);
        play.lineTo(34, 28);
        play.lineTo(19, 37);
        play.closeSubpath();
        QLinearGradient g(19, 19, 34, 37);
        g.setColorAt(0, QColor(60, 200, 120));
        g.setColorAt(1, QColor(20, 130, 200));
        p.fillPath(play, g);
    });
}

// 11. A question mark on a blue disc with a gold rim.
QImage HelpIcon() {
    return Oversampled(kIcon, kIcon, [](QPainter& p) {
        const QPointF c(kIcon / 2.0, kIcon / 2.0);
        QRadialGradient disc(c - QPointF(7, 9), 34);
        disc.setColorAt(0, QColor(110, 170, 240));
        disc.setColorAt(1, QColor(24, 64, 150));
        p.setPen(QPen(QColor(222, 184, 96), 2.5));
        p.setBrush(disc);
        p.drawEllipse(c, 21, 21);
        const QPainterPath mark = FittedText(QStringLiteral("?"), LetteringFont(0, 100),
                                             QRectF(c.x() - 11, c.y() - 14, 22, 28));
        p.fillPath(mark.translated(1, 1.5), QColor(0, 0, 40, 120));
        p.fillPath(mark, QColor(250, 250, 255));
    });
}

// 12. An emoji of the colour font, fitted into the icon.
QImage EmojiIcon(const QString& emoji) {
    QImage picture = TransparentImage(kIcon, kIcon);
    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    DrawFitted(p, EmojiInk(emoji), QRectF(2, 2, kIcon - 4, kIcon - 4));
    return picture;
}

// 13. A medal of a top-three place: a ribbon, the disc and the place on it.
QImage Medal(int place) {
    const std::array<QColor, kMedalCount> metals{QColor(232, 186, 56), QColor(196, 200, 210),
                                                 QColor(196, 120, 60)};
    const QColor metal = metals[static_cast<std::size_t>(place - 1)];
    return Oversampled(kMedal, kMedal, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 40));
        QPainterPath ribbon;
        ribbon.moveTo(7, 0);
        ribbon.lineTo(14, 0);
        ribbon.lineTo(19, 14);
        ribbon.lineTo(13, 14);
        ribbon.closeSubpath();
        p.drawPath(ribbon);
        p.setBrush(QColor(30, 60, 170));
        p.drawPath(QTransform().translate(kMedal, 0).scale(-1, 1).map(ribbon));
        const QPointF c(16, 21);
        QRadialGradient disc(c - QPointF(3, 4), 14);
        disc.setColorAt(0, metal.lighter(150));
        disc.setColorAt(0.6, metal);
        disc.setColorAt(1, metal.darker(170));
        p.setPen(QPen(metal.darker(220), 1));
        p.setBrush(disc);
        p.drawEllipse(c, 10.5, 10.5);
        const QPainterPath digit = FittedText(QString::number(place), LetteringFont(0, 100),
                                              QRectF(c.x() - 5, c.y() - 7, 10, 14));
        p.fillPath(digit, metal.darker(250));
    });
}

void MakeMenuPictures(ResourceFolder& out, const QStringList& inputs) {
    const SvgDeck deck(inputs.value(0));
    RegisterFontFiles(inputs.mid(1));
    // 1., 2. Caption and subtitles per language.
    for (int language = 0; language < kSuffixLanguages; ++language) {
        out.savePng(kTypeRaw, Suffixed("Cap", language), Caption(language));
        out.savePng(kTypeRaw, Suffixed("Elite", language),
                    Subtitle("Club of the elite players", language));
        out.savePng(kTypeRaw, Suffixed("Net__", language),
                    Subtitle("Club of the network players", language));
    }
    // 3. The title.
    out.savePng(kTypeRaw, QStringLiteral("GTitle"), deck.isValid() ? Title(deck) : QImage());
    // 4., 5. The animations and their stills.
    std::vector<QImage> aces;
    std::vector<QImage> medallion;
    for (int frame = 0; frame < kAnimationFrames; ++frame) {
        if (deck.isValid()) {
            aces.push_back(AcesFrame(deck, frame));
        }
        medallion.push_back(MedallionFrame(frame));
    }
    out.saveGif(QStringLiteral("GifMenu1"), EncodeAnimatedGif(aces, kAnimationDelayMs));
    out.saveGif(QStringLiteral("GifMenu2"), EncodeAnimatedGif(medallion, kAnimationDelayMs));
    out.savePng(kTypeRaw, QStringLiteral("PngMenu1"), aces.empty() ? QImage() : aces.front());
    out.savePng(kTypeRaw, QStringLiteral("PngMenu2"), medallion.front());
    // 6., 7. The ornaments and the flames.
    out.savePng(kTypeRaw, QStringLiteral("ImageSvLeft"), Candelabrum(game::Suit::Hearts));
    out.savePng(kTypeRaw, QStringLiteral("ImageSvRight"), Candelabrum(game::Suit::Spades));
    for (int shape = 0; shape < table::kFlamePhases; ++shape) {
        out.savePng(kTypeRaw, QStringLiteral("Flame20x30_%1").arg(shape), Flame(shape));
    }
    // 8.-12. The side icons.
    out.savePng(kTypeRaw, QStringLiteral("AdvGiftR"), GiftBox(QColor(200, 36, 44)));
    out.savePng(kTypeRaw, QStringLiteral("AdvGiftG"), GiftBox(QColor(36, 150, 70)));
    out.savePng(kTypeRaw, QStringLiteral("Earth48"), EmojiIcon(QStringLiteral("\U0001F30D")));
    out.savePng(kTypeRaw, QStringLiteral("Stats"), StatsIcon());
    out.savePng(kTypeRaw, QStringLiteral("GooglePlay"), StoreIcon());
    out.savePng(kTypeRaw, QStringLiteral("GHelp48"), HelpIcon());
    out.savePng(kTypeRaw, QStringLiteral("GTourney48"), EmojiIcon(QStringLiteral("\U0001F3C6")));
    // 13. The medals of the top three.
    for (int place = 1; place <= kMedalCount; ++place) {
        out.savePng(kTypeBitmap, QStringLiteral("GMEDAL%1").arg(place, 2, 10, QLatin1Char('0')),
                    Medal(place));
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeMenuPictures);
}
