// Small rules of the table's panels that do not need a picture to be tested: the pile of backs
// on the stock, how the score board writes its numbers, which
// digits the menu clock shows, how the counter display shortens large numbers, and which card back
// a deal uses.
#pragma once

#include <cstdint>
#include <string>

namespace falbrin::table {

/// Number of turned backs drawn on the stock for the cards not yet dealt (trump included):
/// none for 0 or 1, then one per eight cards, six at most.
int StockBackCount(int remaining);

/// The top field's text: a leading "+" for positive numbers.
std::string TopFieldText(int value);

/// The digits the menu clock draws for a time of day.
struct ClockFace {
    int hourTens = -1;  ///< -1: not drawn (a leading zero)
    int hourUnits = 0;
    int minuteTens = 0;
    int minuteUnits = 0;
    bool separator = false;  ///< the blinking colon, shown past 500 ms of each second
};
ClockFace ClockFaceAt(int hour, int minute, int millisecond);

/// The counter display's text for a number of games: above 999 divided by a thousand, a million
/// or a billion (truncated) with the unit letter "K", "M" or "G".
struct CounterText {
    std::string digits;
    std::string unit;
};
CounterText GamesCounterText(long long games);

/// The counter display mode shown in a minute of the hour (1..7).
int CounterModeForMinute(int minute);

/// The day's card back 1..7 by weekday (Sunday = 1 .. Saturday = 7), or back 7 every day.
int DayBack(int weekday, bool oneBack);
/// The weekday Sunday = 1 .. Saturday = 7 of an ISO weekday Monday = 1 .. Sunday = 7.
int WeekdayOfIsoDay(int isoDay);
/// The back of a deal: the day's back (back 7 with oneBack); for the random back styles one of
/// 1..10 drawn by a generator seeded with clockSeed.
int ChooseBack(int weekday, bool oneBack, int backStyle, std::uint64_t clockSeed);

}  // namespace falbrin::table
