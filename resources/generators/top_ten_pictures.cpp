// Generator of the local top-ten window's pictures, the program's own: the club pictures of the
// two kinds of local game, "GTopClubPC" (a screen with a fan of cards, games against the
// computer) and "GTopClubNet" (two screens joined by a network line), and the animation
// "GifTopTen" (a podium under a turning golden crown of sparkles), a GIF that closes on itself.
// Usage: falbrin-gen-top-ten-pictures OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/gif_writer.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/sparkle.h"
#include "resources/generators/artlib/suit_shapes.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kOversample = 3;
constexpr int kClubWidth = 120;
constexpr int kClubHeight = 90;
constexpr int kAnimationSize = 120;
// With 20 frames of 100 ms the crown turns once in 2 s; t runs 0, 0.05 … 0.95 and never reaches 1,
// so the last frame leads into the first without repeating it.
constexpr int kAnimationFrames = 20;
constexpr int kAnimationDelayMs = 100;

// Gives every picture in this file the same oversampling factor; only the size and the drawing
// differ.
QImage Drawn(int width, int height, const std::function<void(QPainter&)>& draw) {
    return falbrin::art::DrawOversampled(width, height, kOversample, draw);
}

/// A flat screen on a foot; returns the inside of the screen.
QRectF Screen(QPainter& p, const QRectF& box) {
    // The screen takes the top 78% of the box, the neck the next 12%, and the foot the last 4 px;
    // for ClubPc's box (top 5, height 80) the screen ends at 67.4 and the neck at 77.
    const QRectF frame(box.left(), box.top(), box.width(), box.height() * 0.78);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(box.center().x() - 4, frame.bottom(), 8, box.height() * 0.12));
    p.drawRoundedRect(
        QRectF(box.center().x() - box.width() * 0.22, box.bottom() - 4, box.width() * 0.44, 4), 2,
        2);
    p.setBrush(QColor(40, 40, 48));
    p.drawRoundedRect(frame, 4, 4);
    // The felt is inset 4 px inside the dark bezel; callers centre their drawing on this
    // rectangle, not on the box.
    const QRectF inside = frame.adjusted(4, 4, -4, -4);
    QLinearGradient felt(inside.topLeft(), inside.bottomLeft());
    felt.setColorAt(0, QColor(30, 130, 70));
    felt.setColorAt(1, QColor(10, 80, 40));
    p.setBrush(felt);
    p.drawRect(inside);
    return inside;
}

/// A small fan of cards showing the four suits.
void CardFan(QPainter& p, const QPointF& centre, double height) {
    const double width = height * 0.7;
    for (int i = 0; i < 4; ++i) {
        p.save();
        // Each card turns about a point 0.45 of its height below the centre, at -24, -8, 8 and 24
        // degrees, so the fan is symmetric; save and restore keep each card's turn from adding to
        // the next.
        p.translate(centre + QPointF(0, height * 0.45));
        p.rotate(-24 + 16 * i);
        // The card reaches a full height up from the pivot, so its middle sits 0.05 of a height
        // above the given centre.
        const QRectF card(-width / 2, -height, width, height);
        p.setPen(QPen(QColor(80, 80, 80), 0.6));
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 2, 2);
        const auto suit = falbrin::game::kSuitOrder[static_cast<std::size_t>(i)];
        p.fillPath(falbrin::art::SuitPath(
                       suit, QRectF(-width * 0.3, -height * 0.82, width * 0.6, width * 0.6)),
                   falbrin::art::SuitColour(suit));
        p.restore();
    }
}

QImage ClubPc() {
    return Drawn(kClubWidth, kClubHeight, [](QPainter& p) {
        // The 90 x 80 box at (15, 5) centres the screen in the 120 x 90 picture; the fan's height
        // is 0.62 of the felt's, about 34 px.
        const QRectF inside = Screen(p, QRectF(15, 5, 90, 80));
        CardFan(p, inside.center() + QPointF(0, -2), inside.height() * 0.62);
    });
}

QImage ClubNet() {
    return Drawn(kClubWidth, kClubHeight, [](QPainter& p) {
        // The screens' centres fall at x 28 and 92, the ends of the dashed line drawn below, whose
        // drops stop at y 20, the screens' top.
        const QRectF left = Screen(p, QRectF(2, 20, 52, 50));
        const QRectF right = Screen(p, QRectF(66, 20, 52, 50));
        CardFan(p, left.center(), left.height() * 0.6);
        CardFan(p, right.center(), right.height() * 0.6);
        p.setPen(QPen(QColor(250, 200, 60), 2, Qt::DashLine, Qt::RoundCap));
        p.drawLine(QPointF(28, 12), QPointF(92, 12));
        p.drawLine(QPointF(28, 12), QPointF(28, 20));
        p.drawLine(QPointF(92, 12), QPointF(92, 20));
    });
}

void Podium(QPainter& p, double t) {
    QRadialGradient ground(QPointF(60, 60), 80);
    ground.setColorAt(0, QColor(70, 40, 110));
    ground.setColorAt(1, QColor(20, 10, 40));
    p.fillRect(QRectF(0, 0, kAnimationSize, kAnimationSize), ground);
    // 1. The three steps: gold in the middle, silver left, bronze right.
    struct Step {
        double x;
        double height;
        QColor colour;
        int place;
    };
    // Listed left to right; the heights 40, 26 and 18 make first place the tallest, and the 28 px
    // blocks at 22, 46 and 70 abut, spanning 22 to 98 around x 60.
    const std::array<Step, 3> steps{{{22, 26, QColor(200, 200, 214), 2},
                                     {46, 40, QColor(240, 190, 60), 1},
                                     {70, 18, QColor(205, 127, 50), 3}}};
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(14);
    for (const Step& s : steps) {
        // Every block stands on the same floor line at y 108, so a step's top is 108 minus its
        // height.
        const QRectF block(s.x, 108 - s.height, 28, s.height);
        QLinearGradient face(block.topLeft(), block.topRight());
        face.setColorAt(0, s.colour.lighter(125));
        face.setColorAt(1, s.colour.darker(140));
        p.setPen(Qt::NoPen);
        p.setBrush(face);
        p.drawRect(block);
        p.fillPath(falbrin::art::FittedText(QString::number(s.place), font,
                                            QRectF(s.x + 8, block.top() + 4, 12, 12)),
                   QColor(60, 30, 10));
    }
    // 2. The crown of sparkles turning above the top step.
    const QPointF centre(60, 40);
    // Eight sparkles sit an eighth of a turn apart on an ellipse of radii 24 and 8; y grows
    // downward, so sin(a) is largest at the front. At a = pi/2 a sparkle is at (60, 48), size 5.5,
    // alpha 255; at the back it is 2.5 and 110.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * (t + i / 8.0);
        const QPointF at = centre + QPointF(24 * std::cos(a), 8 * std::sin(a));
        const double nearness = 0.5 + 0.5 * std::sin(a);  // larger in front
        p.fillPath(falbrin::art::SparklePath(at, 2.5 + 3 * nearness),
                   QColor(255, 230, 140, 110 + static_cast<int>(145 * nearness)));
    }
    // Drawn after all sparkles, so the crown covers them; its 28 px box is centred on the
    // ellipse's centre (60, 40).
    falbrin::art::DrawFitted(p, falbrin::art::EmojiInk(QStringLiteral("\U0001F451")),
                             QRectF(46, 26, 28, 28));
}

QByteArray Animation() {
    std::vector<QImage> frames;
    for (int i = 0; i < kAnimationFrames; ++i) {
        const double t = static_cast<double>(i) / kAnimationFrames;
        frames.push_back(Drawn(kAnimationSize, kAnimationSize, [t](QPainter& p) { Podium(p, t); }));
    }
    return falbrin::art::EncodeAnimatedGif(frames, kAnimationDelayMs);
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& out, const QStringList&) {
            // Both club pictures go out as PNG of type 10, the animation as a GIF.
            out.savePng(falbrin::art::kTypeRaw, QStringLiteral("GTopClubPC"), ClubPc());
            out.savePng(falbrin::art::kTypeRaw, QStringLiteral("GTopClubNet"), ClubNet());
            out.saveGif(QStringLiteral("GifTopTen"), Animation());
        });
}
