/*
 * Answers fixed questions about deck and back styles by comparing against constants and asking
 * CardSizeFor for sizes: which face styles are wide, the pixel sizes of card and suit-symbol
 * pictures, and how many backs a back style has.
 */
#include "table/deck_styles.h"

namespace falbrin::table {

namespace {

// Deck styles 28..39, 41..44, 46 and 47 have narrow faces.
constexpr int kFirstNarrowStyle = 28;
// Exceptions to the narrow range: styles 40 and 45 count as wide although they are above 28.
constexpr int kWideStyleC1 = 40;
constexpr int kWideStyleC2 = 45;
constexpr double kLargestScale = 2.0;
constexpr int kCellOutline = 2;  // the table outlines the small cell, one pixel each side
constexpr PictureSize kSmallSymbol{20, 20};
constexpr PictureSize kLargeSymbol{40, 40};
constexpr int kFirstRandomBackStyle = 8;
constexpr int kLastRandomBackStyle = 11;
constexpr int kWeekdayBacks = 7;
constexpr int kRandomBacks = 10;

}  // namespace

bool WideFaces(int faceStyle) {
    return faceStyle < kFirstNarrowStyle || faceStyle == kWideStyleC1 || faceStyle == kWideStyleC2;
}

// The unscaled wide cell less one outline pixel on each side, so 71 x 96 gives 69 x 94.
PictureSize SmallCardPicture() {
    const CardSize cell = CardSizeFor(1.0, true);
    return {cell.width - kCellOutline, cell.height - kCellOutline};
}

PictureSize LargeCardPicture(bool wideFaces) {
    const CardSize largest = CardSizeFor(kLargestScale, wideFaces);
    return {largest.width, largest.height};
}

PictureSize Turned(PictureSize upright) {
    return {upright.height, upright.width};
}

PictureSize SmallSuitSymbolPicture() {
    return kSmallSymbol;
}

PictureSize LargeSuitSymbolPicture() {
    return kLargeSymbol;
}

bool IsRandomBackStyle(int backStyle) {
    return backStyle >= kFirstRandomBackStyle && backStyle <= kLastRandomBackStyle;
}

// Any style outside 8..11, including negative or very large values, counts as a weekday style with
// 7 backs.
int BackCountOf(int backStyle) {
    return IsRandomBackStyle(backStyle) ? kRandomBacks : kWeekdayBacks;
}

}  // namespace falbrin::table
