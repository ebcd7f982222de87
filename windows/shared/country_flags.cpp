/*
 * Cuts country flags out of per-continent picture strips and fills combo boxes with continent and
 * country names in the interface language. Each strip is read lazily and kept in a static array
 * for the program's life. ListCountries relies on a country's position in its continent's list
 * being its cell in the strip.
 */
#include "windows/shared/country_flags.h"

#include <array>

#include "common/qt_text.h"
#include "common/word_table.h"
#include "widgets/png_resource.h"
#include "windows/shared/country_flag_size.h"

namespace falbrin::records {

namespace {

const QImage& Strip(int continent) {
    static std::array<QImage, kContinentCount> strips;
    QImage& strip = strips[static_cast<std::size_t>(continent - 1)];
    // A strip that failed to read stays null and is read again on the next call.
    if (strip.isNull()) {
        strip = widgets::ReadPngResource(QString::fromStdString(FlagStripName(continent)));
    }
    return strip;
}

// The name in the interface language: the list's own Russian name, otherwise the word table's
// row of the English name (resources/words/74-countries.tsv).
QString InInterface(std::string_view english, std::string_view russian) {
    if (LanguageIndex() == kRussian) {
        return QString::fromUtf8(russian.data(), static_cast<qsizetype>(russian.size()));
    }
    return qText(english);
}

}  // namespace

QPixmap CountryFlag(CountryPlace place) {
    if (place.continent < 1 || place.continent > kContinentCount || place.index < 0) {
        return {};
    }
    const QImage& strip = Strip(place.continent);
    // Cell i starts at x = i * 14; for example, index 3 covers x 42 to 55. An index past the
    // strip's width yields a null picture.
    const QRect cell(place.index * kFlagWidth, 0, kFlagWidth, kFlagHeight);
    if (!strip.rect().contains(cell)) {
        return {};
    }
    return QPixmap::fromImage(strip.copy(cell));
}

QPixmap CountryFlag(std::string_view code) {
    // A code that cannot be read falls back to the first cell of continent 1.
    return CountryFlag(ReadCountryCode(code).value_or(CountryPlace{1, 0}));
}

void ListContinents(QComboBox& box) {
    box.clear();
    for (int continent = 1; continent <= kContinentCount; ++continent) {
        const Continent& names = ContinentNames(continent);
        box.addItem(InInterface(names.english, names.russian));
    }
}

void ListCountries(QComboBox& box, int continent) {
    box.clear();
    box.setIconSize(QSize(kFlagWidth, kFlagHeight));
    for (const Country& country : ContinentCountries(continent)) {
        const int index = box.count();
        box.addItem(QIcon(CountryFlag(CountryPlace{continent, index})),
                    InInterface(country.english, country.russian));
    }
}

}  // namespace falbrin::records
