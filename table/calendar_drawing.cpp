/*
 * Draws the day calendar's pages for a date. BuildCalendarPages resolves today's pages in a
 * language and collects each distinct picture name. It reads them all at once from the calendar
 * library, and only then draws each page and copies its hint. When the read fails, no page image
 * or hint is touched. DrawCalendarPage layers the base picture, then the centred texts, then the
 * page's picture, so the picture covers any text it overlaps.
 */
#include "table/calendar_drawing.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "common/calendar_table.h"
#include "widgets/button_colours.h"
#include "widgets/png_resource.h"

namespace falbrin::table {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ColourOfValue(ColourValue value) {
    return QColor(RedOf(value), GreenOf(value), BlueOf(value));
}

// The names of every picture the pages draw.
QStringList PictureNames(const calendar::CalendarPages& pages) {
    // Each page adds its base and picture names. A name already listed is skipped, so the library
    // reads each name once.
    QStringList names;
    for (const calendar::PageView& page : pages.pages) {
        for (const std::string* name : {&page.base, &page.picture.name}) {
            const QString q = FromUtf8(*name);
            if (!names.contains(q)) {
                names.append(q);
            }
        }
    }
    return names;
}

}  // namespace

void DrawCalendarPage(QImage& page, const calendar::PageView& view,
                      const QHash<QString, QImage>& pictures, const QString& fontName) {
    QPainter p(&page);
    // 1. The blank page over the background.
    p.drawImage(0, 0, pictures.value(FromUtf8(view.base)));
    // 2. The texts, transparent, each centred: left = (page width - text width) div 2.
    for (const calendar::PageText& text : view.texts) {
        QFont font(fontName);
        font.setPointSize(text.pointSize);
        const QFontMetrics metrics(font, &page);
        const QString line = FromUtf8(text.text);
        // Integer division centres the text. For example, a text 21 pixels narrower than the page
        // starts at 10.
        const int left = (calendar::kPageWidth - metrics.horizontalAdvance(line)) / 2;
        p.setFont(font);
        p.setPen(ColourOfValue(text.colour));
        // drawText places the baseline, so adding the ascent puts the text's top at text.top.
        p.drawText(left, text.top + metrics.ascent(), line);
    }
    // 3. The picture with its transparency.
    p.drawImage(view.picture.x, view.picture.y, pictures.value(FromUtf8(view.picture.name)));
}

CalendarBuild BuildCalendarPages(const QString& fontName, int language, const QDate& today,
                                 CalendarPageImages& pages, CalendarPageHints& hints,
                                 const QString& programFolder) {
    // 1. Resolve the table for today.
    const calendar::CalendarPages resolved = calendar::ResolveCalendarPages(
        calendar::BuiltInCalendarTable(), {today.year(), today.month(), today.day()}, language);
    // 2. Read the pictures; without the library there is no calendar.
    const QString library =
        QString::fromLatin1(calendar::kCalendarLibrary.data(), calendar::kCalendarLibrary.size());
    const auto pictures = widgets::ReadPngResources(PictureNames(resolved), library, programFolder);
    if (!pictures) {
        return {};
    }
    // 3. Draw the pages and fill the hints.
    const int count = static_cast<int>(resolved.pages.size());
    for (int i = 0; i < count; ++i) {
        // A null image gets a transparent page-sized one, so there is a target to draw on. An
        // image the caller filled keeps its background underneath.
        if (pages[i].isNull()) {
            pages[i] = QImage(calendar::kPageWidth, calendar::kPageHeight,
                              QImage::Format_ARGB32_Premultiplied);
            pages[i].fill(Qt::transparent);
        }
        DrawCalendarPage(pages[i], resolved.pages[i], *pictures, fontName);
        hints[i] = FromUtf8(resolved.pages[i].hint);
    }
    // pageCount reports how many pages were drawn. Images and hints beyond it are left as they
    // were.
    return {true, count};
}

}  // namespace falbrin::table
