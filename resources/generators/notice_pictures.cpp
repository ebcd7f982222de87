// Generator of the menu screen's notice pictures (the program's own):
// - "GSirenaB", "GSirenaR" (type GIF, 30 x 30, 12 frames of 80 ms, closing on themselves): a
//   blue and a red beacon on a dark tile; the first frame is the beacon unlit (what an idle
//   siren stands on), the others turn a beam of light round the lit dome.
// - "GPolkaNw" (220 x 125): the notice panel's wooden shelf under a soft dark glass, transparent
//   where the table shows through.
// - "GNews072", "GChat072" (72 x 72): a newspaper and a speech balloon, glyphs of Noto Color
//   Emoji scaled into the box.
// Usage: falbrin-gen-notice-pictures OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/gif_writer.h"
#include "resources/generators/artlib/resource_folder.h"

using namespace falbrin::art;

namespace {

constexpr int kOversample = 4;
constexpr int kSiren = 30;
constexpr int kSirenFrames = 12;
constexpr int kSirenDelayMs = 80;
constexpr int kPanelWidth = 220, kPanelHeight = 125;
constexpr int kIcon = 72;

// 1. One frame of a beacon; frame 0 unlit.
QImage SirenFrame(const QColor& light, int frame) {
    return DrawOversampled(kSiren, kSiren, kOversample, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The tile: dark glass in a thin gold rim.
        QLinearGradient tile(0, 0, 0, kSiren);
        tile.setColorAt(0, QColor(40, 44, 60));
        tile.setColorAt(1, QColor(14, 16, 24));
        p.setPen(QPen(QColor(200, 160, 70), 1.2));
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(0.6, 0.6, kSiren - 1.2, kSiren - 1.2), 4, 4);
        const bool lit = frame > 0;
        const QPointF centre(15, 16);
        // The beam turning round the dome.
        if (lit) {
            const double angle = 360.0 * (frame - 1) / (kSirenFrames - 1);
            QColor beam = light;
            beam.setAlpha(150);
            QColor clear = light;
            clear.setAlpha(0);
            for (const double side : {0.0, 180.0}) {
                QRadialGradient glow(centre, 15);
                glow.setColorAt(0, beam);
                glow.setColorAt(1, clear);
                p.setPen(Qt::NoPen);
                p.setBrush(glow);
                p.drawPie(QRectF(centre.x() - 15, centre.y() - 15, 30, 30),
                          static_cast<int>((angle + side - 22) * 16), 44 * 16);
            }
        }
        // The base.
        QLinearGradient base(0, 21, 0, 26);
        base.setColorAt(0, QColor(170, 170, 178));
        base.setColorAt(1, QColor(70, 70, 80));
        p.setPen(QPen(QColor(30, 30, 36), 0.6));
        p.setBrush(base);
        p.drawRoundedRect(QRectF(7.5, 21, 15, 5), 1.5, 1.5);
        // The dome: dull when unlit, glowing when lit.
        QPainterPath dome;
        dome.moveTo(9, 21.5);
        dome.lineTo(9, 14);
        dome.arcTo(QRectF(9, 8, 12, 12), 180, -180);
        dome.lineTo(21, 21.5);
        dome.closeSubpath();
        QRadialGradient glass(QPointF(13, 12), 9);
        glass.setColorAt(0, lit ? QColor(255, 255, 255) : light.lighter(120).darker(200));
        glass.setColorAt(0.35, lit ? light.lighter(140) : light.darker(260));
        glass.setColorAt(1, lit ? light : light.darker(330));
        p.setPen(QPen(light.darker(lit ? 160 : 380), 0.7));
        p.setBrush(glass);
        p.drawPath(dome);
        // A glint on the glass.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, lit ? 200 : 70));
        p.drawEllipse(QRectF(11.2, 10.5, 2.6, 4));
    });
}

QByteArray Siren(const QColor& light) {
    std::vector<QImage> frames;
    for (int frame = 0; frame < kSirenFrames; ++frame) {
        frames.push_back(SirenFrame(light, frame));
    }
    return EncodeAnimatedGif(frames, kSirenDelayMs);
}

// 2. The shelf: a smoked-glass back with a gold line, and a walnut board at the foot.
QImage Shelf() {
    return DrawOversampled(kPanelWidth, kPanelHeight, kOversample, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient glass(0, 0, 0, kPanelHeight);
        glass.setColorAt(0, QColor(10, 20, 14, 120));
        glass.setColorAt(1, QColor(0, 0, 0, 170));
        p.setPen(QPen(QColor(214, 176, 84, 220), 1.4));
        p.setBrush(glass);
        p.drawRoundedRect(QRectF(1, 1, kPanelWidth - 2, kPanelHeight - 2), 9, 9);
        p.setPen(QPen(QColor(214, 176, 84, 160), 0.8));
        p.drawLine(QPointF(12, 23), QPointF(kPanelWidth - 12, 23));
        p.drawLine(QPointF(kPanelWidth / 2.0, 28), QPointF(kPanelWidth / 2.0, 96));
        // The board and its shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(QRectF(8, 101, kPanelWidth - 16, 14), 3, 3);
        QLinearGradient wood(0, 94, 0, 110);
        wood.setColorAt(0, QColor(176, 116, 62));
        wood.setColorAt(0.45, QColor(128, 76, 36));
        wood.setColorAt(1, QColor(72, 40, 18));
        p.setPen(QPen(QColor(52, 28, 12), 0.8));
        p.setBrush(wood);
        p.drawRoundedRect(QRectF(6, 95, kPanelWidth - 12, 14), 3, 3);
        // Grain.
        p.setPen(QPen(QColor(90, 52, 24, 120), 0.6));
        for (int line = 0; line < 3; ++line) {
            const double y = 99 + line * 3.5;
            QPainterPath grain;
            grain.moveTo(10, y);
            for (int x = 10; x <= kPanelWidth - 10; x += 10) {
                grain.lineTo(x, y + std::sin(x * 0.09 + line) * 0.8);
            }
            p.drawPath(grain);
        }
    });
}

// 3. An emoji icon cut to its ink and fitted into the box.
QImage Icon(const QString& emoji) {
    QImage picture = TransparentImage(kIcon, kIcon);
    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    DrawFitted(p, EmojiInk(emoji), QRectF(4, 4, kIcon - 8, kIcon - 8));
    return picture;
}

void MakeNoticePictures(ResourceFolder& out, const QStringList&) {
    out.saveGif(QStringLiteral("GSirenaB"), Siren(QColor(40, 120, 255)));
    out.saveGif(QStringLiteral("GSirenaR"), Siren(QColor(240, 36, 36)));
    out.savePng(kTypeRaw, QStringLiteral("GPolkaNw"), Shelf());
    out.savePng(kTypeRaw, QStringLiteral("GNews072"), Icon(QStringLiteral("\U0001F4F0")));
    out.savePng(kTypeRaw, QStringLiteral("GChat072"), Icon(QStringLiteral("\U0001F4AC")));
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeNoticePictures);
}
