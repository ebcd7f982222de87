#include "widgets/band_title.h"

#include <QFontMetrics>

#include "common/qt_text.h"
#include "widgets/font_roles.h"
#include "widgets/text_font.h"

namespace falbrin::widgets {

namespace {

// The band's own font.
constexpr char kBandOwnFamily[] = "Arial";

}  // namespace

BandTitle FitBandTitle(const WindowDesignRow& row, const Settings& settings) {
    QString text = qText(row.titleKey);
    return FitBandTitle(row, settings, row.titleCapitals ? text.toUpper() : text);
}

BandTitle FitBandTitle(const WindowDesignRow& row, const Settings& settings, const QString& text) {
    BandTitle title{text, {}, 0, row.titleTop};
    const bool ownFont = row.titleHeight == kBandOwnFont;
    const QString family =
        ownFont ? QString::fromLatin1(kBandOwnFamily) : QString::fromStdString(settings.fontSmall);
    const int asked =
        ownFont ? kBandOwnFontHeight : FontHeight(row.titleHeight, settings.scaleSmall);
    // 1. The height the row asks for; 2. while the title is wider than the band, one pixel
    // lower; 3. the top moves down by half of what the height lost.
    const int width = BandSize(row.band).width;
    title.height = asked;
    title.font = FontOfHeight(family, title.height, true);
    while (title.height > kSmallestTitleHeight &&
           QFontMetrics(title.font).horizontalAdvance(title.text) > width) {
        title.font = FontOfHeight(family, --title.height, true);
    }
    title.top += (asked - title.height) / 2;
    return title;
}

}  // namespace falbrin::widgets
