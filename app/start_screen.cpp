/*
 * Creates the start screen's controls once, hidden, and on each Show lays them out from the menu's
 * design coordinates multiplied by the current scaling, with heights counted in scaled button
 * rows. Show must come before Tick: it places the controls and decides whether the clock and
 * counter display are visible, and Tick draws only while the clock is visible. The counter
 * display's mode follows the current minute, and the same counterValues_ goes into every draw of
 * it.
 */
#include "app/start_screen.h"

#include <QPainter>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "table/font_roles.h"
#include "table/menu_clock_places.h"
#include "table/panel_rules.h"
#include "table/text_font.h"

namespace falbrin::app {

namespace {

// Design places of the menu screen's controls that the start point uses.
constexpr int kButtonUnit = 30;  // the menu's button height before scaling
// With every scale 1 and a 30-pixel row, the title is 3 × 30 = 90 high with its top at 90 − 5 =
// 85.
constexpr int kTitleX = 230, kTitleY = 90, kTitleWidth = 300, kTitleRaise = 5, kTitleRows = 3;
constexpr int kNewPlayerX = 280, kNewPlayerY = 265, kNewPlayerWidth = 200, kNewPlayerRows = 5;
constexpr int kNewPlayerGap = 10;
constexpr int kExitX = 330, kExitY = 465, kExitWidth = 100;
constexpr ColourValue kAqua = 16776960;
constexpr ColourValue kWhite = 16777215;
constexpr ColourValue kYellow = 65535;
constexpr ColourValue kTitleColour = 4227327;  // warm orange
constexpr int kTitleTextHeight = 64;
constexpr int kButtonTextHeight = 18;
// The counter display changes at second 1 of every minute.
constexpr int kCounterSecond = 1;

// Gives a button its colour scheme, text colour, yellow mouse-over colour and light font, and sets
// the large font at the given height adjusted by the large font's own scale.
void Style(table::TZibCardsButton* b, table::TColorSB style, ColourValue text,
           const table::TablePaint& paint, int height) {
    b->SetColorSB(style);
    QPalette palette = b->palette();
    palette.setColor(QPalette::ButtonText, ToQColor(text));
    b->setPalette(palette);
    b->SetColorMouse(ToQColor(kYellow));
    b->SetLightFont(true);
    b->setFont(table::FontOfHeight(paint.fonts.large,
                                   table::FontHeight(height, paint.fonts.largeScale), true));
}

}  // namespace

StartScreen::StartScreen(QWidget* window)
    : title_(new table::TImage(window)),
      clock_(new table::TImage(window)),
      counter_(new table::TImage(window)),
      button6_(new table::TZibCardsButton(window)),
      button11_(new table::TZibCardsButton(window)) {
    Hide();
}

void StartScreen::Show(const table::TablePaint& paint, const QDateTime& now) {
    const table::Scaling& s = *paint.scaling;
    const int h = table::Nearest(s.scale * kButtonUnit);
    // The title where the menu shows its title picture.
    title_->Place(QRect(table::Nearest(kTitleX * s.scaleX),
                        table::Nearest(kTitleY * s.scaleY) - s.ScaledLength(kTitleRaise),
                        table::Nearest(kTitleWidth * s.scaleX), kTitleRows * h));
    DrawTitle(paint);
    title_->show();
    // "New Player" where the menu has it, and "Exit".
    button6_->setText(qText("New Player"));
    Style(button6_, table::TColorSB::DNavy, kAqua, paint, s.ScaledLength(kButtonTextHeight));
    // New Player sits five button rows and a gap below its design point: with every scale 1, 265 +
    // 5 × 30 + 10 = 425.
    button6_->setGeometry(
        table::Nearest(kNewPlayerX * s.scaleX),
        table::Nearest(kNewPlayerY * s.scaleY) + kNewPlayerRows * h + s.ScaledLength(kNewPlayerGap),
        table::Nearest(kNewPlayerWidth * s.scaleX), h);
    button6_->show();
    button11_->setText(qText("Exit"));
    Style(button11_, table::TColorSB::DRed, kWhite, paint, s.ScaledLength(kButtonTextHeight));
    button11_->setGeometry(table::Nearest(kExitX * s.scaleX), table::Nearest(kExitY * s.scaleY),
                           table::Nearest(kExitWidth * s.scaleX), h);
    button11_->show();
    // The clock and the counter display at the large sizes.
    if (table::MenuClocksShown(s)) {
        const table::MenuClockPlaces places = table::PlaceMenuClocks(s, 0);
        clock_->Place(
            QRect(places.clock.x, places.clock.y, table::kMenuClockWidth, table::kMenuClockHeight));
        counter_->Place(QRect(places.counter.x, places.counter.y, table::kMenuClockWidth,
                              table::kMenuClockHeight));
        clock_->show();
        counter_->show();
        // Both are drawn right away so they are not blank until the next tick.
        table::DrawMenuClock(*clock_, paint, now.time());
        table::DrawCounterDisplay(*counter_, paint,
                                  table::CounterModeForMinute(now.time().minute()), counterValues_);
    } else {
        clock_->hide();
        counter_->hide();
    }
}

void StartScreen::Hide() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{title_, clock_, counter_, button6_, button11_}) {
        w->hide();
    }
}

void StartScreen::Tick(const table::TablePaint& paint, const QDateTime& now) {
    if (!clock_->isVisible()) {
        return;
    }
    table::DrawMenuClock(*clock_, paint, now.time());
    // The latch lets the counter change once in the minute's second 1.
    if (now.time().second() == kCounterSecond) {
        if (!counterLatch_) {
            counterLatch_ = true;
            table::DrawCounterDisplay(
                *counter_, paint, table::CounterModeForMinute(now.time().minute()), counterValues_);
        }
    } else {
        counterLatch_ = false;
    }
}

void StartScreen::DrawTitle(const table::TablePaint& paint) {
    paint.Background(*title_);
    QPainter painter(&title_->Picture());
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(table::FontOfHeight(paint.fonts.large,
                                        paint.scaling->ScaledLength(kTitleTextHeight), true));
    // Centres the text vertically: in a 90-pixel image with a text height of 64, top = (90 − 64) /
    // 2 = 13.
    const int top = (title_->height() - table::TextHeight(painter.font())) / 2;
    DrawShadowText(painter, qText("FALBRIN"), 0, title_->width(), top, 'c', kTitleColour);
    painter.end();
    title_->Refresh();
}

}  // namespace falbrin::app
