// Generator of the built-in table backgrounds: the green felt "FonG" (JPEG, 760 x 500, the
// design size), its large twin "FonGB" (JPEG, stretched to bigger windows), and "GIFBackGr"
// (PNG, type 10), the plain felt that deals recorded as GIF pictures are played on: flat
// colours keep the recording's palette small and its frames compact.
// Usage: falbrin-gen-table-background OUTPUT_FOLDER
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/table_textures.h"

#include <QPainter>

using namespace falbrin::art;

namespace {

constexpr int kDesignWidth = 760;
constexpr int kDesignHeight = 500;
// The large felt covers a full-HD screen's work area without enlarging.
constexpr int kLargeWidth = 1920;
constexpr int kLargeHeight = 1264;
constexpr int kJpegQuality = 92;

// Felt colour at the middle of the table: background colour 0, green.
const QColor kFelt = BackgroundColour(0);

QImage Felt(int width, int height) {
    return ColourTexture(MakeTextureField(Texture::Felt, width, height), kFelt);
}

// The recording background: one flat felt colour with a fine darker frame near the edge.
QImage PlainFelt() {
    const QColor felt = kFelt.darker(108);
    QImage plain(kDesignWidth, kDesignHeight, QImage::Format_RGB32);
    plain.fill(felt);
    QPainter p(&plain);
    p.setPen(QPen(felt.darker(125), 2));
    p.drawRect(QRect(6, 6, kDesignWidth - 13, kDesignHeight - 13));
    return plain;
}

void MakeBackgrounds(ResourceFolder& out, const QStringList&) {
    out.saveJpeg(QStringLiteral("FonG"), Felt(kDesignWidth, kDesignHeight), kJpegQuality);
    out.saveJpeg(QStringLiteral("FonGB"), Felt(kLargeWidth, kLargeHeight), kJpegQuality);
    out.savePng(kTypeRaw, QStringLiteral("GIFBackGr"), PlainFelt());
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeBackgrounds);
}
