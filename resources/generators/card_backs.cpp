// Generator of the built-in card backs, one design per weekday ("Ob01Mo" .. "Ob07Su"): small
// 69 x 94 bitmaps upright and turned ("Ob01MoR", 94 x 69), type BITMAP, and large pictures
// upright and turned ("Ob01MoB", "Ob01MoRB"), type 10. Every design is drawn in vector form at
// each size, so the small backs are as sharp as the large ones.
// Usage: falbrin-gen-card-backs OUTPUT_FOLDER
#include "resources/generators/artlib/card_frame.h"
#include "resources/generators/artlib/card_names.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/weekday_backs.h"

using namespace falbrin;
using namespace falbrin::art;

namespace {

constexpr int kBuiltinBackStyle = 0;

void MakeBacks(ResourceFolder& out, const QStringList&) {
    using table::CardSizeClass;
    int back = 1;
    for (const BackDesign& d : WeekdayBacks()) {
        const CardDrawing draw = [&d](QPainter& p, const QRectF& card) {
            DrawBackDesign(p, card, d);
        };
        const auto name = [&](bool rotated, CardSizeClass size) {
            return ResourceName(table::BackName(back, rotated, kBuiltinBackStyle, size, true));
        };
        out.savePng(kTypeBitmap, name(false, CardSizeClass::Small), MakeSmallCard(draw));
        out.savePng(kTypeBitmap, name(true, CardSizeClass::Small), MakeSmallCard(draw, true));
        out.savePng(kTypeRaw, name(false, CardSizeClass::Largest), MakeLargeCard(draw, kLargeCard));
        out.savePng(kTypeRaw, name(true, CardSizeClass::Largest),
                    MakeLargeCard(draw, kLargeCard, true));
        ++back;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeBacks);
}
