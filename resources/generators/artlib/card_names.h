// Card picture names for the generators: the naming rules of the table (table/picture_names.h)
// with the names turned into Qt strings, so that the pictures are stored under exactly the names
// the window asks for.
#pragma once

#include "table/picture_names.h"

#include <QString>

#include <string_view>

namespace falbrin::art {

using table::kPictureRanks;
using table::PictureRank;

/// A resource name of the naming rules as a Qt string.
QString ResourceName(std::string_view name);

}  // namespace falbrin::art
