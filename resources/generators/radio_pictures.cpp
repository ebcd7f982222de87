// Generator of the radio's and the music player's pictures, the program's own.
//   library: the radio library "ZibRadio02.dll": the station logos "RRADIO_LOGO_RADIOUN" (a
//     station without a logo: a receiver with a question mark), "RRADIO_LOGO_AVTORADIO" (the
//     default station: a car radio "On Air" on a road at dusk), "RRADIO_LOGO_FALBRIN1" and
//     "RRADIO_LOGO_FALBRIN2" (the service's stations: a fan of cards under radio waves, in two
//     colourings), the switch "RRADIO_MAING" (on, green) and "RRADIO_MAINR" (off, red), the
//     volume scale "RRADIO_VOLUME00".."RRADIO_VOLUME10" in its frame "RRADIO_RAMKA", and the
//     flags of the radio window's 28 countries "RRADIO_FLAG_<code>" from the public-domain
//     famfamfam flags.
//   builtin: the menu screen's radio picture "GRadioB" (cannot be used), "GRadioR" (off),
//     "GRadioG" (on), and the music player's buttons "MP_Play", "MP_Pause", "MP_Next",
//     "MP_Volume" (61 x 61).
// Usage: falbrin-gen-radio-pictures library FLAG_FOLDER FONT_FILES... OUTPUT_FOLDER
//        falbrin-gen-radio-pictures builtin FONT_FILES... OUTPUT_FOLDER
#include <QFile>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/lettering.h"
#include "resources/generators/artlib/resource_folder.h"
#include "wire/radio_list.h"

using falbrin::art::kTypeRaw;

namespace {

constexpr int kOversample = 4;
constexpr int kLogoWidth = 150;
constexpr int kLogoHeight = 100;
constexpr int kSwitchSize = 64;
constexpr int kScaleWidth = 132;
constexpr int kScaleHeight = 26;
// The frame is 16 pixels larger than the scale each way: VolumeFrame leaves a dark well at (6, 6)
// of 136 x 30, 2 pixels round the 132 x 26 scale, with 6 pixels of metal to each edge.
constexpr int kFrameWidth = 148;
constexpr int kFrameHeight = 42;
constexpr int kIconSize = 48;
constexpr int kPlayerSize = 61;
// Both the number of bars in VolumeScale and the step of the values given to RadioVolumePicture,
// which run 0, 10, ..., 100 over the 11 volume pictures.
constexpr int kVolumeSteps = 10;
constexpr int kEnglish = 0;

QImage Drawn(int width, int height, const std::function<void(QPainter&)>& draw) {
    return falbrin::art::DrawOversampled(width, height, kOversample, draw);
}

// A rounded card with a gradient, the background of every logo.
void LogoGround(QPainter& p, const QColor& top, const QColor& bottom) {
    // The 2-pixel border is stroked on a rectangle inset by 1, so it stays inside the 150 x 100
    // picture.
    QLinearGradient g(0, 0, 0, kLogoHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(160), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, kLogoWidth - 2, kLogoHeight - 2), 12, 12);
}

// Arcs of radio waves around a point, opening upwards.
void Waves(QPainter& p, QPointF centre, double first, int count, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double r = first + i * 9.0;
        QColor c = colour;
        c.setAlphaF(1.0 - 0.22 * i);
        p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 35 * 16, 110 * 16);
    }
}

void Caption(QPainter& p, const QString& text, const QRectF& box, int size, const QColor& colour) {
    // The largest size up to `size` at which the text fits the box.
    QFont font = falbrin::art::LetteringFont(kEnglish, size, true);
    // Shrinks one pixel at a time while the text is wider than the box, stopping at 8 even if it
    // still does not fit; "Falbrin Radio Two" starts at 17 and shrinks until its advance is at
    // most 142.
    while (size > 8 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        font = falbrin::art::LetteringFont(kEnglish, --size, true);
    }
    p.setFont(font);
    // The shadow, alpha 110 and shifted 1.2 pixels down and right, is drawn first so the coloured
    // text lies over it.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(box.translated(1.2, 1.2), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// A small playing card, turned by an angle about its foot.
void Card(QPainter& p, QPointF foot, double angle, const QString& suit, const QColor& ink) {
    // save and restore keep the translation and rotation from reaching the next card or the
    // caption.
    p.save();
    p.translate(foot);
    p.rotate(angle);
    // The card spans x -11 to 11 and y -34 to -2 about the foot, so it stands just above it and
    // rotating about the foot fans the cards out.
    const QRectF card(-11, -34, 22, 32);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(252, 250, 240));
    p.drawRoundedRect(card, 3, 3);
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(card, Qt::AlignCenter, suit);
    p.restore();
}

QImage FalbrinLogo(const QColor& top, const QColor& bottom, const QString& name) {
    return Drawn(kLogoWidth, kLogoHeight, [&](QPainter& p) {
        LogoGround(p, top, bottom);
        // All four cards share this foot and differ by 20-degree steps from -30 to 30; the waves
        // rise from (75, 40) above the fan and the caption box, y 70 to 96, sits below it.
        const QPointF fan(75, 64);
        Waves(p, QPointF(75, 40), 16, 3, QColor(255, 236, 170));
        const QColor red(200, 30, 40);
        const QColor black(30, 30, 40);
        Card(p, fan, -30, QString::fromUtf8("\u2665"), red);
        Card(p, fan, -10, QString::fromUtf8("\u2663"), black);
        Card(p, fan, 10, QString::fromUtf8("\u2666"), red);
        Card(p, fan, 30, QString::fromUtf8("\u2660"), black);
        Caption(p, name, QRectF(4, 70, kLogoWidth - 8, 26), 17, QColor(255, 240, 200));
    });
}

// The unknown station: an old table radio with a question mark on its dial.
QImage UnknownLogo() {
    return Drawn(kLogoWidth, kLogoHeight, [](QPainter& p) {
        LogoGround(p, QColor(120, 150, 190), QColor(50, 70, 110));
        QLinearGradient wood(0, 22, 0, 86);
        wood.setColorAt(0, QColor(170, 110, 60));
        wood.setColorAt(1, QColor(110, 65, 30));
        p.setPen(QPen(QColor(70, 40, 20), 1.5));
        p.setBrush(wood);
        // Cabinet at 30..120 x 24..84 with a cream dial at 40..84 x 32..58; ticks at x 46 to 76,
        // knobs at x 101 and grille bars at y 64 to 76 follow, and the red question mark is
        // centred in a box just around the dial.
        p.drawRoundedRect(QRectF(30, 24, 90, 60), 14, 14);
        p.setBrush(QColor(235, 220, 170));
        p.drawRoundedRect(QRectF(40, 32, 44, 26), 4, 4);
        p.setPen(QPen(QColor(120, 90, 50), 1));
        for (int x = 46; x < 82; x += 6) {
            p.drawLine(QPointF(x, 36), QPointF(x, 40));
        }
        p.setBrush(QColor(60, 40, 25));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(101, 44), 8, 8);
        p.drawEllipse(QPointF(101, 68), 6, 6);
        for (int y = 64; y < 80; y += 4) {
            p.fillRect(QRectF(42, y, 40, 2), QColor(80, 50, 25));
        }
        Caption(p, QStringLiteral("?"), QRectF(40, 28, 44, 34), 24, QColor(170, 30, 30));
        // Radii 8 and 17 from (75, 22), just above the cabinet's top at 24.
        Waves(p, QPointF(75, 22), 8, 2, QColor(230, 240, 255));
    });
}

// The default station: a car radio glowing on a road under an evening sky.
QImage CarRadioLogo() {
    return Drawn(kLogoWidth, kLogoHeight, [](QPainter& p) {
        LogoGround(p, QColor(250, 170, 90), QColor(120, 60, 110));
        QPainterPath road;
        // A trapezoid 40 wide at the bottom edge narrowing to 6 at y 52 gives the road
        // perspective; the dashed line follows its middle at x 75.
        road.moveTo(55, 98);
        road.lineTo(72, 52);
        road.lineTo(78, 52);
        road.lineTo(95, 98);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 55, 70));
        p.drawPath(road);
        p.setPen(QPen(QColor(250, 230, 120), 2, Qt::DashLine));
        p.drawLine(QPointF(75, 54), QPointF(75, 97));
        p.setPen(QPen(QColor(40, 40, 50), 1.5));
        p.setBrush(QColor(25, 25, 35));
        p.drawRoundedRect(QRectF(28, 14, 94, 34), 6, 6);
        p.setBrush(QColor(120, 230, 255));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(48, 21, 54, 14), 2, 2);
        p.setPen(QColor(20, 60, 80));
        QFont font("DejaVu Sans Mono");
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(48, 21, 54, 14), Qt::AlignCenter, QStringLiteral("FM 103.5"));
        // The text pen set above is still active as the knobs' outline; they sit either side of
        // the display at x 38 and 112.
        p.setBrush(QColor(200, 200, 210));
        p.drawEllipse(QPointF(38, 31), 6, 6);
        p.drawEllipse(QPointF(112, 31), 6, 6);
        Caption(p, QStringLiteral("On Air"), QRectF(4, 70, kLogoWidth - 8, 26), 16,
                QColor(255, 250, 230));
    });
}

// The on/off switch: a round button with the power sign, lit green or red.
QImage Switch(const QColor& light) {
    return Drawn(kSwitchSize, kSwitchSize, [&](QPainter& p) {
        const QPointF c(32, 32);
        // The stops lie at 0.8 and 1 of radius 31, so inside 24.8 it pads to the light grey; the
        // face of radius 25 is drawn over that, leaving only the ring from 25 to 31 shading from
        // light to dark.
        QRadialGradient rim(c, 31);
        rim.setColorAt(0.8, QColor(210, 210, 215));
        rim.setColorAt(1.0, QColor(90, 90, 100));
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawEllipse(c, 31, 31);
        QRadialGradient face(QPointF(26, 24), 30);
        face.setColorAt(0, light.lighter(160));
        face.setColorAt(0.6, light);
        face.setColorAt(1, light.darker(170));
        p.setBrush(face);
        p.drawEllipse(c, 25, 25);
        p.setPen(QPen(QColor(255, 255, 255, 230), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The arc starts at 120 degrees and spans 300, leaving a 60-degree gap at the top; the
        // stroke from y 14 to 31 comes down through that gap to make the power sign.
        p.drawArc(QRectF(19, 19, 26, 26), 120 * 16, 300 * 16);
        p.drawLine(QPointF(32, 14), QPointF(32, 31));
    });
}

// The volume scale: ten bars rising from left to right, the first `lit` of them lit.
QImage VolumeScale(int lit) {
    return Drawn(kScaleWidth, kScaleHeight, [&](QPainter& p) {
        p.fillRect(QRectF(0, 0, kScaleWidth, kScaleHeight), QColor(20, 24, 30));
        const double bar = 10.0;
        const double gap = 2.8;
        for (int i = 0; i < kVolumeSteps; ++i) {
            // Bar i is 6 + 1.8i tall, starts at x 4 + 12.8i and stands on y 23; bar 9 spans x
            // 119.2 to 129.2 and rises to y 0.8, inside the 132 x 26 picture.
            const double height = 6 + i * 1.8;
            const QRectF r(4 + i * (bar + gap), kScaleHeight - 3 - height, bar, height);
            const double t = i / double(kVolumeSteps - 1);
            // Hue falls from 0.33 on the first bar to 0 on the last, so lit bars run from green to
            // red.
            QColor on = QColor::fromHsvF(0.33 * (1 - t), 0.85, 0.95);
            p.setPen(Qt::NoPen);
            // Only bars with index below lit are coloured: lit 0 leaves the scale dark, lit 3
            // lights bars 0 to 2, lit 10 lights all.
            p.setBrush(i < lit ? on : QColor(55, 60, 70));
            p.drawRoundedRect(r, 1.5, 1.5);
        }
    });
}

// The frame around the volume scale: brushed metal with screws.
QImage VolumeFrame() {
    return Drawn(kFrameWidth, kFrameHeight, [](QPainter& p) {
        QLinearGradient metal(0, 0, 0, kFrameHeight);
        metal.setColorAt(0, QColor(225, 228, 235));
        metal.setColorAt(0.5, QColor(160, 165, 175));
        metal.setColorAt(1, QColor(210, 212, 220));
        p.setPen(QPen(QColor(80, 85, 95), 1.2));
        p.setBrush(metal);
        p.drawRoundedRect(QRectF(0.6, 0.6, kFrameWidth - 1.2, kFrameHeight - 1.2), 7, 7);
        p.setBrush(QColor(30, 34, 40));
        p.drawRoundedRect(QRectF(6, 6, kScaleWidth + 4, kScaleHeight + 4), 3, 3);
        p.setBrush(QColor(120, 125, 135));
        for (const QPointF s :
             {QPointF(3.5, 3.5), QPointF(kFrameWidth - 3.5, 3.5), QPointF(3.5, kFrameHeight - 3.5),
              QPointF(kFrameWidth - 3.5, kFrameHeight - 3.5)}) {
            p.drawEllipse(s, 1.6, 1.6);
        }
    });
}

// The menu's radio: a small portable radio with an aerial; its lamp shows the state (grey: cannot
// be used, red: off, green: on).
QImage MenuRadio(const QColor& lamp, bool usable) {
    return Drawn(kIconSize, kIconSize, [&](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 100), 1.6, Qt::SolidLine, Qt::RoundCap));
        // Drawn first so the body, which starts at y 16, covers the aerial's foot at y 17.
        p.drawLine(QPointF(33, 17), QPointF(41, 3));
        QLinearGradient body(0, 16, 0, 44);
        const QColor base = usable ? QColor(60, 100, 170) : QColor(130, 130, 135);
        body.setColorAt(0, base.lighter(150));
        body.setColorAt(1, base.darker(140));
        p.setPen(QPen(base.darker(200), 1.2));
        p.setBrush(body);
        p.drawRoundedRect(QRectF(4, 16, 40, 28), 6, 6);
        p.setBrush(QColor(30, 30, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16, 31), 8.5, 8.5);
        p.setBrush(QColor(70, 70, 85));
        // Each pass draws a disc with the current brush and then switches it for the next, giving
        // discs of radius 6.5, 4.5 and 2.5 in light, dark and light over the dark disc of radius
        // 8.5.
        for (int i = 0; i < 3; ++i) {
            p.drawEllipse(QPointF(16, 31), 6.5 - 2 * i, 6.5 - 2 * i);
            p.setBrush(i % 2 == 0 ? QColor(40, 40, 50) : QColor(70, 70, 85));
        }
        p.setBrush(QColor(235, 225, 190));
        p.drawRoundedRect(QRectF(28, 22, 12, 7), 1.5, 1.5);
        QRadialGradient glow(QPointF(34, 37), 5);
        glow.setColorAt(0, lamp.lighter(170));
        glow.setColorAt(1, lamp.darker(130));
        p.setBrush(glow);
        p.drawEllipse(QPointF(34, 37), 4, 4);
        // The waves depend on an exact match with the green MakeBuiltin passes for GRadioG, so
        // changing that colour in only one place drops them.
        if (lamp == QColor(40, 200, 70)) {
            Waves(p, QPointF(41, 5), 4, 2, QColor(40, 170, 60));
        }
    });
}

// The music player's buttons: a glossy round button with a symbol.
QImage PlayerButton(const std::function<void(QPainter&)>& symbol) {
    return Drawn(kPlayerSize, kPlayerSize, [&](QPainter& p) {
        const QPointF c(30.5, 30.5);
        QRadialGradient ring(c, 30);
        // The stops span radius 24.6 to 30; the face of radius 24 covers the inside, and the
        // translucent white ellipse over its upper half adds the gloss.
        ring.setColorAt(0.82, QColor(255, 215, 120));
        ring.setColorAt(1.0, QColor(150, 100, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawEllipse(c, 29.5, 29.5);
        QRadialGradient face(QPointF(24, 20), 34);
        face.setColorAt(0, QColor(120, 60, 170));
        face.setColorAt(1, QColor(40, 10, 70));
        p.setBrush(face);
        p.drawEllipse(c, 24, 24);
        p.setBrush(QColor(255, 255, 255, 45));
        p.drawEllipse(QRectF(13, 10, 35, 18));
        // The symbol callbacks draw with this cream brush and the pen still at NoPen, so they only
        // add filled shapes; an outline would need its own pen.
        p.setBrush(QColor(255, 245, 220));
        symbol(p);
    });
}

QImage PlayButton() {
    return PlayerButton([](QPainter& p) {
        QPainterPath t;
        t.moveTo(24, 18);
        t.lineTo(43, 30.5);
        t.lineTo(24, 43);
        t.closeSubpath();
        p.drawPath(t);
    });
}

QImage PauseButton() {
    return PlayerButton([](QPainter& p) {
        p.drawRoundedRect(QRectF(21, 18, 7, 25), 1.5, 1.5);
        p.drawRoundedRect(QRectF(33, 18, 7, 25), 1.5, 1.5);
    });
}

QImage NextButton() {
    return PlayerButton([](QPainter& p) {
        // Two triangles 12 wide, the second starting at x 29 where the first ends, then the bar at
        // x 41 to 45.
        for (double x : {17.0, 29.0}) {
            QPainterPath t;
            t.moveTo(x, 19);
            t.lineTo(x + 12, 30.5);
            t.lineTo(x, 42);
            t.closeSubpath();
            p.drawPath(t);
        }
        p.drawRect(QRectF(41, 19, 4, 23));
    });
}

// The volume button: "-" on its left part (x up to 25) and "+" on its right (x from 35), with a
// loudspeaker between.
QImage VolumeButton() {
    return PlayerButton([](QPainter& p) {
        // The minus spans x 11 to 20; the plus is a bar at 41 to 50 crossed by one at 44 to 47,
        // meeting at y 29 to 32.
        p.drawRect(QRectF(11, 29, 9, 3));
        p.drawRect(QRectF(41, 29, 9, 3));
        p.drawRect(QRectF(44, 26, 3, 9));
        QPainterPath speaker;
        speaker.moveTo(25, 27);
        speaker.lineTo(29, 27);
        speaker.lineTo(34, 22);
        speaker.lineTo(34, 39);
        speaker.lineTo(29, 34);
        speaker.lineTo(25, 34);
        speaker.closeSubpath();
        p.drawPath(speaker);
    });
}

void MakeLibrary(falbrin::art::ResourceFolder& out, const QString& flagFolder) {
    out.savePng(kTypeRaw, QStringLiteral("RRADIO_LOGO_RADIOUN"), UnknownLogo());
    out.savePng(kTypeRaw, QStringLiteral("RRADIO_LOGO_AVTORADIO"), CarRadioLogo());
    out.savePng(
        kTypeRaw, QStringLiteral("RRADIO_LOGO_FALBRIN1"),
        FalbrinLogo(QColor(30, 120, 80), QColor(10, 55, 40), QStringLiteral("Falbrin Radio")));
    out.savePng(
        kTypeRaw, QStringLiteral("RRADIO_LOGO_FALBRIN2"),
        FalbrinLogo(QColor(130, 40, 120), QColor(55, 15, 60), QStringLiteral("Falbrin Radio Two")));
    out.savePng(kTypeRaw, QStringLiteral("RRADIO_MAING"), Switch(QColor(40, 190, 70)));
    out.savePng(kTypeRaw, QStringLiteral("RRADIO_MAINR"), Switch(QColor(210, 40, 40)));
    // Step runs 0 to 10 inclusive, saving 11 pictures: the name from RadioVolumePicture(step *
    // 10), the picture from VolumeScale(step) with step bars lit.
    for (int step = 0; step <= kVolumeSteps; ++step) {
        out.savePng(kTypeRaw,
                    QString::fromStdString(falbrin::net::RadioVolumePicture(step * kVolumeSteps)),
                    VolumeScale(step));
    }
    out.savePng(kTypeRaw, QStringLiteral("RRADIO_RAMKA"), VolumeFrame());
    for (const auto& country : falbrin::net::RadioCountries()) {
        // Each flag is read from FLAG_FOLDER/<flag>.png; flag and code are copied with their
        // explicit sizes through fromLatin1.
        const QString file =
            flagFolder + QLatin1Char('/') +
            QString::fromLatin1(country.flag.data(), static_cast<qsizetype>(country.flag.size())) +
            QStringLiteral(".png");
        QImage flag(file);
        // A missing or unreadable flag stops the whole generator with exit status 1, naming the
        // file on stderr.
        if (flag.isNull()) {
            std::fprintf(stderr, "no flag %s\n", qPrintable(file));
            std::exit(1);
        }
        // Saved as RRADIO_FLAG_ plus the country code, converted to ARGB32 whatever format the
        // file had.
        out.savePng(kTypeRaw,
                    QStringLiteral("RRADIO_FLAG_") +
                        QString::fromLatin1(country.code.data(),
                                            static_cast<qsizetype>(country.code.size())),
                    flag.convertToFormat(QImage::Format_ARGB32));
    }
}

void MakeBuiltin(falbrin::art::ResourceFolder& out) {
    // GRadioB is the only one with usable false, which greys the body as well as the lamp.
    out.savePng(kTypeRaw, QStringLiteral("GRadioB"), MenuRadio(QColor(150, 150, 150), false));
    out.savePng(kTypeRaw, QStringLiteral("GRadioR"), MenuRadio(QColor(220, 40, 40), true));
    out.savePng(kTypeRaw, QStringLiteral("GRadioG"), MenuRadio(QColor(40, 200, 70), true));
    out.savePng(kTypeRaw, QStringLiteral("MP_Play"), PlayButton());
    out.savePng(kTypeRaw, QStringLiteral("MP_Pause"), PauseButton());
    out.savePng(kTypeRaw, QStringLiteral("MP_Next"), NextButton());
    out.savePng(kTypeRaw, QStringLiteral("MP_Volume"), VolumeButton());
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& out, const QStringList& inputs) {
            // With no inputs the generator exits with status 2.
            if (inputs.isEmpty()) {
                std::exit(2);
            }
            // Any first word other than library, such as builtin, selects the builtin set.
            const bool library = inputs.front() == QStringLiteral("library");
            // Font files follow the mode word and, in library mode, the flag folder at index 1,
            // which value(1) reads as an empty string when absent.
            QStringList fonts = inputs.mid(library ? 2 : 1);
            // The fonts are registered before either set of pictures is drawn.
            falbrin::art::RegisterFontFiles(fonts);
            if (library) {
                MakeLibrary(out, inputs.value(1));
            } else {
                MakeBuiltin(out);
            }
        });
}
