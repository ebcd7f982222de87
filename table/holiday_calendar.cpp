#include "table/holiday_calendar.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

#include "table/calendar_placement.h"

namespace falbrin::table {

namespace {

constexpr int kTurnIntervalMs = 10000;
const QString kCalendarFont = QStringLiteral("Comic Sans MS");

QImage BackgroundBehind(const QImage& background, const Rect& box) {
    QImage page(calendar::kPageWidth, calendar::kPageHeight, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter p(&page);
    p.drawImage(-box.left, -box.top, background);
    return page;
}

void SetBox(QLabel* box, const Rect& place) {
    box->setGeometry(place.left, place.top, place.width(), place.height());
}

}  // namespace

HolidayCalendar::HolidayCalendar(QWidget* window, std::function<bool()> menuShown)
    : QObject(window),
      ImCalL(new QLabel(window)),
      ImCalR(new QLabel(window)),
      TimerCal(new QTimer(this)),
      menuShown_(std::move(menuShown)),
      clock_([] { return QDateTime::currentDateTime(); }),
      programFolder_(QCoreApplication::applicationDirPath()),
      turnIntervalMs_(kTurnIntervalMs) {
    ImCalL->hide();
    ImCalR->hide();
    connect(TimerCal, &QTimer::timeout, this, &HolidayCalendar::TimerCalTimer);
}

bool HolidayCalendar::ShowHolidayCalendar(const Scaling& scaling, const QImage& background,
                                          int language) {
    scaling_ = scaling;
    background_ = background;
    language_ = language;
    // 1. Place the boxes.
    const CalendarBoxes boxes = PlaceCalendarBoxes(scaling);
    SetBox(ImCalL, boxes.left);
    SetBox(ImCalR, boxes.right);
    // 2. Fresh pages with the background behind each box.
    pages_[0] = BackgroundBehind(background, boxes.left);
    for (std::size_t i = 1; i < pages_.size(); ++i) {
        pages_[i] = BackgroundBehind(background, boxes.right);
    }
    hints_.fill(QString());
    // 3. Build; without the library the calendar is gone.
    const CalendarBuild build = BuildCalendarPages(kCalendarFont, language, clock_().date(), pages_,
                                                   hints_, programFolder_);
    if (!build.built) {
        HideBoxes();
        TimerCal->stop();
        pageCount_ = 0;
        return false;
    }
    pageCount_ = build.pageCount;
    // 4. The day page on the left, the turning pages on the right.
    ImCalL->setToolTip(hints_[0]);
    ImCalL->setPixmap(QPixmap::fromImage(pages_[0]));
    TimerCal->start(turnIntervalMs_);
    calendarPage_ = kFirstTurningPage;
    ImCalL->show();
    ImCalR->show();
    ShowNextRightPage();
    return true;
}

void HolidayCalendar::HideBoxes() {
    ImCalL->hide();
    ImCalR->hide();
}

void HolidayCalendar::ShowNextRightPage() {
    ImCalR->setToolTip(hints_[calendarPage_ - 1]);
    ImCalR->setPixmap(QPixmap::fromImage(pages_[calendarPage_ - 1]));
    calendarPage_ = NextCalendarPage(calendarPage_, pageCount_);
}

void HolidayCalendar::TimerCalTimer() {
    // 1. Just after midnight the menu screen shows the new day.
    const bool menu = menuShown_();
    if (menu && IsNewDayTime(clock_().time().msecsSinceStartOfDay() / 1000)) {
        ShowHolidayCalendar(scaling_, background_, language_);
    }
    // 2. Away from the menu screen the boxes stay hidden.
    if (!menu) {
        HideBoxes();
    }
    // 3. Turn the right box, then let the periodic checks count the tick.
    if (pageCount_ > 0) {
        ShowNextRightPage();
    }
    emit Ticked();
}

}  // namespace falbrin::table
