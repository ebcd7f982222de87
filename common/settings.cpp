#include "common/settings.h"

#include "common/scrambler.h"

namespace falbrin {

namespace {

// The service addresses, kept only in scrambled form: the boards and the usage counters of the
// companion service on this machine ("http://127.0.0.1:25680/board" and ".../usage").
constexpr std::string_view kTopTenAddressScrambled = "E5hBERoYIO2H9qmrM0kJ03ByWLBQhw0m8+jTPa";
constexpr std::string_view kStatsAddressScrambled = "E5hBERoYIO2H9qmrM0kJ03ByWLBQhwpLMGS0Vl";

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
