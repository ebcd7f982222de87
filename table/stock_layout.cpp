/*
 * Computes where each part of the stock area goes. The count left is kStockPastLast minus the
 * position. Window size 1 keeps the plates at their design coordinates, while the other sizes
 * scale every coordinate with ScaledLength. StockCardPoint uses the same trump and back constants,
 * so flights start and end on the drawn parts.
 */
#include "table/stock_layout.h"

#include <array>

#include "table/panel_rules.h"

namespace falbrin::table {

namespace {

// Design positions of the stock's parts.
constexpr Point kCounterPlate{20, 1};
constexpr int kCounterPlateWidth = 58;
constexpr int kCounterPlateHeight = 25;
constexpr int kTrumpX = 12;
constexpr int kTrumpY = 70;
// Tops of the turned backs, bottom one first, each 3 design pixels above the last. Only the first
// StockBackCount(remaining) of them are used.
constexpr std::array<int, 6> kBackTops{45, 42, 39, 36, 33, 30};
constexpr int kCounterLeft = 20;
constexpr int kCounterRight = 79;
constexpr int kSmallCounterTop = 4;
constexpr Point kEmptyPlate{20, 54};
constexpr int kEmptyPlateSize = 60;
constexpr Point kSmallSymbol{40, 74};
constexpr int kLargeSymbolHalf = 20;

}  // namespace

// Example: position 17 leaves 48 cards and takes the first branch. Position 65 leaves 0 and plans
// the empty stock.
StockPlan PlanStock(const Scaling& s, int position, int stockShift) {
    StockPlan plan;
    plan.platesAtOwnSize = s.windowSize == kSmallestWindowSize;
    // 1. Position 100 only clears the area.
    if (position == kStockCleared) {
        plan.clearOnly = true;
        return plan;
    }
    // 2. The cards not yet dealt, the turned-up trump included.
    plan.remaining = kStockPastLast - position;
    if (plan.remaining > 0) {
        // 3. Counter plate, trump card, pile of backs and the count.
        const int left = s.ScaledLength(kCounterPlate.x);
        const int top = s.ScaledLength(kCounterPlate.y);
        plan.counterPlate =
            plan.platesAtOwnSize
                ? Rect{kCounterPlate.x, kCounterPlate.y, kCounterPlate.x + kCounterPlateWidth,
                       kCounterPlate.y + kCounterPlateHeight}
                : Rect{left, top, left + s.ScaledLength(kCounterPlateWidth),
                       top + s.ScaledLength(kCounterPlateHeight)};
        // The shift is added in design pixels before scaling. Example: shift 5 at scale 1.3 gives
        // x Nearest(22.1) = 22.
        plan.trumpCard = Point{s.ScaledLength(kTrumpX + stockShift), s.ScaledLength(kTrumpY)};
        for (int i = 0; i < StockBackCount(plan.remaining); ++i) {
            plan.backTops.push_back(s.ScaledLength(kBackTops[static_cast<std::size_t>(i)]));
        }
        plan.counterLeft = s.ScaledLength(kCounterLeft);
        plan.counterRight = s.ScaledLength(kCounterRight);
        return plan;
    }
    // 4. The empty stock: its plate and the trump suit's symbol in the middle of it.
    if (plan.platesAtOwnSize) {
        plan.emptyPlate = {kEmptyPlate.x, kEmptyPlate.y, kEmptyPlate.x + kEmptyPlateSize,
                           kEmptyPlate.y + kEmptyPlateSize};
        plan.suitSymbol = kSmallSymbol;
        return plan;
    }
    const int left = s.ScaledLength(kEmptyPlate.x);
    const int top = s.ScaledLength(kEmptyPlate.y);
    const int size = s.ScaledLength(kEmptyPlateSize);
    plan.emptyPlate = {left, top, left + size, top + size};
    // Centres the 40 x 40 symbol in the plate. Example at scale 1.3: left 26, top 70 and size 78
    // give the symbol at (45, 89).
    plan.suitSymbol = {left + Nearest(size / 2.0) - kLargeSymbolHalf,
                       top + Nearest(size / 2.0) - kLargeSymbolHalf};
    plan.largeSymbol = true;
    return plan;
}

// Size 1 uses a fixed top. The other sizes centre the text vertically in the plate. Example at
// scale 2.0: plate top 2, plate height 50 and text 24 give 2 + 13 = 15.
int StockCounterTop(const Scaling& s, int textHeight) {
    if (s.windowSize == kSmallestWindowSize) {
        return s.ScaledLength(kSmallCounterTop);
    }
    return s.ScaledLength(kCounterPlate.y) +
           Nearest((s.ScaledLength(kCounterPlateHeight) - textHeight) / 2.0);
}

// With trumpPlace the result equals plan.trumpCard. With no backs left, the bottom back's top is
// used.
Point StockCardPoint(const StockPlan& plan, const Scaling& s, int stockShift, int cardWidth,
                     int cardHeight, bool trumpPlace) {
    const Point trump{s.ScaledLength(kTrumpX + stockShift), s.ScaledLength(kTrumpY)};
    if (trumpPlace) {
        return trump;
    }
    // A turned back is cardHeight wide and cardWidth high; the upright card shares its centre.
    const int pileTop =
        plan.backTops.empty() ? s.ScaledLength(kBackTops.front()) : plan.backTops.back();
    // Integer division truncates. Example: a 71 x 96 card gives 12, so the card sits at (12,
    // pileTop - 12).
    const int half_difference = (cardHeight - cardWidth) / 2;
    return {half_difference, pileTop - half_difference};
}

}  // namespace falbrin::table
