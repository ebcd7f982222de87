// Generator of the program's own cursors (type CURSOR, 32 x 32 frames): the still arrow
// "CURARROW" and the animated "CURHAND" (a pointing hand with a glint at the fingertip),
// "CURWAIT" (the four suits circling) and "CUREDIT" (a text beam with a beating heart). The hot
// spot and, for the animated ones, the frame count and delay travel in PNG text chunks (see
// resource_folder.h).
// Usage: falbrin-gen-cursors OUTPUT_FOLDER
#include "resources/generators/artlib/pointing_hand.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/suit_shapes.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

using namespace falbrin;
using namespace falbrin::art;

namespace {

constexpr int kCursorSize = 32;
const QColor kInk(16, 16, 20);
const QColor kShadow(0, 0, 0, 60);

constexpr int kHandFrames = 8;
constexpr int kHandDelayMs = 90;
constexpr int kWaitFrames = 12;
constexpr int kWaitDelayMs = 80;
constexpr int kEditFrames = 8;
constexpr int kEditDelayMs = 110;

QImage Blank() {
    QImage frame(kCursorSize, kCursorSize, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    return frame;
}

QImage Arrow() {
    QImage frame = Blank();
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1.5, 1.5);
    arrow.lineTo(1.5, 21.5);
    arrow.lineTo(6.3, 16.8);
    arrow.lineTo(9.8, 24.8);
    arrow.lineTo(13.2, 23.4);
    arrow.lineTo(9.8, 15.6);
    arrow.lineTo(16.5, 15.6);
    arrow.closeSubpath();
    p.fillPath(arrow.translated(1.2, 1.2), kShadow);
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return frame;
}

// The hand points up with its fingertip at the hot spot; a small gold glint swells and fades
// at the fingertip.
constexpr QPoint kHandHotSpot{11, 1};

QImage HandFrame(int frame) {
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawPointingHand(p, QRectF(4.5, 0.5, 20, 30), -90, 1.2);
    const double phase = std::sin(std::numbers::pi * frame / kHandFrames);
    const QPointF tip(kHandHotSpot.x() + 0.5, kHandHotSpot.y() + 1.0);
    p.setPen(QPen(QColor(230, 170, 30, static_cast<int>(60 + 150 * phase)), 1.1));
    p.setBrush(Qt::NoBrush);
    const double r = 2.5 + 3.5 * phase;
    p.drawEllipse(tip, r, r);
    return image;
}

// The four suits run round a circle, the one in front larger and darker.
QImage WaitFrame(int frame) {
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kCursorSize / 2.0, kCursorSize / 2.0);
    p.setPen(QPen(QColor(255, 255, 255, 200), 3.0));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c, 14.5, 14.5);
    for (int i = 0; i < 4; ++i) {
        const double a =
            2 * std::numbers::pi * (static_cast<double>(frame) / kWaitFrames + i / 4.0);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 9.0;
        const double front = 0.5 + 0.5 * std::sin(a);  // 1 at the bottom of the circle
        const double size = 7.5 + 3.0 * front;
        const game::Suit suit = game::kSuitOrder[static_cast<std::size_t>(i)];
        QColor ink = SuitColour(suit);
        ink.setAlpha(static_cast<int>(150 + 105 * front));
        p.fillPath(SuitPath(suit, QRectF(at.x() - size / 2, at.y() - size / 2, size, size)), ink);
    }
    return image;
}

// A text beam, white-edged so it shows on dark and light grounds, with a small heart at its
// waist that beats slowly.
constexpr QPoint kEditHotSpot{16, 16};

QImage EditFrame(int frame) {
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath beam;
    beam.moveTo(12, 5);
    beam.quadTo(16, 5, 16, 8);
    beam.quadTo(16, 5, 20, 5);
    beam.moveTo(16, 8);
    beam.lineTo(16, 24);
    beam.moveTo(12, 27);
    beam.quadTo(16, 27, 16, 24);
    beam.quadTo(16, 27, 20, 27);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(beam);
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(beam);
    const double beat = std::pow(std::sin(std::numbers::pi * frame / kEditFrames), 2);
    const double size = 5.0 + 2.5 * beat;
    const QRectF box(22.5 - size / 2, 16 - size / 2, size, size);
    const QPainterPath heart = SuitPath(game::Suit::Hearts, box);
    p.setPen(QPen(Qt::white, 1.0));
    p.setBrush(SuitColour(game::Suit::Hearts));
    p.drawPath(heart);
    return image;
}

std::vector<QImage> Frames(int count, QImage (*draw)(int)) {
    std::vector<QImage> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(draw(i));
    }
    return frames;
}

void MakeCursors(ResourceFolder& out, const QStringList&) {
    out.saveCursor(QStringLiteral("CURARROW"), Arrow(), QPoint(1, 1));
    out.saveAnimatedCursor(QStringLiteral("CURHAND"), Frames(kHandFrames, HandFrame), kHandHotSpot,
                           kHandDelayMs);
    out.saveAnimatedCursor(QStringLiteral("CURWAIT"), Frames(kWaitFrames, WaitFrame),
                           QPoint(kCursorSize / 2, kCursorSize / 2), kWaitDelayMs);
    out.saveAnimatedCursor(QStringLiteral("CUREDIT"), Frames(kEditFrames, EditFrame), kEditHotSpot,
                           kEditDelayMs);
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeCursors);
}
