// The flag picture of a country (14 x 12), cut from its continent's strip of the built-in
// pictures; the strips are read once and kept.
#pragma once

#include <QPixmap>
#include <string_view>

#include "records/countries.h"

namespace falbrin::records {

/// The flag of a place in the lists; a null picture when the strip is missing.
QPixmap CountryFlag(CountryPlace place);

/// The flag of a country code; the flag of "Unknown" for a code outside the lists.
QPixmap CountryFlag(std::string_view code);

}  // namespace falbrin::records
