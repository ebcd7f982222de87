// Cost of painting the owner-drawn button: a standard height (gradient middle), a free height
// (smoothly resampled caps) and the first painting of a new style and lightening (recolouring the
// three pictures). Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "widgets/button_pictures.h"
#include "widgets/zib_cards_button.h"

namespace {

using falbrin::widgets::TColorSB;
using falbrin::widgets::TZibCardsButton;

void PaintAt(benchmark::State& state, int height, bool nata) {
    TZibCardsButton button(QStringLiteral("Ok"));
    button.SetColorSB(TColorSB::DNavy);
    button.SetNata(nata);
    button.resize(120, height);
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        button.PaintButton(p, image.rect(), TZibCardsButton::Focused);
    }
}

void BM_PaintStandardHeight(benchmark::State& state) {
    PaintAt(state, 30, false);
}
void BM_PaintFreeHeight(benchmark::State& state) {
    PaintAt(state, 38, false);
}
void BM_PaintAlternativeLook(benchmark::State& state) {
    PaintAt(state, 45, true);
}

void BM_RecolourNewStyle(benchmark::State& state) {
    // Each percent is a new cache entry: the cost of recolouring a group's three pictures.
    int percent = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            falbrin::widgets::ButtonPicturesFor(TColorSB::DOrang, false, percent, 3));
        percent = percent % 100 + 1;
        if (percent == 1) {
            state.SkipWithError("ran out of uncached percents");
            break;
        }
    }
}

BENCHMARK(BM_PaintStandardHeight);
BENCHMARK(BM_PaintFreeHeight);
BENCHMARK(BM_PaintAlternativeLook);
BENCHMARK(BM_RecolourNewStyle)->Iterations(99);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
