// Where the areas of the card table lie: the design rectangles of the hands, score boards, name
// plates, stock, trick area, deal counter and chat strip, how one is placed on the scaled client
// area, the spacing of cards in a hand, the card places inside the trick area and the two table
// buttons. Pure arithmetic; the window places its controls from these numbers.
#pragma once

#include <array>

#include "common/geometry.h"
#include "table/scaling.h"

namespace falbrin::table {

/// The table's image areas, in the order in which they are placed.
enum class TableArea : int {
    Cards1,
    Cards2,
    Cards3,
    Cards4,
    Tab1,
    Tab2,
    Tab3,
    Tab4,
    Say1,
    Say2,
    Say3,
    Say4,
    Koloda,
    Stol,
    Kon,
    Help,
    Memo,
};
inline constexpr int kTableAreaCount = 17;

/// The design rectangle of an area (zero for the areas this game does not show).
Rect DesignRect(TableArea area);
/// True for the four hand areas, whose height is the card height.
bool IsHandArea(TableArea area);

/// The client rectangle of an area: its design size times the uniform factor, its centre on the
/// scaled design centre; hands are one card high.
Rect PlaceArea(const Scaling& s, TableArea area, int cardHeight);

/// The slots of a hand layout (cards of one hand at most).
inline constexpr int kHandLayoutSlots = 36;
/// Gap between neighbouring cards when they fit side by side.
inline constexpr int kHandCardGap = 3;

/// The x positions of n cards between left and right: centred with a 3-pixel gap when they fit,
/// else overlapping evenly from left. Positions past n are 0; n = 0 gives all zeros.
std::array<int, kHandLayoutSlots> ComputeHandPositions(int left, int right, int n, int cardWidth);

/// The hand position 1..n under x (relative to the hand's area): the topmost card there, the
/// later cards lying over the earlier ones; 0 when no card is under x.
int HandPositionAt(const std::array<int, kHandLayoutSlots>& positions, int n, int cardWidth, int x);

/// The x (relative to the hand's area) of a card that is leaving or joining a hand shown with
/// shownCount cards: its position in the row of one card more, where the card was or is about to
/// be drawn.
int MovingCardX(int handWidth, int shownCount, int position, int cardWidth);

/// Top-left corner, inside the trick area, of table slot 1..5 (where combinations are laid).
Point TableSlotPosition(const Scaling& s, int slot);
/// Top-left corner, inside the trick area, of trick position 1 (led card) or 2 (answer).
Point TrickPosition(const Scaling& s, int position, int stockShift);

/// Client rectangles of the main button (Button7) and the second button (Button8).
Rect MainButtonRect(const Scaling& s);
Rect SecondButtonRect(const Scaling& s);

}  // namespace falbrin::table
