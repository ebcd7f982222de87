/*
 * Builds Qt fonts from a line height or a point size, mapping the asked family through
 * FamilyForInterface, and measures text with QFontMetrics. A ratio of line height to pixel size is
 * probed once per family and weight, then cached, and FontOfHeight divides by it to get the pixel
 * size Qt expects.
 */
#include "widgets/text_font.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "common/fonts.h"

namespace falbrin::widgets {

namespace {

constexpr int kProbePixels = 100;
constexpr double kScreenDpi = 96.0;
constexpr double kPointsPerInch = 72.0;

// The line height of a family per pixel of font size, measured once per family and weight.
double LinePerPixel(const QString& family, bool bold) {
    // Function-local cache keyed by family plus a weight marker, so bold and normal of one family
    // are measured apart.
    static QHash<QString, double> measured;
    const QString key = family + (bold ? QStringLiteral("|b") : QStringLiteral("|n"));
    const auto it = measured.constFind(key);
    if (it != measured.constEnd()) {
        return *it;
    }
    QFont probe(family);
    probe.setPixelSize(kProbePixels);
    probe.setBold(bold);
    const QFontMetricsF m(probe);
    // The ratio is floored at 0.5, which caps the pixel size at twice the asked height.
    const double ratio = std::max(0.5, (m.ascent() + m.descent()) / kProbePixels);
    measured.insert(key, ratio);
    return ratio;
}

}  // namespace

QFont FontOfHeight(const QString& asked, int height, bool bold) {
    const QString family = FamilyForInterface(asked);
    QFont font(family);
    font.setBold(bold);
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(height / LinePerPixel(family, bold)))));
    return font;
}

QFont FontOfPoints(const QString& family, int points, bool bold) {
    QFont font(FamilyForInterface(family));
    font.setBold(bold);
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(points * kScreenDpi / kPointsPerInch))));
    return font;
}

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

int TextHeight(const QFont& font) {
    return QFontMetrics(font).height();
}

}  // namespace falbrin::widgets
