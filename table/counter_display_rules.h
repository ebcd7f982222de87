// The menu screen's counter display: for each of its seven modes the digit pictures, the hint,
// the icon and the label; where the digits of a value stand and at which size; the IQ percentage;
// and how the hint says that the web service did not answer. Pure rules; the clock painter draws
// them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/colour_value.h"

namespace falbrin::table {

inline constexpr int kCounterModeCount = 7;
/// The mode of the account's balance, shown only while signed in (else the club count's mode).
inline constexpr int kZibsMode = 6;
inline constexpr int kClubMembersMode = 7;

struct CounterLook {
    std::string_view digitSet;  ///< digit pictures: this + "0".."9", the minus: this + "M"
    std::string_view hint;      ///< word-table key of the hint
    std::string_view icon;      ///< picture drawn at (10, 10) scaled to 16 x 16
    std::string_view label;     ///< text at (90, 10), size 8; empty for none
    ColourValue labelColour = 0;
    bool nameInHint = false;  ///< the hint goes on with the best player's name (or "No")
};
/// The look of mode 1..7 (out of range: mode 7).
CounterLook CounterLookFor(int mode);

/// The digits of a value of n characters (1..6): their x positions, and their size when they are
/// resized (width 0: drawn as stored).
struct DigitRow {
    int width = 0;
    int height = 0;
    std::vector<int> xs;
};
inline constexpr int kCounterDigitsMax = 6;
inline constexpr int kCounterDigitTop = 15;
DigitRow CounterDigitRow(int length);

/// The value a counter shows while the web service has not answered.
inline constexpr std::string_view kCounterNoValue = "00";

/// Mode 1's value: Nearest(100 * b / (a + b)), 0 when both are 0.
int IqPercent(long long a, long long b);

/// The hint of a mode when the web service did not answer: ": NO CONNECT" appended, " NO CONNECT"
/// for the club count, "NO CONNECT" straight after the best-player hints.
std::string NoConnectHint(int mode, const std::string& hint);

}  // namespace falbrin::table
