// Generator of the intro's pictures (type 10): "Logo" (64 x 64), the queen of spades and the
// jack of diamonds, the game's own pair, fanned; and the four pictures that travel round the
// intro's frame, "ImageList1_0" .. "ImageList1_3" (64 x 64 each, the images 0..3 of the intro's
// picture list): one medallion per suit. Both are drawn on the intro's silver frame.
// Usage: falbrin-gen-intro-pictures DECK.svgz OUTPUT_FOLDER
#include "resources/generators/artlib/card_frame.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/suit_shapes.h"
#include "resources/generators/artlib/svg_deck.h"

#include <QRadialGradient>

using namespace falbrin;
using namespace falbrin::art;

namespace {

constexpr int kPictureSize = 64;
constexpr QSizeF kFanCard{32, 45};
constexpr double kFanAngle = 15.0;

QImage Blank() {
    QImage picture(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// One card of the fan, with its own rounded edge and a soft shadow.
void DrawFanCard(QPainter& p, const SvgDeck& deck, PictureRank rank, game::Suit suit, double angle,
                 const QPointF& centre) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF card(-kFanCard.width() / 2, -kFanCard.height() / 2, kFanCard.width(),
                      kFanCard.height());
    const QPainterPath outline = LargeCardOutline(card);
    p.fillPath(outline.translated(1.5, 2.0), QColor(0, 0, 0, 80));
    p.fillPath(outline, Qt::white);
    p.save();
    p.setClipPath(outline);
    deck.drawFace(p, rank, suit, card);
    p.restore();
    p.setPen(QPen(QColor(40, 40, 46), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.restore();
}

QImage Logo(const SvgDeck& deck) {
    QImage logo = Blank();
    QPainter p(&logo);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    DrawFanCard(p, deck, PictureRank::Queen, game::Suit::Spades, -kFanAngle, QPointF(21.5, 32));
    DrawFanCard(p, deck, PictureRank::Jack, game::Suit::Diamonds, kFanAngle, QPointF(42.5, 32));
    return logo;
}

QImage SuitMedallion(game::Suit suit) {
    QImage picture = Blank();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kPictureSize / 2.0, kPictureSize / 2.0);
    // 1. Shadow, gold ring and ivory disc.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(1.5, 2), 29, 29);
    QRadialGradient gold(c - QPointF(8, 10), 40);
    gold.setColorAt(0, QColor(255, 236, 160));
    gold.setColorAt(0.6, QColor(214, 166, 60));
    gold.setColorAt(1, QColor(140, 96, 24));
    p.setBrush(gold);
    p.setPen(QPen(QColor(110, 74, 16), 1.0));
    p.drawEllipse(c, 29, 29);
    QRadialGradient ivory(c - QPointF(6, 8), 30);
    ivory.setColorAt(0, QColor(255, 253, 244));
    ivory.setColorAt(1, QColor(226, 214, 180));
    p.setBrush(ivory);
    p.setPen(QPen(QColor(150, 110, 36), 0.8));
    p.drawEllipse(c, 23, 23);
    // 2. The suit, lighter at the top.
    const QRectF box(c.x() - 14, c.y() - 14, 28, 28);
    const QPainterPath path = SuitPath(suit, box);
    QLinearGradient ink(box.topLeft(), box.bottomLeft());
    ink.setColorAt(0, SuitColour(suit).lighter(IsRedSuit(suit) ? 140 : 300));
    ink.setColorAt(1, SuitColour(suit));
    p.fillPath(path, ink);
    return picture;
}

void MakeIntro(ResourceFolder& out, const QStringList& inputs) {
    const SvgDeck deck(inputs.value(0));
    out.savePng(kTypeRaw, QStringLiteral("Logo"), deck.isValid() ? Logo(deck) : QImage());
    for (const game::Suit suit : game::kSuitOrder) {
        out.savePng(kTypeRaw, QStringLiteral("ImageList1_%1").arg(static_cast<int>(suit)),
                    SuitMedallion(suit));
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeIntro);
}
