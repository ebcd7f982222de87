#include "table/band_title.h"

#include <QFontMetrics>

#include "common/qt_text.h"
#include "table/settings_fonts.h"

namespace falbrin::table {

BandTitle FitBandTitle(const WindowDesignRow& row, const records::Settings& settings) {
    QString text = qText(row.titleKey);
    return FitBandTitle(row, settings, row.titleCapitals ? text.toUpper() : text);
}

BandTitle FitBandTitle(const WindowDesignRow& row, const records::Settings& settings,
                       const QString& text) {
    BandTitle title{text, {}, row.titleTop};
    if (row.titleHeight == kBandOwnFont) {
        title.font = QFont(QStringLiteral("Arial"));
        title.font.setPixelSize(kBandOwnFontPixels);
        title.font.setBold(true);
    } else {
        title.font = FontForRole(settings, FontRole::Small, row.titleHeight, true);
    }
    // 1. The height the row asks for; 2. while the title is wider than the band, one pixel
    // smaller; 3. the top moves down by half of what the height lost.
    const int width = BandSize(row.band).width;
    const int asked = title.font.pixelSize();
    int pixels = asked;
    while (pixels > kSmallestTitlePixels &&
           QFontMetrics(title.font).horizontalAdvance(title.text) > width) {
        title.font.setPixelSize(--pixels);
    }
    title.top += (asked - pixels) / 2;
    return title;
}

}  // namespace falbrin::table
