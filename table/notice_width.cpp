/*
 * Adds the margin and the allowance to the widest line; any sum under 350 becomes 400.
 */
#include "table/notice_width.h"

namespace falbrin::table {

int NoticeWidth(int widestLine, int leftMargin) {
    const int width = widestLine + leftMargin + kNoticeAllowance;
    return width < kNoticeNarrowLimit ? kNoticeNarrowWidth : width;
}

}  // namespace falbrin::table
