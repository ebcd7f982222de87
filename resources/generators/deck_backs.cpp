// Generator of the card library's backs: every back of back styles 1..12 (seven, ten for the
// random styles), upright and turned a quarter, small (69 x 94), large wide ("B", 146 x 198)
// and large narrow ("U", 126 x 198); and the narrow large backs of the built-in back style
// ("Ob01MoU", "Ob01MoRU"). All are PNG pictures of type 10.
// Usage: falbrin-gen-deck-backs AISLERIOT_DECKS KDE_DECKS OUTPUT_FOLDER
#include "resources/generators/artlib/back_catalogue.h"
#include "resources/generators/artlib/card_frame.h"
#include "resources/generators/artlib/card_names.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/svg_deck.h"
#include "resources/generators/artlib/weekday_backs.h"
#include "table/deck_styles.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>

using namespace falbrin;
using namespace falbrin::art;

namespace {

using table::CardSizeClass;

// A deck's back is drawn this share larger on every side, so that its own outline and rounded
// corners fall outside ours.
constexpr double kDeckBackOverscan = 0.015;
constexpr int kBuiltinBackStyle = 0;

QSize Large(bool wide) {
    const table::PictureSize size = table::LargeCardPicture(wide);
    return {size.width, size.height};
}

// Writes one back in every size and turn the style's names ask for.
void SaveBack(ResourceFolder& out, int back, int style, const CardDrawing& draw) {
    const auto name = [&](bool rotated, CardSizeClass size, bool wide) {
        return ResourceName(table::BackName(back, rotated, style, size, wide));
    };
    for (const bool rotated : {false, true}) {
        if (style != kBuiltinBackStyle) {
            out.savePng(kTypeRaw, name(rotated, CardSizeClass::Small, true),
                        MakeSmallCard(draw, rotated));
            out.savePng(kTypeRaw, name(rotated, CardSizeClass::Largest, true),
                        MakeLargeCard(draw, Large(true), rotated));
        }
        out.savePng(kTypeRaw, name(rotated, CardSizeClass::Largest, false),
                    MakeLargeCard(draw, Large(false), rotated));
    }
}

void MakeBacks(ResourceFolder& out, const QStringList& inputs) {
    constexpr int kInputs = 2;
    if (inputs.size() != kInputs) {
        std::fprintf(stderr, "usage: AISLERIOT_DECKS KDE_DECKS OUTPUT_FOLDER\n");
        out.savePng(kTypeRaw, QStringLiteral("none"), QImage());
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // 1. The narrow twins of the built-in backs.
    int back = 1;
    for (const BackDesign& d : WeekdayBacks()) {
        SaveBack(out, back++, kBuiltinBackStyle,
                 [&d](QPainter& p, const QRectF& card) { DrawBackDesign(p, card, d); });
    }
    // 2. The back styles.
    for (int style = 1; style <= table::kBackStyleCount; ++style) {
        const BackStyleArt& art = BackStyleArtOf(style);
        if (static_cast<int>(art.backs.size()) != table::BackCountOf(style)) {
            std::fprintf(stderr, "back style %d has %zu backs\n", style, art.backs.size());
            out.savePng(kTypeRaw, QStringLiteral("style%1").arg(style), QImage());
        }
        back = 1;
        for (const BackArt& b : art.backs) {
            if (!b.fromDeck) {
                SaveBack(out, back++, style, [&b](QPainter& p, const QRectF& card) {
                    DrawBackDesign(p, card, b.design);
                });
                continue;
            }
            const auto deck = std::make_unique<SvgDeck>(DeckPath(b.deck, inputs[0], inputs[1]));
            if (!deck->isValid()) {
                std::fprintf(stderr, "deck %s cannot be read\n", b.deck.path);
                out.savePng(kTypeRaw, QStringLiteral("deck"), QImage());
            }
            SaveBack(out, back++, style, [&deck](QPainter& p, const QRectF& card) {
                const double dx = card.width() * kDeckBackOverscan;
                const double dy = card.height() * kDeckBackOverscan;
                deck->drawBack(p, card.adjusted(-dx, -dy, dx, dy));
            });
        }
    }
    std::printf("card backs in %.1f s\n", clock.elapsed() / 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeBacks);
}
