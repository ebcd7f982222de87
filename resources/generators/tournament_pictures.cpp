// Generator of the tournament's own pictures: the game server's state in the lobby, "GTourOn" (a
// globe with a lit green lamp and radio waves) and "GTourOff" (the same globe dimmed, its lamp
// dark red, no waves), 64 x 64; and the portraits of a player without an account picture,
// "GAcNoM" and "GAcNoF" (200 x 250 like an account photo: a head and shoulders in soft light on a
// blue or rose backdrop), stored as the player's picture of a tournament game.
// Usage: falbrin-gen-tournament-pictures OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/resource_folder.h"
#include "windows/online/account_pictures.h"

using namespace falbrin::art;

namespace {

constexpr int kOversample = 4;
constexpr int kStateSize = 64;

QImage ServerState(bool on) {
    return DrawOversampled(kStateSize, kStateSize, kOversample, [on](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(30, 34);
        const double r = 22;
        // The globe: sea with a light from the upper left.
        QRadialGradient sea(centre - QPointF(8, 8), r * 1.4);
        sea.setColorAt(0, on ? QColor(140, 200, 255) : QColor(170, 175, 185));
        sea.setColorAt(1, on ? QColor(20, 70, 160) : QColor(70, 75, 90));
        p.setPen(QPen(on ? QColor(10, 40, 100) : QColor(50, 50, 60), 1.2));
        p.setBrush(sea);
        p.drawEllipse(centre, r, r);
        // Land masses.
        p.setPen(Qt::NoPen);
        p.setBrush(on ? QColor(70, 170, 80) : QColor(120, 125, 120));
        QPainterPath land;
        land.moveTo(centre + QPointF(-15, -10));
        land.cubicTo(centre + QPointF(-6, -20), centre + QPointF(4, -12), centre + QPointF(-2, -4));
        land.cubicTo(centre + QPointF(-6, 4), centre + QPointF(-16, 2), centre + QPointF(-15, -10));
        land.moveTo(centre + QPointF(4, 2));
        land.cubicTo(centre + QPointF(16, -4), centre + QPointF(20, 8), centre + QPointF(12, 16));
        land.cubicTo(centre + QPointF(6, 20), centre + QPointF(0, 10), centre + QPointF(4, 2));
        p.drawPath(land);
        // Meridian and parallel.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, on ? 110 : 60), 1));
        p.drawEllipse(centre, r * 0.45, r);
        p.drawLine(centre - QPointF(r, 0), centre + QPointF(r, 0));
        // Shine.
        QRadialGradient shine(centre - QPointF(9, 10), 9);
        shine.setColorAt(0, QColor(255, 255, 255, on ? 150 : 70));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawEllipse(centre - QPointF(9, 10), 9, 9);
        // The lamp at the upper right.
        const QPointF lamp(52, 12);
        if (on) {
            p.setBrush(Qt::NoBrush);
            for (int i = 1; i <= 2; ++i) {
                p.setPen(QPen(QColor(60, 220, 90, 200 - 60 * i), 2));
                const QRectF arc(lamp.x() - 6 - 5 * i, lamp.y() - 6 - 5 * i, 12 + 10 * i,
                                 12 + 10 * i);
                p.drawArc(arc, 200 * 16, 70 * 16);
                p.drawArc(arc, 20 * 16, 70 * 16);
            }
        }
        QRadialGradient bulb(lamp - QPointF(2, 2), 8);
        bulb.setColorAt(0, on ? QColor(220, 255, 220) : QColor(200, 110, 110));
        bulb.setColorAt(0.5, on ? QColor(40, 210, 70) : QColor(140, 20, 20));
        bulb.setColorAt(1, on ? QColor(0, 110, 30) : QColor(70, 0, 0));
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.setBrush(bulb);
        p.drawEllipse(lamp, 7, 7);
    });
}

QImage Portrait(bool man) {
    const int w = falbrin::records::kAccountPhotoWidth;
    const int h = falbrin::records::kAccountPhotoHeight;
    return DrawOversampled(w, h, kOversample, [man, w, h](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // Backdrop: a soft studio light behind the head.
        QRadialGradient back(w * 0.5, h * 0.38, h * 0.75);
        back.setColorAt(0, man ? QColor(200, 222, 245) : QColor(250, 215, 228));
        back.setColorAt(1, man ? QColor(60, 95, 150) : QColor(160, 70, 110));
        p.fillRect(QRectF(0, 0, w, h), back);
        const QColor shadow = man ? QColor(25, 40, 70) : QColor(70, 25, 50);
        const QColor tone = man ? QColor(55, 80, 125) : QColor(135, 60, 95);
        QLinearGradient figure(0, h * 0.2, 0, h);
        figure.setColorAt(0, tone.lighter(115));
        figure.setColorAt(1, shadow);
        p.setPen(Qt::NoPen);
        p.setBrush(figure);
        // Shoulders.
        QPainterPath body;
        body.moveTo(w * 0.08, h);
        body.cubicTo(w * 0.1, h * 0.78, w * 0.3, h * 0.7, w * 0.5, h * 0.69);
        body.cubicTo(w * 0.7, h * 0.7, w * 0.9, h * 0.78, w * 0.92, h);
        body.closeSubpath();
        p.drawPath(body);
        // Neck and head.
        p.drawRoundedRect(QRectF(w * 0.43, h * 0.52, w * 0.14, h * 0.2), 8, 8);
        p.drawEllipse(QPointF(w * 0.5, h * 0.4), w * 0.2, h * 0.165);
        if (!man) {
            // Long hair falling to the shoulders.
            QPainterPath hair;
            hair.moveTo(w * 0.29, h * 0.38);
            hair.cubicTo(w * 0.27, h * 0.18, w * 0.73, h * 0.18, w * 0.71, h * 0.38);
            hair.cubicTo(w * 0.74, h * 0.55, w * 0.78, h * 0.66, w * 0.7, h * 0.72);
            hair.lineTo(w * 0.3, h * 0.72);
            hair.cubicTo(w * 0.22, h * 0.66, w * 0.26, h * 0.55, w * 0.29, h * 0.38);
            p.drawPath(hair);
        }
        // A rim of light on the left side of the figure.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 70), 3));
        p.drawArc(QRectF(w * 0.3, h * 0.235, w * 0.4, h * 0.33), 110 * 16, 90 * 16);
        // A thin frame.
        p.setPen(QPen(QColor(255, 255, 255, 120), 2));
        p.drawRect(QRectF(1, 1, w - 2, h - 2));
    });
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, [](ResourceFolder& out, const QStringList&) {
        out.savePng(kTypeRaw, QStringLiteral("GTourOn"), ServerState(true));
        out.savePng(kTypeRaw, QStringLiteral("GTourOff"), ServerState(false));
        out.savePng(kTypeRaw, QStringLiteral("GAcNoM"), Portrait(true));
        out.savePng(kTypeRaw, QStringLiteral("GAcNoF"), Portrait(false));
    });
}
