// The seven backs of the built-in back style, one per weekday (Monday to Sunday as backs 1..7):
// the program carries them small and large, and the card library carries them narrow.
#pragma once

#include "resources/generators/artlib/back_designs.h"

#include <array>

namespace falbrin::art {

/// The designs of backs 1..7 of the built-in back style.
const std::array<BackDesign, 7>& WeekdayBacks();

}  // namespace falbrin::art
