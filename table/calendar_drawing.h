// Drawing of the day calendar's pages: the pages of a date (common/calendar_pages.h) are drawn
// with the pictures of the calendar library over the backgrounds that the caller has put into
// the page images: the blank page, the texts centred across it, then the page's picture.
#pragma once

#include <QDate>
#include <QHash>
#include <QImage>
#include <QString>
#include <array>

#include "common/calendar_pages.h"

namespace falbrin::table {

using CalendarPageImages = std::array<QImage, calendar::kCalendarPageCount>;
using CalendarPageHints = std::array<QString, calendar::kCalendarPageCount>;

/// Draws one page over what the image already holds; pictures the library lacks are left out.
void DrawCalendarPage(QImage& page, const calendar::PageView& view,
                      const QHash<QString, QImage>& pictures, const QString& fontName);

struct CalendarBuild {
    bool built = false;
    int pageCount = 0;
};

/// Builds the calendar of `today`: reads the pictures from the calendar library (programFolder,
/// then its parent) and draws page 1.. over the backgrounds in pages, with the hints in the
/// language. Without the library nothing is drawn and the result is not built.
CalendarBuild BuildCalendarPages(const QString& fontName, int language, const QDate& today,
                                 CalendarPageImages& pages, CalendarPageHints& hints,
                                 const QString& programFolder);

}  // namespace falbrin::table
