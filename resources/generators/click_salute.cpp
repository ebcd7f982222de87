// Generator of the click salute "GTouch": a strip of 30 frames of 100 x 100 pixels, side by side,
// showing a small burst of sparks from the frame's centre with a flash and a fading ring. The
// background is transparent; the salute draws the strip over the screen at the mouse pointer.
// Usage: falbrin-gen-salute OUTPUT_FOLDER
#include "resources/generators/artlib/resource_folder.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kFrameSize = 100;
constexpr int kFrames = 30;
constexpr int kSparks = 16;
/// Farthest a spark head travels from the centre, in pixels.
constexpr double kBurstRadius = 40.0;
/// Share of the animation after which the sparks fade out.
constexpr double kFadeFrom = 0.55;
/// Share of the animation during which the central flash and the ring show.
constexpr double kFlashUntil = 0.2;
constexpr double kRingUntil = 0.5;

const std::array<QColor, 4> kSparkColours{QColor(255, 214, 90), QColor(255, 150, 50),
                                          QColor(255, 250, 210), QColor(255, 120, 150)};

/// A fixed, irregular spread in [-1, 1] for spark k, so that the burst is not a perfect star.
double Jitter(int k, int salt) {
    const double v = std::sin((k + 1) * 12.9898 + salt * 78.233) * 43758.5453;
    return 2.0 * (v - std::floor(v)) - 1.0;
}

void DrawFrame(QPainter& p, int frame) {
    const double t = static_cast<double>(frame) / (kFrames - 1);
    const QPointF centre(kFrameSize / 2.0, kFrameSize / 2.0);
    const double travel = 1.0 - (1.0 - t) * (1.0 - t);  // fast start, slow end
    const double fade = t < kFadeFrom ? 1.0 : (1.0 - t) / (1.0 - kFadeFrom);
    // 1. The flash at the centre in the first frames.
    if (t < kFlashUntil) {
        const double strength = 1.0 - t / kFlashUntil;
        QRadialGradient flash(centre, 8 + 10 * t / kFlashUntil);
        flash.setColorAt(0, QColor(255, 255, 230, static_cast<int>(230 * strength)));
        flash.setColorAt(1, QColor(255, 200, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(flash);
        p.drawEllipse(centre, 20, 20);
    }
    // 2. A thin ring running ahead of the sparks.
    if (t < kRingUntil) {
        const double strength = 1.0 - t / kRingUntil;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 230, 160, static_cast<int>(160 * strength)), 1.5));
        const double r = 6 + kBurstRadius * 0.9 * travel;
        p.drawEllipse(centre, r, r);
    }
    // 3. The sparks: a fading trail and a bright head each.
    for (int k = 0; k < kSparks; ++k) {
        const double angle = 2 * std::numbers::pi * (k + 0.35 * Jitter(k, 1)) / kSparks;
        const double reach = kBurstRadius * (0.8 + 0.2 * Jitter(k, 2)) * travel;
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF head = centre + dir * (3 + reach);
        const QPointF tail = centre + dir * (3 + reach * 0.45);
        QColor colour = kSparkColours[k % kSparkColours.size()];
        colour.setAlphaF(fade);
        QColor clear = colour;
        clear.setAlpha(0);
        QLinearGradient trail(tail, head);
        trail.setColorAt(0, clear);
        trail.setColorAt(1, colour);
        p.setPen(QPen(QBrush(trail), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tail, head);
        p.setPen(Qt::NoPen);
        QColor core(255, 255, 240);
        core.setAlphaF(fade);
        p.setBrush(core);
        p.drawEllipse(head, 1.6, 1.6);
        // Late twinkles beside every other head.
        if (k % 2 == 0 && t > kFadeFrom * 0.8) {
            p.setBrush(colour);
            p.drawEllipse(head + QPointF(-dir.y(), dir.x()) * 3.0, 1.0, 1.0);
        }
    }
}

/// The whole strip, frames side by side.
QImage Strip() {
    QImage strip(kFrameSize * kFrames, kFrameSize, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < kFrames; ++frame) {
        p.save();
        p.setClipRect(frame * kFrameSize, 0, kFrameSize, kFrameSize);
        p.translate(frame * kFrameSize, 0);
        DrawFrame(p, frame);
        p.restore();
    }
    p.end();
    return strip.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& folder, const QStringList&) {
            folder.savePng(falbrin::art::kTypeRaw, QStringLiteral("GTouch"), Strip());
        });
}
