#include "common/fonts.h"

#include "common/word_table.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace falbrin {
namespace {

// True when every character of text gets a real glyph (not the missing-glyph box) in font.
bool RendersAll(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 index : run.glyphIndexes()) {
            if (index == 0) {
                return false;
            }
            ++glyphs;
        }
    }
    return glyphs > 0;
}

TEST(BundledFonts, StandInForTheWindowsFamiliesAndRenderCjk) {
    EXPECT_EQ(RegisterBundledFonts(QStringLiteral(FALBRIN_FONT_DIR)), 18);
    EXPECT_EQ(CjkFallbackFamily(), "WenQuanYi Micro Hei");
    struct Case {
        const char* asked;
        const char* shown;
    };
    for (const Case& c :
         {Case{"Comic Sans MS", "Andika"}, Case{"FixedSys", "Terminus (TTF)"},
          Case{"Courier New", "Liberation Mono"}, Case{"Arial", "Liberation Sans"}}) {
        const QFont font(QString::fromLatin1(c.asked));
        EXPECT_EQ(QFontInfo(font).family(), c.shown) << c.asked;
        EXPECT_TRUE(RendersAll(font, QStringLiteral("Falbrin Фальбрин"))) << c.asked;
        EXPECT_TRUE(RendersAll(font, QStringLiteral("法尔布林 ファルブリン 팔브린"))) << c.asked;
    }
}

// A casual text is drawn whole by the casual face with Cyrillic, in every interface language: a
// Cyrillic city in a German window is in the face of the letters around it, and a Russian text's
// digits are not from another face.
TEST(BundledFonts, CasualTextComesFromOneFaceInEveryLanguage) {
    RegisterBundledFonts(QStringLiteral(FALBRIN_FONT_DIR));
    const QString casual = QStringLiteral("Comic Sans MS");
    for (const int language : {kRussian, kEnglish, kGerman}) {
        SetLanguageIndex(language);
        const QString family = FamilyForInterface(casual);
        EXPECT_EQ(family, "Andika") << language;
        const QFont font(family);
        EXPECT_EQ(QFontInfo(font).family(), "Andika") << language;
        const QRawFont face = QRawFont::fromFont(font);
        for (const QChar c : QStringLiteral("Топ-10 Игрок 2026 Stadt: Тверь Größe")) {
            EXPECT_TRUE(face.supportsCharacter(c)) << static_cast<int>(c.unicode());
        }
        EXPECT_EQ(FamilyForInterface(QStringLiteral("Arial")), "Arial");
    }
    SetLanguageIndex(kEnglish);
}

}  // namespace
}  // namespace falbrin
