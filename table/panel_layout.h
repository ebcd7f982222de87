// Where the table's small panels draw their parts, in pixels of each panel: the four fields of a
// score board with the places of its numbers and of the lead mark, the text size and place of a
// name plate, and the deal counter's number. Pure arithmetic from the design units of the panels.
#pragma once

#include <functional>

#include "table/scaling.h"
#include "table/table_layout.h"

namespace falbrin::table {

/// A text centred between left and right with its top at top, in a font of a nominal height.
struct TextPlace {
    int left = 0;
    int right = 0;
    int top = 0;
    int nominalHeight = 0;  ///< before the font's size correction
};

struct ScoreBoardLayout {
    /// Clean pieces of the board, cut from the stretched board and put back to clear a field.
    Rect topPatch;
    Rect handPatch;
    Rect middlePatch;
    Rect rightPatch;
    TextPlace top;     ///< the game score
    TextPlace middle;  ///< the deal points
    TextPlace right;   ///< the points just scored
    /// The lead mark at window size 1: the image lists' pictures at their own size.
    Point smallMarkOfPlayer1;
    Point smallMarkOfPlayer2;
    /// The lead mark at the other sizes: "Hand_Right" stretched into this rectangle.
    Rect largeMark;
};
ScoreBoardLayout BoardLayout(const Scaling& s);

/// Nominal text heights of a name plate, tried in turn while the text is wider than the plate.
inline constexpr int kPlateTextHeights[] = {18, 16, 14};
/// Design width the text must fit in, and the width it is centred in.
inline constexpr int kPlateFitWidth = 150;
inline constexpr int kPlateWidth = 160;

/// The height of a name plate's text: 18, then 16, then 14 (nominal, scaled, size-corrected by
/// the small font's scale) while the text measured by widthAt(height) is wider than the plate.
/// The last one is kept even when the text is still too wide.
int PlateTextHeight(const Scaling& s, int smallFontScale, const std::function<int(int)>& widthAt);

/// The name plate's text place: centred in the design width, vertically centred.
TextPlace PlateTextPlace(const Scaling& s, int plateHeight, int textHeight);

/// The deal counter's number: centred across the panel, top 23, nominal height 26.
TextPlace DealCounterTextPlace(const Scaling& s, int panelWidth);

/// Nominal height of the move clock's seconds, and the second from which they show red.
inline constexpr int kTurnTimerTextHeight = 18;
inline constexpr int kTurnTimerRedFrom = 8;

}  // namespace falbrin::table
