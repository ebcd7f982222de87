// The country flag pictures: their size, and the resource that holds a continent's flags as one
// strip of pictures side by side in the order of the continent's list (records/countries.h).
#pragma once

#include <string>

namespace falbrin::records {

inline constexpr int kFlagWidth = 14;
inline constexpr int kFlagHeight = 12;

/// The resource name of a continent's strip: "GFlags1" to "GFlags6".
inline std::string FlagStripName(int continent) {
    return "GFlags" + std::to_string(continent);
}

}  // namespace falbrin::records
