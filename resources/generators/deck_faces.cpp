// Generator of the card libraries' faces and suit symbols: for every deck style that the named
// library serves, the faces sixes to aces that the style names with its own parts (borrowed
// numerals and aces are made by the style that lends them), small 69 x 94 and large at the
// style's shape, stored inverted inside the table's inversion ellipse; and the suit symbols
// small ("CherMed") and large ("CherMedB"). All are PNG pictures of type 10.
// Usage: falbrin-gen-deck-faces LIBRARY AISLERIOT_DECKS KDE_DECKS OUTPUT_FOLDER
#include "resources/generators/artlib/card_names.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/style_faces.h"
#include "table/deck_styles.h"
#include "table/picture_libraries.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace falbrin;
using namespace falbrin::art;

namespace {

void MakeStyle(ResourceFolder& out, int style, const StyleFaces& faces) {
    const bool wide = table::WideFaces(style);
    const std::string_view own = table::StylePart(style);
    for (const game::Suit suit : game::kSuitOrder) {
        for (const PictureRank rank : kPictureRanks) {
            if (table::RankStylePart(style, rank) != own) {
                continue;
            }
            for (const auto size : {table::CardSizeClass::Small, table::CardSizeClass::Largest}) {
                const bool large = size != table::CardSizeClass::Small;
                const QImage shown = faces.face(rank, suit, large);
                out.savePng(kTypeRaw, ResourceName(table::FaceName(style, rank, suit, size)),
                            InvertLikeTheLoader(shown, rank, size, wide));
            }
        }
        if (table::SuitSymbolStylePart(style) == own) {
            for (const bool large : {false, true}) {
                out.savePng(kTypeRaw, ResourceName(table::SuitSymbolName(style, suit, large)),
                            faces.suitSymbol(suit, large));
            }
        }
    }
}

void MakeFaces(ResourceFolder& out, const QStringList& inputs) {
    constexpr int kInputs = 3;
    if (inputs.size() != kInputs) {
        std::fprintf(stderr, "usage: LIBRARY AISLERIOT_DECKS KDE_DECKS OUTPUT_FOLDER\n");
        out.savePng(kTypeRaw, QStringLiteral("none"), QImage());
        return;
    }
    QElapsedTimer clock;
    clock.start();
    int styles = 0;
    for (int style = 1; style <= table::kFaceStyleCount; ++style) {
        if (ResourceName(table::FaceLibrary(style)) != inputs[0]) {
            continue;
        }
        const StyleFaces faces(style, inputs[1], inputs[2]);
        if (!faces.isValid()) {
            std::fprintf(stderr, "deck of style %d cannot be read\n", style);
            out.savePng(kTypeRaw, QStringLiteral("style%1").arg(style), QImage());
            continue;
        }
        MakeStyle(out, style, faces);
        ++styles;
    }
    std::printf("%s: %d deck styles in %.1f s\n", qPrintable(inputs[0]), styles,
                clock.elapsed() / 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeFaces);
}
