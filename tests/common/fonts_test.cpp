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
         {Case{"Comic Sans MS", "Comic Neue"}, Case{"FixedSys", "Terminus (TTF)"},
          Case{"Courier New", "Liberation Mono"}, Case{"Arial", "Liberation Sans"}}) {
        const QFont font(QString::fromLatin1(c.asked));
        EXPECT_EQ(QFontInfo(font).family(), c.shown) << c.asked;
        EXPECT_TRUE(RendersAll(font, QStringLiteral("Falbrin Фальбрин"))) << c.asked;
        EXPECT_TRUE(RendersAll(font, QStringLiteral("法尔布林 ファルブリン 팔브린"))) << c.asked;
    }
}

// In a Cyrillic interface a casual text is drawn whole by the casual face with Cyrillic, instead
// of letters from one face and digits from another; other languages keep the Comic stand-in.
TEST(BundledFonts, CasualTextInACyrillicInterfaceComesFromOneFace) {
    RegisterBundledFonts(QStringLiteral(FALBRIN_FONT_DIR));
    const QString casual = QStringLiteral("Comic Sans MS");
    SetLanguageIndex(kRussian);
    const QString family = FamilyForInterface(casual);
    EXPECT_EQ(family, "Andika");
    const QFont font(family);
    EXPECT_EQ(QFontInfo(font).family(), "Andika");
    const QRawFont face = QRawFont::fromFont(font);
    for (const QChar c : QStringLiteral("Топ-10 Игрок 2026")) {
        EXPECT_TRUE(face.supportsCharacter(c)) << static_cast<int>(c.unicode());
    }
    EXPECT_EQ(FamilyForInterface(QStringLiteral("Arial")), "Arial");
    SetLanguageIndex(kEnglish);
    EXPECT_EQ(FamilyForInterface(casual), casual);
}

}  // namespace
}  // namespace falbrin
