#include "resources/generators/artlib/lettering.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

#include "common/word_table.h"
#include "resources/generators/artlib/fitted.h"

namespace falbrin::art {

namespace {

const QString kLatinFamily = QStringLiteral("Liberation Sans");
const QString kCjkFamily = QStringLiteral("WenQuanYi Micro Hei");
/// Pixel size the outlines are made at before they are fitted.
constexpr int kOutlinePixels = 100;
/// Width of the stroke that thickens CJK letters.
constexpr double kCjkBoldStroke = 0.8;

bool IsCjk(int language) {
    return language == kChinese || language == kJapanese || language == kKorean;
}

/// The outline fitted to the box, but never taller than the box's height allows for a single
/// line of capitals and never wider than the box.
QPainterPath Outline(const QString& text, const QRectF& box, int language) {
    return FittedText(text, LetteringFont(language, kOutlinePixels), box);
}

}  // namespace

void RegisterFontFiles(const QStringList& files) {
    for (const QString& file : files) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
            std::fprintf(stderr, "cannot read the font %s\n", qPrintable(file));
            std::exit(EXIT_FAILURE);
        }
    }
}

QFont LetteringFont(int language, int pixelSize, bool italic) {
    QFont font(IsCjk(language) ? kCjkFamily : kLatinFamily);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(italic && !IsCjk(language));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void DrawGoldLettering(QPainter& p, const QString& text, const QRectF& box, int language) {
    const QPainterPath path = Outline(text, box, language);
    const QRectF bounds = path.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // 1. A soft dark glow, wider pens first.
    for (const auto& [width, alpha] : {std::pair{7.0, 50}, {5.0, 80}, {3.5, 140}}) {
        p.strokePath(path, QPen(QColor(30, 0, 25, alpha), width, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
    }
    // 2. Gold from light at the top to deep amber at the bottom.
    QLinearGradient gold(0, bounds.top(), 0, bounds.bottom());
    gold.setColorAt(0.0, QColor(255, 246, 190));
    gold.setColorAt(0.45, QColor(246, 200, 70));
    gold.setColorAt(0.55, QColor(222, 160, 30));
    gold.setColorAt(1.0, QColor(160, 96, 18));
    p.fillPath(path, gold);
    // 3. A thin dark edge.
    p.strokePath(path, QPen(QColor(70, 30, 10), 0.8));
    p.restore();
}

void DrawEngravedLettering(QPainter& p, const QString& text, const QRectF& box, int language,
                           const QColor& colour) {
    const QPainterPath path = Outline(text, box, language);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path.translated(0, 1), QColor(255, 255, 255, 200));
    p.fillPath(path, colour);
    if (IsCjk(language)) {
        // The CJK font has no bold face: a thin stroke of the same colour stands in for it.
        p.strokePath(path, QPen(colour, kCjkBoldStroke));
    }
    p.restore();
}

}  // namespace falbrin::art
