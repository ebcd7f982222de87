// The width of the notice window: as wide as its widest line of text plus the left margin and a
// fixed allowance, but never narrower than a comfortable minimum. Pure arithmetic.
#pragma once

namespace falbrin::table {

/// Pixels added to the widest line and the left margin.
inline constexpr int kNoticeAllowance = 50;
/// A width below this one is replaced by kNoticeNarrowWidth.
inline constexpr int kNoticeNarrowLimit = 350;
inline constexpr int kNoticeNarrowWidth = 400;

/// The notice window's client width for its widest line and the left margin of its text.
int NoticeWidth(int widestLine, int leftMargin);

}  // namespace falbrin::table
