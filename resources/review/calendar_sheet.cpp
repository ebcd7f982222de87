// Contact sheet of the calendar library for review: day pages of dates in every zodiac sign and
// in several languages, the twelve eastern years and every holiday picture, each drawn on its
// page by the program's own page drawing over a table-green background, shown twice as large.
// Usage: falbrin-calendar-sheet PROGRAM_FOLDER OUTPUT.png
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <cstdio>

#include "common/calendar_pages.h"
#include "common/calendar_table.h"
#include "table/calendar_drawing.h"
#include "widgets/png_resource.h"

namespace {

using namespace falbrin;

// The sheet is a grid 14 cells across, each 66 by 118 page units, all drawn twice as large.
constexpr int kColumns = 14;
constexpr int kCell = 66;
constexpr int kCellHeight = 118;
constexpr int kZoom = 2;

// The length is passed explicitly because a string_view need not end in a null character.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One cell of the sheet: the page view to draw and the caption under it.
struct SheetPage {
    calendar::PageView view;
    QString label;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: falbrin-calendar-sheet PROGRAM_FOLDER OUTPUT.png\n", stderr);
        return 2;
    }
    std::vector<SheetPage> pages;
    // 1. Day pages: a date in every sign, in turn through the languages.
    const calendar::Date days[] = {{2025, 4, 20}, {2025, 5, 9},   {2024, 6, 12}, {2025, 7, 14},
                                   {2025, 8, 22}, {2024, 9, 12},  {2025, 9, 28}, {2025, 11, 4},
                                   {2025, 12, 7}, {2025, 12, 31}, {2025, 2, 2},  {2025, 3, 8}};
    // Date i is resolved in language i % 10, so the twelve dates run through languages 0 to 9 and
    // then 0 and 1 again.
    int language = 0;
    for (const calendar::Date& d : days) {
        const auto resolved =
            calendar::ResolveCalendarPages(calendar::CalendarTable{}, d, language % 10);
        // The first resolved page is kept here, while the eastern-year loop below keeps the
        // second.
        pages.push_back(
            {resolved.pages[0], QString("%1-%2-%3").arg(d.year).arg(d.month).arg(d.day)});
        ++language;
    }
    // 2. The eastern years.
    for (int year = 2020; year < 2032; ++year) {
        // Each year from 2020 to 2031 is resolved on 1 June in language 0.
        const auto resolved =
            calendar::ResolveCalendarPages(calendar::CalendarTable{}, {year, 6, 1}, 0);
        pages.push_back({resolved.pages[1], QString::number(year)});
    }
    // 3. Every holiday picture on its page.
    for (const std::string& row : calendar::BuiltInCalendarTable().rows()) {
        // A holiday cell gets no base page of its own, only the row's picture placed at
        // kHolidayPlace.
        calendar::PageView view;
        view.picture = {std::string(calendar::RowPictureName(row)), calendar::kHolidayPlace.x,
                        calendar::kHolidayPlace.y};
        pages.push_back({view, Q(calendar::RowPictureName(row))});
    }
    // The names of every page's base and picture are gathered, and duplicates are dropped so that
    // each picture is asked for once.
    QStringList names;
    for (const SheetPage& page : pages) {
        names << Q(page.view.base) << Q(page.view.picture.name);
    }
    names.removeDuplicates();
    // All pictures are read in one call from the calendar library found through the program
    // folder. If nothing is returned, the run ends with 1.
    const auto pictures = widgets::ReadPngResources(names, Q(calendar::kCalendarLibrary),
                                                    QString::fromLocal8Bit(argv[1]));
    if (!pictures) {
        std::fputs("falbrin-calendar-sheet: no calendar library\n", stderr);
        return 1;
    }
    // The number of rows is rounded up: 30 pages give (30 + 13) / 14 = 3 rows, and the last row is
    // only partly filled.
    const int rows = (static_cast<int>(pages.size()) + kColumns - 1) / kColumns;
    // The sheet is 14 × 66 × 2 = 1848 pixels wide, and each row is 236 pixels high.
    QImage sheet(kColumns * kCell * kZoom, rows * kCellHeight * kZoom, QImage::Format_RGB32);
    sheet.fill(QColor(0x2f, 0x6b, 0x3f));
    QPainter p(&sheet);
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(10);
    p.setFont(label);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Each page is drawn at its own size on its own green ground and then scaled up into the
        // sheet. Parts the page leaves untouched keep the same table green.
        QImage page(calendar::kPageWidth, calendar::kPageHeight,
                    QImage::Format_ARGB32_Premultiplied);
        page.fill(QColor(0x2f, 0x6b, 0x3f));
        table::DrawCalendarPage(page, pages[i].view, *pictures, QStringLiteral("Comic Sans MS"));
        // The page is set 3 units in and 2 units down inside its cell. For example, i = 15 lands
        // in column 1 of row 1, at x = 132 + 6 = 138 and y = 236 + 4 = 240.
        const int x = static_cast<int>(i % kColumns) * kCell * kZoom + 3 * kZoom;
        const int y = static_cast<int>(i / kColumns) * kCellHeight * kZoom + 2 * kZoom;
        p.drawImage(QRect(x, y, calendar::kPageWidth * kZoom, calendar::kPageHeight * kZoom), page);
        p.setPen(Qt::white);
        // The caption box is 14 pixels high, just under the page, and 4 pixels wider than the page
        // on each side.
        p.drawText(QRect(x - 4, y + calendar::kPageHeight * kZoom + 2,
                         calendar::kPageWidth * kZoom + 8, 14),
                   Qt::AlignCenter, pages[i].label);
    }
    p.end();
    // The exit code is 0 when saved and 1 when saving fails. Earlier returns use 2 for missing
    // arguments and 1 for a missing library.
    return sheet.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
