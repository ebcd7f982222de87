/*
 * Cuts a country's flag out of its continent's picture strip, where the flag at index n starts at
 * x = n * kFlagWidth. Strips are loaded on first request and cached per continent. A strip that
 * fails to load stays null and is read again on the next request.
 */
#include "records/country_flags.h"

#include <array>

#include "records/country_flag_size.h"
#include "widgets/png_resource.h"

namespace falbrin::records {

namespace {

const QImage& Strip(int continent) {
    static std::array<QImage, kContinentCount> strips;
    QImage& strip = strips[static_cast<std::size_t>(continent - 1)];
    if (strip.isNull()) {
        strip = widgets::ReadPngResource(QString::fromStdString(FlagStripName(continent)));
    }
    return strip;
}

}  // namespace

QPixmap CountryFlag(CountryPlace place) {
    if (place.continent < 1 || place.continent > kContinentCount || place.index < 0) {
        return {};
    }
    const QImage& strip = Strip(place.continent);
    const QRect cell(place.index * kFlagWidth, 0, kFlagWidth, kFlagHeight);
    // A null strip, or one too narrow for the index, gives an empty pixmap instead of a partial
    // cut.
    if (!strip.rect().contains(cell)) {
        return {};
    }
    return QPixmap::fromImage(strip.copy(cell));
}

QPixmap CountryFlag(std::string_view code) {
    return CountryFlag(ReadCountryCode(code).value_or(CountryPlace{1, 0}));
}

}  // namespace falbrin::records
