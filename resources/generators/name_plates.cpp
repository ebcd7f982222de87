// Generator of the coloured plates that names and short speech are written on: "SPBlue",
// "SPGreen", "SPRed", "SPYellow", "SPFiolet" at the design size 160 x 20 (type 10) and twice
// that ("SPBlueB" ...) for scaling to larger tables; and the move-clock faces "GTimerR" and
// "GTimerY", square, scaled by the table to the height of a name plate.
// Usage: falbrin-gen-name-plates OUTPUT_FOLDER
#include "resources/generators/artlib/plates.h"
#include "resources/generators/artlib/resource_folder.h"

#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

using namespace falbrin::art;

namespace {

constexpr int kPlateWidth = 160;
constexpr int kPlateHeight = 20;
constexpr int kLargeFactor = 2;
constexpr int kClockSize = 40;

struct Plate {
    const char* name;
    QColor colour;
};

// White bold text goes on every plate, so even the yellow one is a deep amber.
const std::array<Plate, 5> kPlates{{
    {"SPBlue", QColor(40, 92, 200)},
    {"SPGreen", QColor(32, 140, 70)},
    {"SPRed", QColor(196, 44, 40)},
    {"SPYellow", QColor(204, 142, 16)},
    {"SPFiolet", QColor(132, 60, 184)},
}};

QImage NamePlate(const QColor& colour, int factor) {
    QImage plate(kPlateWidth * factor, kPlateHeight * factor, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::transparent);
    QPainter painter(&plate);
    DrawGlossPlate(painter, QRectF(plate.rect()), 6.0 * factor, colour);
    return plate;
}

// A round clock face: a glossy disc with twelve small ticks round its edge, the middle left
// free for the seconds.
QImage ClockFace(const QColor& colour) {
    QImage face(kClockSize, kClockSize, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kClockSize / 2.0, kClockSize / 2.0);
    const double radius = kClockSize / 2.0 - 1.0;
    QRadialGradient body(c - QPointF(radius * 0.3, radius * 0.4), radius * 1.5);
    body.setColorAt(0, colour.lighter(145));
    body.setColorAt(0.6, colour);
    body.setColorAt(1, colour.darker(160));
    painter.setPen(QPen(colour.darker(230), 1.6));
    painter.setBrush(body);
    painter.drawEllipse(c, radius, radius);
    constexpr int kTicks = 12;
    painter.setPen(QPen(colour.darker(200), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < kTicks; ++i) {
        const double a = 2 * std::numbers::pi * i / kTicks;
        const QPointF dir(std::cos(a), std::sin(a));
        painter.drawLine(c + dir * (radius - 4.5), c + dir * (radius - 2.0));
    }
    return face;
}

void MakePlates(ResourceFolder& out, const QStringList&) {
    for (const Plate& plate : kPlates) {
        const QString name = QString::fromLatin1(plate.name);
        out.savePng(kTypeRaw, name, NamePlate(plate.colour, 1));
        out.savePng(kTypeRaw, name + QStringLiteral("B"), NamePlate(plate.colour, kLargeFactor));
    }
    out.savePng(kTypeRaw, QStringLiteral("GTimerR"), ClockFace(QColor(200, 36, 36)));
    out.savePng(kTypeRaw, QStringLiteral("GTimerY"), ClockFace(QColor(250, 208, 40)));
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakePlates);
}
