// Generator of the built-in suit symbols: the small 20 x 20 bitmaps "Cher", "Bubi", "Kres",
// "Piki" (type BITMAP) on silver, the colour the table makes transparent, and the large 40 x 40
// pictures "CherB" .. "PikiB" (type 10) with a transparent surround, drawn on the empty stock.
// Usage: falbrin-gen-suit-symbols OUTPUT_FOLDER
#include "resources/generators/artlib/card_names.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/suit_shapes.h"

#include <QLinearGradient>
#include <QPainter>

using namespace falbrin;
using namespace falbrin::art;

namespace {

constexpr int kBuiltinStyle = 0;
constexpr int kSmallSize = 20;
constexpr int kLargeSize = 40;
const QColor kSilver(192, 192, 192);
// A pixel at least this much covered by the symbol is painted in ink, the rest stays silver:
// the small bitmaps have one transparent colour and no soft edge.
constexpr int kInkCoverage = 110;

QImage SmallSymbol(game::Suit suit) {
    QImage cover(kSmallSize, kSmallSize, QImage::Format_ARGB32);
    cover.fill(Qt::transparent);
    {
        QPainter painter(&cover);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(SuitPath(suit, QRectF(1.5, 1.5, 17, 17)), Qt::black);
    }
    const QColor ink = SuitColour(suit);
    QImage symbol(kSmallSize, kSmallSize, QImage::Format_RGB32);
    for (int y = 0; y < kSmallSize; ++y) {
        for (int x = 0; x < kSmallSize; ++x) {
            symbol.setPixelColor(x, y, qAlpha(cover.pixel(x, y)) >= kInkCoverage ? ink : kSilver);
        }
    }
    return symbol;
}

QImage LargeSymbol(game::Suit suit) {
    QImage symbol(kLargeSize, kLargeSize, QImage::Format_ARGB32_Premultiplied);
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(3, 3, kLargeSize - 6, kLargeSize - 6);
    const QPainterPath path = SuitPath(suit, box);
    // 1. A soft shadow below and right.
    painter.fillPath(path.translated(1.2, 1.6), QColor(0, 0, 0, 70));
    // 2. The symbol in its ink, lighter at the top.
    const QColor ink = SuitColour(suit);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, ink.lighter(IsRedSuit(suit) ? 135 : 260));
    shade.setColorAt(1, ink);
    painter.fillPath(path, shade);
    // 3. A fine dark rim.
    painter.setPen(QPen(ink.darker(180), 0.9));
    painter.drawPath(path);
    return symbol;
}

void MakeSymbols(ResourceFolder& out, const QStringList&) {
    for (const game::Suit suit : game::kSuitOrder) {
        out.savePng(kTypeBitmap, ResourceName(table::SuitSymbolName(kBuiltinStyle, suit, false)),
                    SmallSymbol(suit));
        out.savePng(kTypeRaw, ResourceName(table::SuitSymbolName(kBuiltinStyle, suit, true)),
                    LargeSymbol(suit));
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeSymbols);
}
