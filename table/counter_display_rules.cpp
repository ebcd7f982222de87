/*
 * Looks up a counter mode's look and a value's digit layout in fixed tables, clamping out-of-range
 * inputs, and builds the IQ percentage and the no-connect hint from them.
 */
#include "table/counter_display_rules.h"

#include <array>

#include "table/scaling.h"

namespace falbrin::table {

namespace {

constexpr ColourValue kRed = 255;
constexpr ColourValue kAqua = 16776960;

constexpr std::array<CounterLook, kCounterModeCount> kLooks{{
    {"GRClock", "Dynamic IQ for Windows (percent)", "Windows", "IQ", kRed, false},
    {"GAClock", "Games played with PC", "Windows", "D", kAqua, false},
    {"GGClock", "Best Windows Player: ", "Windows", "", 0, true},
    {"GYClock", "Best Android Player: ", "Android", "", 0, true},
    {"GVClock", "The best player of games from under the account: ", "Account48", "", 0, true},
    {"GLClock", "Zibs", "GZibs128", "", 0, false},
    {"GNClock", "Club members: ", "Account48", "", 0, false},
}};

// Indexed by character count minus one: up to three characters keep the stored digit size (width
// 0); from four on, the digits shrink and move closer together, so six characters fit as well.
const std::array<DigitRow, kCounterDigitsMax> kRows{{
    {0, 0, {50}},
    {0, 0, {38, 58}},
    {0, 0, {29, 49, 69}},
    {15, 40, {27, 42, 57, 72}},
    {12, 40, {28, 40, 52, 64, 76}},
    {9, 40, {15, 24, 33, 42, 51, 60}},
}};

constexpr double kPercent = 100.0;
constexpr std::string_view kNoConnect = "NO CONNECT";

}  // namespace

CounterLook CounterLookFor(int mode) {
    if (mode < 1 || mode > kCounterModeCount) {
        // Any mode outside 1..7, including 0 or negative values, shows the club count's look.
        mode = kClubMembersMode;
    }
    return kLooks[static_cast<std::size_t>(mode - 1)];
}

DigitRow CounterDigitRow(int length) {
    if (length < 1) {
        // No characters means no positions, so nothing is drawn.
        return {};
    }
    if (length > kCounterDigitsMax) {
        length = kCounterDigitsMax;
    }
    return kRows[static_cast<std::size_t>(length - 1)];
}

int IqPercent(long long a, long long b) {
    if (a + b == 0) {
        return 0;
    }
    // For example, a = 3 and b = 1 gives 100 * 1 / 4 = 25.
    return Nearest(kPercent * static_cast<double>(b) / static_cast<double>(a + b));
}

std::string NoConnectHint(int mode, const std::string& hint) {
    // Best-player modes are checked first, so their hint is joined with no separator.
    if (CounterLookFor(mode).nameInHint) {
        return hint + std::string(kNoConnect);
    }
    if (mode == kClubMembersMode) {
        return hint + " " + std::string(kNoConnect);
    }
    return hint + ": " + std::string(kNoConnect);
}

}  // namespace falbrin::table
