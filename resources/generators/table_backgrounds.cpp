// Generator of the table backgrounds of the background library and of the second window
// design. "library": backgrounds 1..10, each a texture (baize, felt, wood, marble, silk,
// leather, linen, velvet, paper, damask) in the seven colours, "Fon01Gr" at the design size
// 760 x 500 and "Fon01GrB" at 1520 x 1000 for larger windows; the felt in green is the
// program's own "FonG" and is left out. "design": "BGLilu", a lilac damask for the second
// design, 760 x 500. All are JPEG pictures.
// Usage: falbrin-gen-table-backgrounds library|design OUTPUT_FOLDER
#include "resources/generators/artlib/card_names.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/table_textures.h"
#include "table/picture_libraries.h"
#include "table/scaling.h"

#include <QElapsedTimer>

#include <cstdio>

using namespace falbrin;
using namespace falbrin::art;

namespace {

// The large pictures fit the largest fixed window size; the table stretches them further.
constexpr int kLargeWidth = 1520;
constexpr int kLargeHeight = 1000;
constexpr int kJpegQuality = 82;
constexpr int kLargeWindowSize = 5;
const QColor kLilac(176, 140, 206);

void MakeLibrary(ResourceFolder& out) {
    QElapsedTimer clock;
    clock.start();
    for (int index = 1; index <= table::kBackgroundCount; ++index) {
        const Texture texture = kTextures[static_cast<std::size_t>(index - 1)];
        for (const bool large : {false, true}) {
            // 1. The texture's brightness once, then coloured seven times.
            const TextureField field =
                large ? MakeTextureField(texture, kLargeWidth, kLargeHeight)
                      : MakeTextureField(texture, table::kDesignWidth, table::kDesignHeight);
            for (int colour = 0; colour < table::kBackgroundColourCount; ++colour) {
                if (table::BackgroundSourceFor(false, index, colour) !=
                    table::BackgroundSource::BackgroundLibrary) {
                    continue;
                }
                const int windowSize = large ? kLargeWindowSize : 1;
                out.saveJpeg(ResourceName(table::BackgroundName(index, colour, windowSize)),
                             ColourTexture(field, BackgroundColour(colour)), kJpegQuality);
            }
        }
    }
    std::printf("table backgrounds in %.1f s\n", clock.elapsed() / 1000.0);
}

void MakeBackgrounds(ResourceFolder& out, const QStringList& inputs) {
    const QString what = inputs.value(0);
    if (what == QStringLiteral("library")) {
        MakeLibrary(out);
    } else if (what == QStringLiteral("design")) {
        const TextureField field =
            MakeTextureField(Texture::Damask, table::kDesignWidth, table::kDesignHeight);
        out.saveJpeg(ResourceName(table::kDesignOneBackgroundName), ColourTexture(field, kLilac),
                     kJpegQuality);
    } else {
        std::fprintf(stderr, "usage: library|design OUTPUT_FOLDER\n");
        out.saveJpeg(QStringLiteral("none"), QImage(), kJpegQuality);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeBackgrounds);
}
