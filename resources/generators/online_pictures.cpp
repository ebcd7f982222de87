// Generator of the online windows' small pictures, the program's own: the sex pictures of the
// boards "FaceMan16" and "FaceWoman16" (a head and shoulders in blue or rose), the badge "GNew"
// of a message not seen yet, the refresh button "AdvButR" (two turning arrows on a green disc)
// and the parchment "GSvitok" of the world top ten's writer window (a scroll with rolled ends).
// Usage: falbrin-gen-online-pictures OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <functional>

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/resource_folder.h"

namespace {

constexpr int kOversample = 4;
constexpr int kFaceSize = 16;
constexpr int kNewWidth = 40;
constexpr int kNewHeight = 16;
constexpr int kRefreshSize = 32;
constexpr int kScrollWidth = 315;
constexpr int kScrollHeight = 400;

// Binds the file's oversampling factor, so each picture function supplies only its size and a
// drawing callback whose coordinates run over the picture's own width and height (0 to 16 for a
// face).
QImage Drawn(int width, int height, const std::function<void(QPainter&)>& draw) {
    return falbrin::art::DrawOversampled(width, height, kOversample, draw);
}

// Paints back to front: the long hair first, so that the shirt and face cover all of it but a rim
// beside the face, then the shoulders, the face, a cap of hair and the frame. The shirt rectangle
// runs from y 10.5 to 18.5, past the 16-pixel edge, so only its rounded upper corners show as
// shoulders.
QImage Face(const QColor& shirt, const QColor& hair, bool longHair) {
    return Drawn(kFaceSize, kFaceSize, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        if (longHair) {
            p.setBrush(hair);
            p.drawRoundedRect(QRectF(3.5, 2, 9, 10), 4, 4);
        }
        QLinearGradient body(0, 10, 0, 16);
        body.setColorAt(0, shirt.lighter(130));
        body.setColorAt(1, shirt.darker(120));
        p.setBrush(body);
        p.drawRoundedRect(QRectF(1.5, 10.5, 13, 8), 4, 4);
        p.setBrush(QColor(244, 204, 170));
        p.drawEllipse(QRectF(4.5, 2.5, 7, 8));
        p.setBrush(hair);
        // Qt angles are sixteenths of a degree counted anticlockwise from three o'clock, so 0 to
        // 180 * 16 takes the upper half of the 7.6 x 6 ellipse, y 2 to 5, as a cap over the face.
        p.drawChord(QRectF(4.2, 2, 7.6, 6), 0, 180 * 16);
        p.setPen(QPen(QColor(60, 40, 30), 0.8));
        p.setBrush(Qt::NoBrush);
        // Drawn last with no brush, so the 0.8-pixel frame lies over everything before it.
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    });
}

QImage NewBadge() {
    return Drawn(kNewWidth, kNewHeight, [](QPainter& p) {
        QLinearGradient fill(0, 0, 0, kNewHeight);
        fill.setColorAt(0, QColor(255, 120, 60));
        fill.setColorAt(1, QColor(200, 20, 20));
        p.setPen(QPen(QColor(120, 0, 0), 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, kNewWidth - 1, kNewHeight - 1), 7, 7);
        // FittedText gets the box 7..33 x 3..13, clear of the 7-pixel corner radius, and the path
        // it returns is filled in white.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(11);
        p.fillPath(falbrin::art::FittedText(QStringLiteral("NEW"), font,
                                            QRectF(7, 3, kNewWidth - 14, kNewHeight - 6)),
                   Qt::white);
    });
}

// The two arcs cover 30 to 170 and 210 to 350 degrees of the 8-pixel ring centred at (16, 16),
// leaving 40-degree gaps at left and right, where the two white triangles sit as arrow heads.
QImage Refresh() {
    return Drawn(kRefreshSize, kRefreshSize, [](QPainter& p) {
        QRadialGradient disc(QPointF(12, 10), 22);
        disc.setColorAt(0, QColor(140, 230, 120));
        disc.setColorAt(1, QColor(20, 120, 40));
        p.setPen(QPen(QColor(10, 70, 20), 1));
        p.setBrush(disc);
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF ring(8, 8, 16, 16);
        p.drawArc(ring, 30 * 16, 140 * 16);
        p.drawArc(ring, 210 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(6, 11), QPointF(12, 14), QPointF(5, 17)}));
        p.drawPolygon(QPolygonF({QPointF(26, 21), QPointF(20, 18), QPointF(27, 15)}));
    });
}

// A scroll: a sheet of aged paper between two rolled ends, with a faint mottling.
QImage Scroll() {
    return Drawn(kScrollWidth, kScrollHeight, [](QPainter& p) {
        const QRectF sheet(18, 26, kScrollWidth - 36, kScrollHeight - 52);
        QLinearGradient paper(sheet.topLeft(), sheet.topRight());
        paper.setColorAt(0, QColor(222, 196, 140));
        paper.setColorAt(0.15, QColor(246, 230, 190));
        paper.setColorAt(0.85, QColor(246, 230, 190));
        paper.setColorAt(1, QColor(218, 190, 134));
        p.setPen(Qt::NoPen);
        p.setBrush(paper);
        p.drawRect(sheet);
        // The fixed seed places the 90 spots the same way on every run, so the picture is
        // identical between builds.
        QRandomGenerator random(38);
        for (int i = 0; i < 90; ++i) {
            const QPointF at(sheet.left() + random.bounded(sheet.width()),
                             sheet.top() + random.bounded(sheet.height()));
            // The ellipse always has radius 24, but the gradient radius is 6 to 24; past it the
            // transparent end colour is padded, so the gradient sets the visible size of each
            // spot.
            QRadialGradient spot(at, 6 + random.bounded(18.0));
            spot.setColorAt(0, QColor(180, 140, 80, 40));
            spot.setColorAt(1, QColor(180, 140, 80, 0));
            p.setBrush(spot);
            p.drawEllipse(at, 24, 24);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 100, 50), 1.5));
        p.drawRect(sheet.adjusted(10, 16, -10, -16));
        // Drawn after the sheet, the top roll spans y 8 to 44 and the bottom roll y 356 to 392,
        // covering the sheet's ends at 26 to 44 and 356 to 374.
        for (const double y : {8.0, kScrollHeight - 44.0}) {
            const QRectF roll(6, y, kScrollWidth - 12, 36);
            QLinearGradient wood(roll.topLeft(), roll.bottomLeft());
            wood.setColorAt(0, QColor(200, 160, 100));
            wood.setColorAt(0.45, QColor(252, 236, 196));
            wood.setColorAt(1, QColor(150, 105, 55));
            p.setPen(QPen(QColor(110, 70, 30), 1));
            p.setBrush(wood);
            p.drawRoundedRect(roll, 18, 18);
            p.setBrush(QColor(120, 70, 30));
            // Each end cap is 14 wide and sticks out 2 pixels past its end of the roll.
            p.drawEllipse(QRectF(roll.left() - 2, roll.top() + 6, 14, roll.height() - 12));
            p.drawEllipse(QRectF(roll.right() - 12, roll.top() + 6, 14, roll.height() - 12));
        }
    });
}

}  // namespace

// The input list is not used; the man gets a blue shirt and short hair, the woman a rose shirt and
// long hair.
int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& out, const QStringList&) {
            using falbrin::art::kTypeRaw;
            out.savePng(kTypeRaw, QStringLiteral("FaceMan16"),
                        Face(QColor(40, 90, 200), QColor(90, 60, 30), false));
            out.savePng(kTypeRaw, QStringLiteral("FaceWoman16"),
                        Face(QColor(220, 80, 140), QColor(160, 90, 30), true));
            out.savePng(kTypeRaw, QStringLiteral("GNew"), NewBadge());
            out.savePng(kTypeRaw, QStringLiteral("AdvButR"), Refresh());
            out.savePng(kTypeRaw, QStringLiteral("GSvitok"), Scroll());
        });
}
