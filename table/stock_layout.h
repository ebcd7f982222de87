// Where the stock area draws its parts for a stock position: the counter plate, the turned-up
// trump card, the pile of turned backs (one per eight cards left), the count of cards left, and
// once the stock is empty the empty-stock plate with the trump suit's symbol. Pure arithmetic in
// pixels of the stock area; the stock painter draws the pictures there.
#pragma once

#include <optional>
#include <vector>

#include "table/scaling.h"
#include "table/table_layout.h"

namespace falbrin::table {

/// The stock position that only clears the area.
inline constexpr int kStockCleared = 100;
/// StockNext once the last card (the trump) has been drawn.
inline constexpr int kStockPastLast = 65;

struct StockPlan {
    bool clearOnly = false;
    int remaining = 0;  ///< cards not yet dealt, the trump included
    // While cards remain:
    Rect counterPlate;               ///< the counter plate's rectangle
    std::optional<Point> trumpCard;  ///< top-left of the trump card
    std::vector<int> backTops;       ///< tops of the turned backs at x 0, bottom one first
    int counterLeft = 0;             ///< the count is centred between these two
    int counterRight = 0;
    // Once the stock is empty:
    Rect emptyPlate;
    Point suitSymbol;          ///< top-left of the trump suit's symbol
    bool largeSymbol = false;  ///< the 40 x 40 symbol instead of the 20 x 20 one
    /// Window size 1 draws the plates at their own size; the others stretch them.
    bool platesAtOwnSize = false;
};

/// The parts of the stock area for a stock position 17..65 (100: clear only).
StockPlan PlanStock(const Scaling& s, int position, int stockShift);

/// The top of the count of cards left, for the height of its text.
int StockCounterTop(const Scaling& s, int textHeight);

/// Top-left, in the stock area, of an upright card leaving or joining the stock: on the trump
/// card's place, or centred over the top back of the pile.
Point StockCardPoint(const StockPlan& plan, const Scaling& s, int stockShift, int cardWidth,
                     int cardHeight, bool trumpPlace);

}  // namespace falbrin::table
