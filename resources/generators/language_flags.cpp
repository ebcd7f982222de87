// Generator of the language flags of the options window: for each interface language its
// country's flag, drawn from the public-domain SVG flags of Debian's iso-flags-svg package,
// waving from a wooden pole on a transparent picture of the flag control's size.
// Usage: falbrin-gen-language-flags SVG_FILE... OUTPUT_FOLDER (one SVG per language, in the
// order of the languages)
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "common/word_table.h"
#include "resources/generators/artlib/resource_folder.h"
#include "table/flag_pictures.h"

namespace {

using namespace falbrin::table;

/// Supersampling of the cloth before it is waved and scaled down.
constexpr int kOversample = 4;
/// The wave: its height in pixels, how many waves span the cloth, and how much its slopes
/// darken and lighten the cloth.
constexpr double kWaveHeight = 2.2;
constexpr double kWaves = 1.25;
constexpr double kShading = 0.28;
/// The pole: its left edge, width and the knob on its top.
constexpr double kPoleLeft = 2.5;
constexpr double kPoleWidth = 4.0;
constexpr double kKnobRadius = 3.2;

/// The flat cloth at kOversample times its size.
QImage Cloth(QSvgRenderer& svg) {
    QImage cloth(kFlagClothWidth * kOversample, kFlagClothHeight * kOversample,
                 QImage::Format_ARGB32_Premultiplied);
    cloth.fill(Qt::transparent);
    QPainter p(&cloth);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(cloth.rect()));
    return cloth;
}

/// Offset and light of the cloth's column at fraction t (0 at the pole, 1 at the free end):
/// the wave grows from the pole outwards.
double WaveOffset(double t) {
    return kWaveHeight * t * std::sin(2 * std::numbers::pi * kWaves * t);
}
double WaveLight(double t) {
    return 1.0 + kShading * t * std::cos(2 * std::numbers::pi * kWaves * t);
}

QImage WavedFlag(const QImage& cloth) {
    QImage flag(kFlagPictureWidth, kFlagPictureHeight, QImage::Format_ARGB32_Premultiplied);
    flag.fill(Qt::transparent);
    QPainter p(&flag);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // 1. The pole, shaded round, with a gold knob on its top.
    QLinearGradient wood(kPoleLeft, 0, kPoleLeft + kPoleWidth, 0);
    wood.setColorAt(0, QColor(92, 58, 30));
    wood.setColorAt(0.45, QColor(176, 124, 72));
    wood.setColorAt(1, QColor(78, 48, 24));
    p.fillRect(QRectF(kPoleLeft, kKnobRadius, kPoleWidth, kFlagPictureHeight - kKnobRadius), wood);
    QRadialGradient gold(QPointF(kPoleLeft + kPoleWidth / 2 - 1, kKnobRadius - 1),
                         kKnobRadius * 1.4);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(1, QColor(170, 120, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(QPointF(kPoleLeft + kPoleWidth / 2, kKnobRadius), kKnobRadius, kKnobRadius);
    // 2. The cloth, one thin column at a time, shifted by the wave and lit by its slope.
    const int columns = cloth.width();
    for (int c = 0; c < columns; ++c) {
        const double t = static_cast<double>(c) / columns;
        QImage column = cloth.copy(c, 0, 1, cloth.height());
        QPainter shade(&column);
        const double light = WaveLight(t);
        shade.setCompositionMode(light >= 1 ? QPainter::CompositionMode_Screen
                                            : QPainter::CompositionMode_Multiply);
        const int level =
            light >= 1 ? static_cast<int>((light - 1) * 255) : static_cast<int>(light * 255);
        shade.fillRect(column.rect(), QColor(level, level, level));
        shade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        shade.drawImage(0, 0, cloth.copy(c, 0, 1, cloth.height()));
        shade.end();
        const QRectF target(kFlagClothLeft + static_cast<double>(c) / kOversample,
                            kFlagClothTop + WaveOffset(t), 1.0 / kOversample + 0.05,
                            kFlagClothHeight);
        p.drawImage(target, column);
    }
    // 3. A thin dark edge along the cloth's free end and the two ties on the pole.
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    p.drawLine(QPointF(kFlagClothLeft + kFlagClothWidth, kFlagClothTop + WaveOffset(1)),
               QPointF(kFlagClothLeft + kFlagClothWidth,
                       kFlagClothTop + WaveOffset(1) + kFlagClothHeight));
    p.setPen(QPen(QColor(235, 235, 235), 1.2));
    for (const double y : {kFlagClothTop + 2.0, kFlagClothTop + kFlagClothHeight - 2.0}) {
        p.drawLine(QPointF(kPoleLeft - 0.5, y), QPointF(kFlagClothLeft + 0.5, y));
    }
    return flag;
}

void MakeFlags(falbrin::art::ResourceFolder& out, const QStringList& inputs) {
    // The inputs are the flags' SVG files in language order.
    for (int language = 0; language < falbrin::kLanguageCount; ++language) {
        const QString& file = inputs.value(language);
        QSvgRenderer svg(file);
        if (!svg.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
            continue;
        }
        out.savePng(falbrin::art::kTypeRaw,
                    QString::fromStdString(falbrin::LanguageFlagName(language)),
                    WavedFlag(Cloth(svg)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(argc, argv, MakeFlags);
}
