// The title the aristocratic look writes across its band: the window's title word (in capitals
// where the row says so), in the small font at the row's nominal height (or in the band's own
// font), at the row's top. Heights are line heights, as every text of the program reads them
// (table/text_font.h). A title wider than the band at that height is written smaller, just small
// enough to fit, and moved down to keep its middle where it was; titles that fit keep the row's
// height exactly.
#pragma once

#include <QFont>
#include <QString>

#include "common/settings.h"
#include "widgets/window_designs.h"

namespace falbrin::widgets {

/// The smallest line height a title is reduced to.
inline constexpr int kSmallestTitleHeight = 12;
/// Line height of the band's own font (the bands that do not take the small font).
inline constexpr int kBandOwnFontHeight = 26;

struct BandTitle {
    QString text;
    QFont font;
    int height = 0;  ///< the line height the font was made for
    int top = 0;
};

/// The title of a row in the interface language, fitted to the band's width.
BandTitle FitBandTitle(const WindowDesignRow& row, const Settings& settings);
/// The same for a given title text.
BandTitle FitBandTitle(const WindowDesignRow& row, const Settings& settings, const QString& text);

}  // namespace falbrin::widgets
