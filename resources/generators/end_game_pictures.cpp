// Generator of the end-of-game window's pictures, the program's own: the medal "GMedal" (a
// gold disc on a red and white ribbon) with the place numbers "GPlace01" .. "GPlace10" that are
// drawn on its disc, the Zibs coin "GZibCoin", and the three animations as GIF pictures:
// "GEndBest" (fireworks over a trophy at night), "GEndGood" (confetti round a star) and
// "GEndBads" (rain from a grey cloud). Every animation closes on itself, and its first frame is
// the still shown when animations are off.
// Usage: falbrin-gen-end-game-pictures OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>

#include "records/end_game.h"
#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/gif_writer.h"
#include "resources/generators/artlib/resource_folder.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kOversample = 3;

/// The medal and where its disc lies; the place numbers are drawn centred on the disc.
constexpr int kMedalWidth = 96;
constexpr int kMedalHeight = 140;
constexpr double kDiscCentreY = falbrin::records::kMedalDiscCentreY;
constexpr double kDiscRadius = 40;
constexpr int kPlaceWidth = 60;
constexpr int kPlaceHeight = 40;
constexpr int kPlaces = 10;
constexpr int kCoinSize = 32;
/// The animations: size, frames and frame time.
constexpr int kAnimationWidth = 320;
constexpr int kAnimationHeight = 240;
/// The scenes are drawn in this space and scaled to the animation's size.
constexpr int kSceneWidth = 240;
constexpr int kSceneHeight = 180;
constexpr int kAnimationFrames = 24;
constexpr int kAnimationDelayMs = 80;

QImage Drawn(int width, int height, const std::function<void(QPainter&)>& draw) {
    return falbrin::art::DrawOversampled(width, height, kOversample, draw);
}

QRadialGradient GoldDisc(const QPointF& centre, double radius) {
    QRadialGradient gold(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
    gold.setColorAt(0, QColor(255, 244, 180));
    gold.setColorAt(0.45, QColor(240, 190, 60));
    gold.setColorAt(1, QColor(150, 90, 10));
    return gold;
}

QImage Medal() {
    return Drawn(kMedalWidth, kMedalHeight, [](QPainter& p) {
        const double cx = kMedalWidth / 2.0;
        // 1. The ribbon: two red bands with a white stripe, crossing behind the disc.
        for (int side : {-1, 1}) {
            QPainterPath band;
            band.moveTo(cx + side * 30, 0);
            band.lineTo(cx + side * 8, 0);
            band.lineTo(cx - side * 10, kDiscCentreY - 20);
            band.lineTo(cx + side * 12, kDiscCentreY - 20);
            band.closeSubpath();
            QLinearGradient red(cx - 30, 0, cx + 30, 0);
            red.setColorAt(0, QColor(150, 10, 20));
            red.setColorAt(0.5, QColor(220, 30, 40));
            red.setColorAt(1, QColor(150, 10, 20));
            p.fillPath(band, red);
            p.setPen(QPen(QColor(250, 250, 250), 3));
            p.drawLine(QPointF(cx + side * 19, 0), QPointF(cx + side, kDiscCentreY - 20));
        }
        // 2. The disc: a gold rim, a sunken field and a ring of dots.
        const QPointF centre(cx, kDiscCentreY);
        p.setPen(QPen(QColor(120, 70, 10), 1.2));
        p.setBrush(GoldDisc(centre, kDiscRadius));
        p.drawEllipse(centre, kDiscRadius, kDiscRadius);
        QRadialGradient field(centre + QPointF(6, 8), kDiscRadius);
        field.setColorAt(0, QColor(250, 214, 100));
        field.setColorAt(1, QColor(196, 130, 30));
        p.setBrush(field);
        p.drawEllipse(centre, kDiscRadius - 7, kDiscRadius - 7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 190));
        for (int i = 0; i < 24; ++i) {
            const double a = 2 * kPi * i / 24;
            p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * (kDiscRadius - 3.5), 1, 1);
        }
    });
}

/// The place number, embossed dark red, to be drawn centred on the medal's disc.
QImage Place(int place) {
    return Drawn(kPlaceWidth, kPlaceHeight, [place](QPainter& p) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(40);
        const QPainterPath digits = falbrin::art::FittedText(
            QString::number(place), font, QRectF(8, 4, kPlaceWidth - 16, kPlaceHeight - 8));
        p.fillPath(digits.translated(0.8, 1), QColor(255, 240, 200));
        p.fillPath(digits, QColor(130, 20, 20));
    });
}

QImage Coin() {
    return Drawn(kCoinSize, kCoinSize, [](QPainter& p) {
        const QPointF c(kCoinSize / 2.0, kCoinSize / 2.0);
        p.setPen(QPen(QColor(120, 70, 10), 1));
        p.setBrush(GoldDisc(c, 15));
        p.drawEllipse(c, 15, 15);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(190, 130, 30), 1));
        p.drawEllipse(c, 11.5, 11.5);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(18);
        const QPainterPath z =
            falbrin::art::FittedText(QStringLiteral("Z"), font, QRectF(10, 8, 12, 16));
        p.fillPath(z, QColor(130, 70, 10));
    });
}

/// A fixed spread in [0, 1) for item k.
double Spread(int k, int salt) {
    const double v = std::sin((k + 1) * 12.9898 + salt * 78.233) * 43758.5453;
    return v - std::floor(v);
}

void Sky(QPainter& p, const QColor& top, const QColor& bottom) {
    QLinearGradient sky(0, 0, 0, kSceneHeight);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, kSceneWidth, kSceneHeight), sky);
}

void Emoji(QPainter& p, const QString& emoji, const QRectF& box) {
    falbrin::art::DrawFitted(p, falbrin::art::EmojiInk(emoji), box);
}

// Fireworks: three bursts out of step, a trophy on the ground.
void Fireworks(QPainter& p, double t) {
    Sky(p, QColor(8, 10, 40), QColor(40, 30, 90));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 30; ++k) {  // the stars
        p.setBrush(QColor(255, 255, 230, 90 + static_cast<int>(120 * Spread(k, 9))));
        p.drawEllipse(QPointF(Spread(k, 1) * kSceneWidth, Spread(k, 2) * 110), 0.7, 0.7);
    }
    static const std::array<QColor, 3> kColours{QColor(255, 90, 90), QColor(255, 220, 80),
                                                QColor(120, 200, 255)};
    static const std::array<QPointF, 3> kCentres{QPointF(70, 55), QPointF(170, 45),
                                                 QPointF(125, 80)};
    for (int b = 0; b < 3; ++b) {
        const double phase = std::fmod(t + 0.7 + b / 3.0, 1.0);  // burst b at its own time
        const double reach = 8 + 42 * (1 - (1 - phase) * (1 - phase));
        const double fade = phase < 0.6 ? 1.0 : (1 - phase) / 0.4;
        for (int s = 0; s < 14; ++s) {
            const double a = 2 * kPi * (s + 0.3 * Spread(s, b)) / 14;
            const QPointF dir(std::cos(a), std::sin(a) + 0.25 * phase);
            QColor c = kColours[b];
            c.setAlphaF(fade);
            p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(kCentres[b] + dir * reach * 0.6, kCentres[b] + dir * reach);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 50));
    p.drawRect(QRectF(0, 150, kSceneWidth, 30));
    const double lift = 2 * std::sin(2 * kPi * t);
    Emoji(p, QStringLiteral("\U0001F3C6"), QRectF(90, 104 - lift, 60, 60));
}

// Confetti round a bouncing star.
void Confetti(QPainter& p, double t) {
    Sky(p, QColor(150, 210, 255), QColor(230, 245, 255));
    static const std::array<QColor, 5> kColours{QColor(240, 70, 90), QColor(250, 200, 40),
                                                QColor(60, 180, 90), QColor(70, 120, 240),
                                                QColor(190, 80, 220)};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 40; ++k) {
        const double fall = std::fmod(Spread(k, 3) + t, 1.0);
        const double x = Spread(k, 4) * kSceneWidth + 6 * std::sin(2 * kPi * (t + k * 0.1));
        const double y = -10 + fall * (kSceneHeight + 20);
        p.save();
        p.translate(x, y);
        p.rotate(360 * (t + Spread(k, 5)));
        p.setBrush(kColours[static_cast<std::size_t>(k) % kColours.size()]);
        p.drawRect(QRectF(-3, -1.5, 6, 3));
        p.restore();
    }
    const double bounce = std::abs(std::sin(2 * kPi * t)) * 14;
    Emoji(p, QStringLiteral("\u2B50"), QRectF(85, 70 - bounce, 70, 70));
}

// Rain from a grey cloud onto a puddle.
void Rain(QPainter& p, double t) {
    Sky(p, QColor(110, 116, 128), QColor(180, 184, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 130, 150, 160));
    p.drawEllipse(QRectF(50, 150, 140, 18));
    p.setPen(QPen(QColor(200, 220, 255, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 26; ++k) {
        const double fall = std::fmod(Spread(k, 6) + 2 * t, 1.0);
        const double x = 60 + Spread(k, 7) * 120;
        const double y = 70 + fall * 86;
        p.drawLine(QPointF(x, y), QPointF(x - 2, y + 8));
    }
    // Rings where the drops meet the puddle.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        const double phase = std::fmod(t * 2 + k / 3.0, 1.0);
        p.setPen(QPen(QColor(220, 230, 255, static_cast<int>(200 * (1 - phase))), 1));
        p.drawEllipse(QPointF(80 + 40 * k, 159), 4 + 14 * phase, 2 + 4 * phase);
    }
    const double drift = 4 * std::sin(2 * kPi * t);
    Emoji(p, QStringLiteral("\u2601\uFE0F"), QRectF(55 + drift, 10, 130, 80));
}

QByteArray Animation(void (*paint)(QPainter&, double)) {
    std::vector<QImage> frames;
    for (int i = 0; i < kAnimationFrames; ++i) {
        const double t = static_cast<double>(i) / kAnimationFrames;
        frames.push_back(Drawn(kAnimationWidth, kAnimationHeight, [paint, t](QPainter& p) {
            p.scale(static_cast<double>(kAnimationWidth) / kSceneWidth,
                    static_cast<double>(kAnimationHeight) / kSceneHeight);
            paint(p, t);
        }));
    }
    return falbrin::art::EncodeAnimatedGif(frames, kAnimationDelayMs);
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& out, const QStringList&) {
            using falbrin::art::kTypeRaw;
            out.savePng(kTypeRaw, QLatin1String(falbrin::records::kMedalPicture), Medal());
            for (int place = 1; place <= kPlaces; ++place) {
                out.savePng(kTypeRaw,
                            QString::fromStdString(falbrin::records::PlacePictureName(place)),
                            Place(place));
            }
            out.savePng(kTypeRaw, QLatin1String(falbrin::records::kCoinPicture), Coin());
            out.saveGif(QStringLiteral("GEndBest"), Animation(Fireworks));
            out.saveGif(QStringLiteral("GEndGood"), Animation(Confetti));
            out.saveGif(QStringLiteral("GEndBads"), Animation(Rain));
        });
}
