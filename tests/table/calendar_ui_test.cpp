#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "table/calendar_drawing.h"
#include "table/holiday_calendar.h"
#include "widgets/png_resource.h"

namespace falbrin::table {
namespace {

// The library lies in the parent of the program folder, as the build lays them out.
const QString kProgramFolder = QStringLiteral(FALBRIN_PROGRAM_DIR);
const QColor kBackground(0x20, 0x60, 0x30);

class CalendarUi : public ::testing::Test {
  protected:
    static CalendarPageImages Backgrounds() {
        CalendarPageImages pages;
        for (QImage& page : pages) {
            page = QImage(calendar::kPageWidth, calendar::kPageHeight,
                          QImage::Format_ARGB32_Premultiplied);
            page.fill(kBackground);
        }
        return pages;
    }
};

// Pixels of clear red (the Sunday colour) in a band of rows.
int RedPixels(const QImage& page, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            count += c.red() > 170 && c.green() < 90 && c.blue() < 90;
        }
    }
    return count;
}

TEST_F(CalendarUi, BuildsThePagesOfEasterSunday2025FromTheLibrary) {
    CalendarPageImages pages = Backgrounds();
    CalendarPageHints hints;
    const CalendarBuild build = BuildCalendarPages(
        QStringLiteral("Comic Sans MS"), 0, QDate(2025, 4, 20), pages, hints, kProgramFolder);
    ASSERT_TRUE(build.built);
    EXPECT_EQ(build.pageCount, 4);
    EXPECT_EQ(hints[0], QStringLiteral("Aries"));
    EXPECT_EQ(hints[1], QStringLiteral("Year Of The Snake"));
    EXPECT_EQ(hints[2], QStringLiteral("Easter (The Orthodox holiday)"));
    EXPECT_EQ(hints[3], QStringLiteral("Easter (Catholic feast)"));
    EXPECT_TRUE(hints[4].isEmpty());
    // The page covers the background, the corners above the binding stay see-through.
    EXPECT_NE(pages[0].pixelColor(30, 60), kBackground);
    EXPECT_EQ(pages[0].pixelColor(0, 0), kBackground);
    // A Sunday: day number and month name in red (below the red binding, which ends at 20).
    EXPECT_GT(RedPixels(pages[0], 22, 60), 20);
    // The two Easters carry different pictures; unused pages stay as they were.
    EXPECT_NE(pages[2].copy(3, 27, 54, 54), pages[3].copy(3, 27, 54, 54));
    EXPECT_EQ(pages[4], Backgrounds()[4]);

    // The Monday after: black texts, and Easter Monday of the Catholic calendar.
    pages = Backgrounds();
    const CalendarBuild monday = BuildCalendarPages(
        QStringLiteral("Comic Sans MS"), 1, QDate(2025, 4, 21), pages, hints, kProgramFolder);
    EXPECT_EQ(monday.pageCount, 3);
    EXPECT_EQ(RedPixels(pages[0], 22, 60), 0);
    EXPECT_EQ(hints[0], QString::fromUtf8("Телец"));
    EXPECT_EQ(hints[2], QString::fromUtf8("Пасхальный понедельник (Французский праздник)"));
}

TEST_F(CalendarUi, WithoutTheLibraryNothingIsDrawn) {
    QTemporaryDir empty;
    const QString program = empty.filePath(QStringLiteral("Falbrin"));
    QDir().mkpath(program);
    CalendarPageImages pages = Backgrounds();
    CalendarPageHints hints;
    const CalendarBuild build = BuildCalendarPages(QStringLiteral("Comic Sans MS"), 0,
                                                   QDate(2025, 4, 20), pages, hints, program);
    EXPECT_FALSE(build.built);
    EXPECT_EQ(pages, Backgrounds());
    EXPECT_TRUE(hints[0].isEmpty());
}

TEST_F(CalendarUi, LibraryIsTakenFromTheProgramFolderFirstThenItsParent) {
    const QString library = QStringLiteral("ZibCalendar01.dll");
    const QString built = QDir(kProgramFolder).filePath(QStringLiteral("../") + library);
    const QStringList names{QStringLiteral("R_BASE"), QStringLiteral("R_NOSUCH")};
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("Falbrin"));
    QDir().mkpath(program);
    // Only a file that is no library in the program folder: the parent's is used.
    QFile junk(QDir(program).filePath(library));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    ASSERT_TRUE(QFile::copy(built, root.filePath(library)));
    const auto fromParent = widgets::ReadPngResources(names, library, program);
    ASSERT_TRUE(fromParent.has_value());
    EXPECT_EQ(fromParent->value(QStringLiteral("R_BASE")).size(), QSize(60, 100));
    EXPECT_FALSE(fromParent->contains(QStringLiteral("R_NOSUCH")));
    // A library in the program folder comes first.
    ASSERT_TRUE(QFile::remove(QDir(program).filePath(library)));
    ASSERT_TRUE(QFile::remove(root.filePath(library)));
    ASSERT_TRUE(QFile::copy(built, QDir(program).filePath(library)));
    EXPECT_TRUE(widgets::ReadPngResources(names, library, program).has_value());
    // Neither place.
    ASSERT_TRUE(QFile::remove(QDir(program).filePath(library)));
    EXPECT_FALSE(widgets::ReadPngResources(names, library, program).has_value());
}

TEST_F(CalendarUi, ShowsPlacesAndTurnsThePages) {
    QWidget window;
    window.resize(760, 500);
    bool menuShown = true;
    QDateTime now(QDate(2025, 4, 20), QTime(12, 0));
    HolidayCalendar calendar(&window, [&] { return menuShown; });
    calendar.SetProgramFolder(kProgramFolder);
    calendar.SetClock([&] { return now; });
    int ticks = 0;
    QObject::connect(&calendar, &HolidayCalendar::Ticked, [&] { ++ticks; });
    QImage background(760, 500, QImage::Format_RGB32);
    background.fill(kBackground);

    ASSERT_TRUE(calendar.ShowHolidayCalendar(ScalingFor(1), background, 0));
    EXPECT_EQ(calendar.ImCalL->geometry(), QRect(150, 95, 60, 100));
    EXPECT_EQ(calendar.ImCalR->geometry(), QRect(550, 95, 60, 100));
    EXPECT_FALSE(calendar.ImCalL->isHidden());
    EXPECT_FALSE(calendar.ImCalR->isHidden());
    EXPECT_TRUE(calendar.TimerCal->isActive());
    EXPECT_EQ(calendar.TimerCal->interval(), 10000);
    EXPECT_EQ(calendar.ImCalL->toolTip(), QStringLiteral("Aries"));
    EXPECT_EQ(calendar.ImCalR->toolTip(), QStringLiteral("Year Of The Snake"));
    EXPECT_EQ(calendar.CalendarPage(), 3);

    // Every tick turns the right box: the two Easters, then back to the eastern year.
    const QString expected[] = {QStringLiteral("Easter (The Orthodox holiday)"),
                                QStringLiteral("Easter (Catholic feast)"),
                                QStringLiteral("Year Of The Snake")};
    for (const QString& hint : expected) {
        calendar.TimerCalTimer();
        EXPECT_EQ(calendar.ImCalR->toolTip(), hint);
    }
    EXPECT_EQ(ticks, 3);

    // Away from the menu screen the boxes hide; the timer runs on.
    menuShown = false;
    calendar.TimerCalTimer();
    EXPECT_TRUE(calendar.ImCalL->isHidden());
    EXPECT_TRUE(calendar.ImCalR->isHidden());
    EXPECT_TRUE(calendar.TimerCal->isActive());

    // Just after midnight on the menu screen the new day is built.
    menuShown = true;
    now = QDateTime(QDate(2025, 4, 21), QTime(0, 0, 10));
    calendar.TimerCalTimer();
    EXPECT_FALSE(calendar.ImCalL->isHidden());
    EXPECT_EQ(calendar.ImCalL->toolTip(), QStringLiteral("Taurus"));
    EXPECT_EQ(calendar.PageCount(), 3);

    // A larger window size moves the boxes with the design.
    ASSERT_TRUE(calendar.ShowHolidayCalendar(ScalingFor(3), background, 0));
    EXPECT_EQ(calendar.ImCalL->geometry(), QRect(204, 139, 60, 100));
}

TEST_F(CalendarUi, WithoutTheLibraryTheCalendarStaysHidden) {
    QWidget window;
    QTemporaryDir empty;
    const QString program = empty.filePath(QStringLiteral("Falbrin"));
    QDir().mkpath(program);
    HolidayCalendar calendar(&window, [] { return true; });
    calendar.SetProgramFolder(program);
    QImage background(760, 500, QImage::Format_RGB32);
    background.fill(kBackground);
    EXPECT_FALSE(calendar.ShowHolidayCalendar(ScalingFor(1), background, 0));
    EXPECT_TRUE(calendar.ImCalL->isHidden());
    EXPECT_TRUE(calendar.ImCalR->isHidden());
    EXPECT_FALSE(calendar.TimerCal->isActive());
}

}  // namespace
}  // namespace falbrin::table
