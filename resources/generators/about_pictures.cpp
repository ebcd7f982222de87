// Generator of the about window's title pictures, the program's own: the game's name in gold
// lettering between two small suit fans, one picture "AboutCap" + language suffix per language
// that has pictures of its own, lettered with the delivered fonts.
// Usage: falbrin-gen-about-pictures FONT_FILE... OUTPUT_FOLDER
#include <QPainter>

#include "common/word_table.h"
#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/lettering.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/suit_shapes.h"

namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 70;
constexpr int kSuffixLanguages = 8;
constexpr double kSuit = 18;

QImage Cap(int language) {
    QImage picture = falbrin::art::TransparentImage(kWidth, kHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // 1. Two suits at each end.
    for (int i = 0; i < 4; ++i) {
        const auto suit = falbrin::game::kSuitOrder[static_cast<std::size_t>(i)];
        const double x = i < 2 ? 14 + i * (kSuit + 4) : kWidth - 14 - (4 - i) * (kSuit + 4) + 4;
        p.fillPath(falbrin::art::SuitPath(suit, QRectF(x, (kHeight - kSuit) / 2, kSuit, kSuit)),
                   falbrin::art::SuitColour(suit));
    }
    // 2. The game's name.
    const QString name = QString::fromStdString(falbrin::Words().text("Falbrin", language));
    falbrin::art::DrawGoldLettering(p, name, QRectF(70, 12, kWidth - 140, kHeight - 24), language);
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& out, const QStringList& fonts) {
            falbrin::art::RegisterFontFiles(fonts);
            for (int language = 0; language < kSuffixLanguages; ++language) {
                const std::string_view suffix = falbrin::LanguageSuffix(language);
                out.savePng(
                    falbrin::art::kTypeRaw,
                    QStringLiteral("AboutCap") +
                        QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size())),
                    Cap(language));
            }
        });
}
