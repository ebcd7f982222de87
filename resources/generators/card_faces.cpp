// Generator of the built-in card faces (deck style 0), sixes to aces of the four suits, from an
// SVG card deck: the small 69 x 94 bitmaps ("Ch2J", type BITMAP), drawn at their own size so
// that indices and pips stay sharp, and the large pictures ("Ch2JB", type 10) at the largest
// card size of the table.
// Usage: falbrin-gen-card-faces DECK.svgz OUTPUT_FOLDER
#include "resources/generators/artlib/card_frame.h"
#include "resources/generators/artlib/card_names.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/svg_deck.h"

#include <cstdio>

using namespace falbrin;
using namespace falbrin::art;

namespace {

constexpr int kBuiltinStyle = 0;

void MakeFaces(ResourceFolder& out, const QStringList& inputs) {
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "no deck given\n");
        out.savePng(kTypeBitmap, QStringLiteral("none"), QImage());
        return;
    }
    const SvgDeck deck(inputs.front());
    for (const game::Suit suit : game::kSuitOrder) {
        for (const PictureRank rank : kPictureRanks) {
            bool found = deck.isValid();
            const CardDrawing draw = [&](QPainter& painter, const QRectF& card) {
                found = deck.drawFace(painter, rank, suit, card) && found;
            };
            const QString name = ResourceName(
                table::FaceName(kBuiltinStyle, rank, suit, table::CardSizeClass::Small));
            const QImage small = MakeSmallCard(draw);
            const QImage large = MakeLargeCard(draw, kLargeCard);
            if (!found) {
                std::fprintf(stderr, "deck lacks %s\n", qPrintable(name));
                out.savePng(kTypeBitmap, name, QImage());
                continue;
            }
            out.savePng(kTypeBitmap, name, small);
            out.savePng(kTypeRaw,
                        ResourceName(table::FaceName(kBuiltinStyle, rank, suit,
                                                     table::CardSizeClass::Largest)),
                        large);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeFaces);
}
