// Encoding figures of the GIF writer on real tables: a whole 760 x 500 table as the first frame
// of a recording, and the next frame where one card has moved (only the changed rectangle is
// encoded), with the bytes each adds to the file; and the colour reduction of a whole table
// alone. The tables are the reviewed screenshots of the repository.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "table/gif_encoder.h"

namespace {

const QImage& Table() {
    static const QImage table =
        QImage(QStringLiteral(FALBRIN_SOURCE_DIR "/docs/screenshots/table-size1.png"))
            .convertToFormat(QImage::Format_RGB32);
    return table;
}

// The table with a card of another screenshot laid over the trick area.
const QImage& TableWithACardMoved() {
    static const QImage moved = [] {
        QImage picture = Table().copy();
        const QImage other =
            QImage(QStringLiteral(FALBRIN_SOURCE_DIR "/docs/screenshots/table-flight.png"))
                .convertToFormat(QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.drawImage(QPoint(300, 200), other, QRect(170, 385, 71, 96));
        return picture;
    }();
    return moved;
}

falbrin::PixelBlock Block(const QImage& picture) {
    return {reinterpret_cast<const falbrin::PixelColour*>(picture.constBits()), picture.width(),
            picture.height(),
            static_cast<int>(picture.bytesPerLine() / sizeof(falbrin::PixelColour))};
}

void BM_ReduceColoursOfATable(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(falbrin::ReduceColours(Block(Table())));
    }
}
BENCHMARK(BM_ReduceColoursOfATable)->Unit(benchmark::kMillisecond);

void BM_FirstFrame(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        falbrin::AnimatedGifEncoder encoder(Table().width(), Table().height());
        encoder.AddFrame(Block(Table()), 1000);
        bytes = encoder.Size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

void BM_FrameWithACardMoved(benchmark::State& state) {
    falbrin::AnimatedGifEncoder encoder(Table().width(), Table().height());
    encoder.AddFrame(Block(Table()), 1000);
    const QImage* pictures[] = {&TableWithACardMoved(), &Table()};
    std::size_t n = 0;
    const std::size_t before = encoder.Size();
    for (auto _ : state) {
        encoder.AddFrame(Block(*pictures[n++ % 2]), 1000);
    }
    state.counters["bytes"] = static_cast<double>(encoder.Size() - before) / n;
}
BENCHMARK(BM_FrameWithACardMoved)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
