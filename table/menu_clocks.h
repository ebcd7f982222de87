// The two panels of the menu screen at the large window sizes: the digital clock (hours and
// minutes with a colon that blinks once a second) and the counter display, which shows one of
// seven values of the web service with its icon, label and hint.
#pragma once

#include <QString>
#include <QTime>

#include "table/table_paint.h"

namespace falbrin::table {

/// The values the counter display shows, as the web service gave them.
struct CounterValues {
    bool answered = false;   ///< false: the service did not answer ("00" and NO CONNECT)
    long long iqCountA = 0;  ///< the two counts of the IQ percentage
    long long iqCountB = 0;
    long long games = 0;
    long long bestValue = 0;  ///< the best player's value of the mode's table
    QString bestName;         ///< empty: no best player
    long long zibs = 0;
    long long clubMembers = 0;
    bool signedIn = false;  ///< the account's balance is shown only while signed in
};

/// Draws the clock at a time of day; hidden below the factor 1.6.
void DrawMenuClock(widgets::TImage& image, const TablePaint& paint, const QTime& now);

/// Draws the counter display in mode 1..7 and sets its hint; hidden below the factor 1.6.
void DrawCounterDisplay(widgets::TImage& image, const TablePaint& paint, int mode,
                        const CounterValues& values);

/// The size of both panels.
inline constexpr int kMenuClockWidth = 115;
inline constexpr int kMenuClockHeight = 64;

}  // namespace falbrin::table
