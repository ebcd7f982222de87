/*
 * Pure rules of the table's panels that turn a count, a time, a setting or a seed into what a
 * panel shows; no state is shared, so the calls can come in any order.
 */
#include "table/panel_rules.h"

#include <array>

#include "game/random_source.h"
#include "table/deck_styles.h"
#include "table/scaling.h"

namespace falbrin::table {

namespace {

constexpr int kCardsPerStockBack = 8;
constexpr int kMaxStockBacks = 6;
constexpr int kSeparatorFromMs = 500;
constexpr int kCounterModes = 7;
constexpr int kDayBackCount = 7;
constexpr int kOneBack = 7;
// Sunday = 1 .. Saturday = 7 -> back: Monday's back is 1, Sunday's 7.
constexpr std::array<int, 8> kBackByWeekday{0, 7, 1, 2, 3, 4, 5, 6};

}  // namespace

int StockBackCount(int remaining) {
    if (remaining <= 1) {
        return 0;
    }
    // Rounds up to whole backs of eight: 9 cards give (9+7)/8 = 2, and 100 give 13, which is
    // capped at 6.
    const int backs = (remaining + kCardsPerStockBack - 1) / kCardsPerStockBack;
    return backs > kMaxStockBacks ? kMaxStockBacks : backs;
}

std::string TopFieldText(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

ClockFace ClockFaceAt(int hour, int minute, int millisecond) {
    ClockFace face;
    // Hour 9 gives tens -1 and units 9, so no leading zero is drawn. The separator appears only
    // strictly past 500 ms.
    face.hourTens = hour / 10 == 0 ? -1 : hour / 10;
    face.hourUnits = hour % 10;
    face.minuteTens = minute / 10;
    face.minuteUnits = minute % 10;
    face.separator = millisecond > kSeparatorFromMs;
    return face;
}

CounterText GamesCounterText(long long games) {
    struct Unit {
        long long divisor;
        const char* letter;
    };
    constexpr std::array<Unit, 3> kUnits{{{1'000'000'000, "G"}, {1'000'000, "M"}, {1'000, "K"}}};
    // Units are tried largest first, so 2,500,000 gives "2" "M" and 1,500 gives "1" "K". Values of
    // 999 or less, and negatives, stay whole with no unit.
    if (games > 999) {
        for (const Unit& u : kUnits) {
            if (games >= u.divisor) {
                return {std::to_string(games / u.divisor), u.letter};
            }
        }
    }
    return {std::to_string(games), ""};
}

int CounterModeForMinute(int minute) {
    // Minute 6 gives mode 7 and minute 7 wraps to 1.
    return minute % kCounterModes + 1;
}

int DayBack(int weekday, bool oneBack) {
    // A weekday out of 1..7 also falls back to back 7, so the table is read only at indexes 1..7.
    if (oneBack || weekday < 1 || weekday > kDayBackCount) {
        return kOneBack;
    }
    return kBackByWeekday[weekday];
}

int WeekdayOfIsoDay(int isoDay) {
    // ISO Sunday 7 gives 7 % 7 + 1 = 1, and Monday 1 gives 2.
    return isoDay % kDayBackCount + 1;
}

int ChooseBack(int weekday, bool oneBack, int backStyle, std::uint64_t clockSeed) {
    if (IsRandomBackStyle(backStyle)) {
        std::mt19937_64 engine(clockSeed);
        return game::UniformBelow(engine, BackCountOf(backStyle)) + 1;
    }
    return DayBack(weekday, oneBack);
}

}  // namespace falbrin::table
