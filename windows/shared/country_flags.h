// The flag picture of a country (14 x 12), cut from its continent's strip of the built-in
// pictures (the strips are read once and kept), and the continent and country lists of the
// windows' drop-down boxes, named in the interface language (Russian names in Russian, English
// in every other language).
#pragma once

#include <QComboBox>
#include <QPixmap>
#include <string_view>

#include "records/countries.h"

namespace falbrin::records {

/// The flag of a place in the lists; a null picture when the strip is missing.
QPixmap CountryFlag(CountryPlace place);

/// The flag of a country code; the flag of "Unknown" for a code outside the lists.
QPixmap CountryFlag(std::string_view code);

/// Fills a box with the six continents.
void ListContinents(QComboBox& box);

/// Fills a box with the countries of a continent (1 to 6), each with its flag.
void ListCountries(QComboBox& box, int continent);

}  // namespace falbrin::records
