#include "common/settings.h"

#include "common/scrambler.h"

namespace falbrin {

namespace {

// The service addresses, kept only in scrambled form.
constexpr std::string_view kTopTenAddressScrambled =
    "E5hBERoYIicigZcuT5M5QwpEmKYHL+Zd1T3iW+XaaHI8TljqqtaT0tPoD*";
constexpr std::string_view kStatsAddressScrambled =
    "E5hBERoYIicigZcuT5M5QwpEmKYHL+Zd1T3iW+X*A48i2mOQpRdqlL1mS*";

}  // namespace

std::string_view BuiltInTopTenAddressScrambled() {
    return kTopTenAddressScrambled;
}

std::string_view BuiltInStatsAddressScrambled() {
    return kStatsAddressScrambled;
}

std::string BuiltInTopTenAddress() {
    return Unscramble(kTopTenAddressScrambled).value_or(std::string());
}

std::string BuiltInStatsAddress() {
    return Unscramble(kStatsAddressScrambled).value_or(std::string());
}

}  // namespace falbrin
