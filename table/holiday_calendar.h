// The day calendar of the menu screen: two 60 x 100 picture boxes, the left one with today's
// day page, the right one turning every 10 seconds through the eastern year and today's
// holidays. The menu screen owns one and calls ShowHolidayCalendar; without the calendar
// library the boxes stay hidden and the timer off. The timer's tick also paces the news and
// chat checks, which listen to Ticked().
#pragma once

#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QTimer>
#include <functional>

#include "table/calendar_drawing.h"
#include "table/scaling.h"

namespace falbrin::table {

class HolidayCalendar : public QObject {
    Q_OBJECT
  public:
    /// The boxes are made as hidden children of the window; menuShown tells whether the menu
    /// screen is up.
    HolidayCalendar(QWidget* window, std::function<bool()> menuShown);

    /// Places the boxes for the scaling, builds the pages over the background of the client
    /// area and shows them; false (boxes hidden, timer off) when the library is missing.
    bool ShowHolidayCalendar(const Scaling& scaling, const QImage& background, int language);

    /// Hides both boxes (the timer runs on).
    void HideBoxes();

    /// Where the calendar library is looked for (the program folder; its parent next).
    void SetProgramFolder(const QString& folder) { programFolder_ = folder; }
    /// The time between two ticks (10 s; tests give a shorter one before the menu shows).
    void SetTurnInterval(int ms) { turnIntervalMs_ = ms; }
    /// The clock the calendar reads today's date and the time of day from.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    /// The page the right box shows next (2..page count).
    int CalendarPage() const { return calendarPage_; }
    int PageCount() const { return pageCount_; }
    const CalendarPageHints& Hints() const { return hints_; }
    const CalendarPageImages& Pages() const { return pages_; }

    QLabel* ImCalL;
    QLabel* ImCalR;
    QTimer* TimerCal;

    /// The tick of TimerCal: the new day after midnight, hiding away from the menu screen, the
    /// next page on the right.
    void TimerCalTimer();

  signals:
    /// Every tick of TimerCal, after the page has turned.
    void Ticked();

  private:
    void ShowNextRightPage();

    std::function<bool()> menuShown_;
    std::function<QDateTime()> clock_;
    QString programFolder_;
    CalendarPageImages pages_;
    CalendarPageHints hints_;
    int pageCount_ = 0;
    int calendarPage_ = 0;
    // What the last showing was given, to build the new day at midnight.
    Scaling scaling_;
    QImage background_;
    int language_ = 0;
    int turnIntervalMs_;
};

}  // namespace falbrin::table
