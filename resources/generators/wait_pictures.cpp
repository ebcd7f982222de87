// Generator of the waiting window's animation "GifWait" (64 x 80, built in): on a purple tile
// with a gold rim, two small screens, one above the other, joined by a line along which a card
// travels down and back while the copies of the program wait for each other. The GIF closes on
// itself.
// Usage: falbrin-gen-wait-pictures OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/gif_writer.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/suit_shapes.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 80;
constexpr int kOversample = 3;
constexpr int kFrames = 16;
constexpr int kDelayMs = 100;

void Screen(QPainter& p, const QRectF& box) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 48));
    p.drawRoundedRect(box, 3, 3);
    const QRectF inside = box.adjusted(3, 3, -3, -3);
    QLinearGradient felt(inside.topLeft(), inside.bottomLeft());
    felt.setColorAt(0, QColor(30, 140, 74));
    felt.setColorAt(1, QColor(10, 84, 40));
    p.setBrush(felt);
    p.drawRect(inside);
}

/// One frame at time t in [0, 1): the card goes down in the first half and up in the second.
void Frame(QPainter& p, double t) {
    // A deep purple tile with a gold rim, so that the animation sits on any window look.
    p.setPen(QPen(QColor(222, 178, 74), 2));
    p.setBrush(QColor(46, 8, 72));
    p.drawRoundedRect(QRectF(1, 1, kWidth - 2, kHeight - 2), 6, 6);
    const QRectF top(12, 6, 40, 22);
    const QRectF bottom(12, 52, 40, 22);
    // The line between the screens, dashed, its dashes running with the card.
    QPen line(QColor(222, 178, 74), 2, Qt::DashLine);
    line.setDashOffset(-t * 16);
    p.setPen(line);
    p.drawLine(QPointF(32, top.bottom()), QPointF(32, bottom.top()));
    Screen(p, top);
    Screen(p, bottom);
    // The card, eased in and out along the line.
    const double half = t < 0.5 ? t * 2 : (1 - t) * 2;
    const double eased = (1 - std::cos(half * std::numbers::pi)) / 2;
    const double y = top.bottom() - 8 + eased * (bottom.top() - top.bottom() - 6);
    const QRectF card(24, y, 16, 22);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 2, 2);
    const auto suit = falbrin::game::kSuitOrder[static_cast<std::size_t>(t * 4) % 4];
    const bool red = suit == falbrin::game::Suit::Hearts || suit == falbrin::game::Suit::Diamonds;
    p.fillPath(falbrin::art::SuitPath(suit, card.adjusted(3, 5, -3, -5)),
               red ? QColor(200, 20, 30) : QColor(20, 20, 20));
}

QByteArray Animation() {
    std::vector<QImage> frames;
    for (int i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i) / kFrames;
        frames.push_back(falbrin::art::DrawOversampled(kWidth, kHeight, kOversample,
                                                       [t](QPainter& p) { Frame(p, t); }));
    }
    return falbrin::art::EncodeAnimatedGif(frames, kDelayMs);
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(argc, argv,
                                      [](falbrin::art::ResourceFolder& out, const QStringList&) {
                                          out.saveGif(QStringLiteral("GifWait"), Animation());
                                      });
}
